// The card file of materials and goods.
#include "catalogs/workstation/TFmKart_Mat.h"

#include "catalogs/workstation/KartFields.h"

namespace catalogs {

// Sets up the materials card by pointing tbKart at Mat and binding each label and edit pair to one
// of its columns. Rows run from 0 to 5, with two fields side by side in rows 1, 2 and 4; the
// blocked flag goes through PlaceKartCheck because it is a check box.
TFmKart_Mat::TFmKart_Mat(ui::Component* owner) : TFmKart(owner, "FmKart_Mat") {
    SetCaption("Картотека материали и стоки");
    tbKart.TableName = "Mat";
    PlaceKartField(*this, lbName, "Наименование", edName, "Text_Text", 0);
    PlaceKartField(*this, lbFirstMr, "Мерна единица", edFirstMr, "FirstMr", 1, 0, true);
    PlaceKartField(*this, lbSecondMr, "Втора мерна ед.", edSecondMr, "SecondMr", 1, 1, true);
    PlaceKartField(*this, lbGr, "Група", edGr, "Gr", 2, 0, true);
    PlaceKartField(*this, lbGrCh, "Подгрупа", edGrCh, "GrCh", 2, 1, true);
    PlaceKartField(*this, lbAltNum, "Алтернативен код", edAltNum, "AltNum", 3, 0, true);
    PlaceKartField(*this, lbPrDDS, "ДДС %", edPrDDS, "PrDDS", 4, 0, true);
    PlaceKartField(*this, lbCena, "Цена", edCena, "Cena", 4, 1, true);
    PlaceKartCheck(*this, cbFlStop, "Блокиран", "FlStop", 5);
}

} // namespace catalogs
