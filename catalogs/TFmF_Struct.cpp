// The structure of the firm.
#include "catalogs/TFmF_Struct.h"

#include "catalogs/KartFieldLayout.h"

namespace catalogs {

TFmF_Struct::TFmF_Struct(ui::Component* owner) : TFmKart(owner, "FmF_Struct") {
    tbKart.TableName = "F_Struct";
    PlaceKartField(Label2, "Наименование", edText, 0, 360);
    BindField(edText, "Text_Text");
}

} // namespace catalogs
