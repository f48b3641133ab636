// The posting variants of the accounts.
#include "catalogs/TFmKart_VarMSm.h"

#include "catalogs/KartFieldLayout.h"
#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

TFmKart_VarMSm::TFmKart_VarMSm(ui::Component* owner) : TFmKart(owner, "FmKart_VarMSm") {
    tbKart.TableName = "VarMSm";
    PlaceKartField(Label2, "Вариант", edVariant, 0, 200);
    BindField(edVariant, "Variant");
}

void TFmKart_VarMSm::btnOKClick() {
    if (!Fl)
        return;
    // the variant belongs to an account of the chart
    std::string name;
    if (!common::KartNoToName("FBDATA", "MS", "MS_Text", core::Trim(Num.Text()), name, true)) {
        ui::ShowPlainMessage("Липсва в картотеката!");
        if (Num.CanFocus() && !Num.ReadOnly())
            Num.SetFocus();
        return;
    }
    TFmKart::btnOKClick();
}

} // namespace catalogs
