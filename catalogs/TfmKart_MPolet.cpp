// The eco-tax product kinds.
#include "catalogs/TfmKart_MPolet.h"

#include "catalogs/KartFieldLayout.h"

namespace catalogs {

// Sets up the card window over table MPolet with one edit bound to Text_Text, and shows it after
// the base class's FormCreate.
TfmKart_MPolet::TfmKart_MPolet(ui::Component* owner) : TFmKart(owner, "fmKart_MPolet") {
    SetCaption("Екотакса - видове продукти");
    tbKart.TableName = "MPolet";
    PlaceKartField(Label2, "Наименование", edText, 0, 360);
    BindField(edText, "Text_Text");
}

void TfmKart_MPolet::FormCreate() {
    TFmKart::FormCreate();
    Show();
}

} // namespace catalogs
