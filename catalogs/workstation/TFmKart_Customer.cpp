// The card file of the contractors.
#include "catalogs/workstation/TFmKart_Customer.h"

#include "catalogs/workstation/KartFields.h"

namespace catalogs {

// Sets up the contractor card: the base gets the form name, tbKart is pointed at Klienty, and
// every label and edit pair is bound to a column and given a row. The sixth argument is the row;
// rows 0 to 6 are used, so FitKartRows gets 7 and must follow an added row.
TFmKart_Customer::TFmKart_Customer(ui::Component* owner) : TFmKart(owner, "FmKart_Customer") {
    SetCaption("Картотека - Контрагенти");
    tbKart.TableName = "Klienty";
    PlaceKartField(*this, lbName, "Наименование", edName, "Text_Text", 0);
    PlaceKartField(*this, lbBulStat, "ЕИК/БУЛСТАТ", edBulStat, "BulStat", 1, 0, true);
    PlaceKartField(*this, lbDanN, "ДДС номер", edDanN, "DanN", 1, 1, true);
    PlaceKartField(*this, lbStrana, "Държава", edStrana, "Strana", 2, 0, true);
    PlaceKartField(*this, lbSity, "Град", edSity, "Sity", 2, 1, true);
    PlaceKartField(*this, lbAddr, "Адрес", edAddr, "Addr", 3);
    PlaceKartField(*this, lbTelefon, "Телефон", edTelefon, "telefon", 4);
    PlaceKartField(*this, lbMolfakt, "МОЛ", edMolfakt, "Molfakt", 5);
    PlaceKartField(*this, lbGrupa, "Група", edGrupa, "Grupa", 6, 0, true);
    FitKartRows(*this, 7);
}

} // namespace catalogs
