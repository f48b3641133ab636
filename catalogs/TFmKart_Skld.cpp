// The card file of the warehouses.
#include "catalogs/TFmKart_Skld.h"

#include "catalogs/KartFields.h"

namespace catalogs {

TFmKart_Skld::TFmKart_Skld(ui::Component* owner) : TFmKart(owner, "FmKart_Skld") {
    SetCaption("Картотека - Складове");
    tbKart.TableName = "Skld";
    PlaceKartField(*this, lbName, "Наименование", edName, "Text_Text", 0);
    PlaceKartField(*this, lbIdMol, "МОЛ (код)", edIdMol, "IdMol", 1, 0, true);
    PlaceKartField(*this, lbMOL, "МОЛ", edMOL, "MOL", 1, 1, true);
    PlaceKartField(*this, lbMail, "E-mail", edMail, "Mail", 2, 0, true);
    PlaceKartField(*this, lbColor, "Цвят", edColor, "Color", 2, 1, true);
    PlaceKartCheck(*this, cbMat, "Материали", "Mat", 3, 0);
    PlaceKartCheck(*this, cbStock, "Стоки", "Stock", 3, 1);
    PlaceKartCheck(*this, cbGP, "Готова продукция", "GP", 4, 0);
    PlaceKartCheck(*this, cbMPS, "МПС", "MPS", 4, 1);
    PlaceKartCheck(*this, cbLock, "Блокиран", "Lock", 5, 0);
}

} // namespace catalogs
