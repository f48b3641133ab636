// The directions of the advance report.
#include "cash/TAvansovOtchNapr_Frm.h"

#include "catalogs/KartFields.h"

namespace cash {

TAvansovOtchNapr_Frm::TAvansovOtchNapr_Frm(ui::Component* owner)
    : catalogs::TFmKart(owner, "AvansovOtchNapr_Frm") {
    SetCaption("Направления на авансовия отчет");
    tbKart.TableName = "KodAVOtchet";
    Label1.SetCaption("Направление");
    catalogs::PlaceKartField(*this, lbName, "Наименование", edName, "Text_Text", 0);
    catalogs::PlaceKartField(*this, lbSmetka, "Сметка", edSmetka, "Smetka", 1, 0, true);
    catalogs::PlaceKartField(*this, lbVari, "Вариант", edVari, "Vari", 1, 1, true);
    catalogs::PlaceKartField(*this, lbMSmetka, "Междинна с-ка", edMSmetka, "MSmetka", 2, 0, true);
    catalogs::PlaceKartCheck(*this, cbEkran, "Плаща фактура на доставчик", "Ekran", 3);
}

} // namespace cash
