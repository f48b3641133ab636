// The units of measure card.
#include "catalogs/TKart_Measure.h"

#include "catalogs/KartFieldLayout.h"

namespace catalogs {

TKart_Measure::TKart_Measure(ui::Component* owner) : TFmKart(owner, "Kart_Measure") {
    tbKart.TableName = "Mrka";
    PlaceKartField(Label2, "Наименование", edText, 0);
    PlaceKartField(Label3, "Съкратено", edTextS, 1, 80);
    BindField(edText, "Text_Text");
    BindField(edTextS, "TextS_Text");
}

} // namespace catalogs
