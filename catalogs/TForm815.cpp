// The analytic levels of the accounts.
#include "catalogs/TForm815.h"

#include "catalogs/KartFieldLayout.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

// The three fields are both placed and bound here; the row numbers 0 to 2 give their order down
// the card, and the inherited code works with them through the bindings.
TForm815::TForm815(ui::Component* owner) : TFmKart(owner, "Form815") {
    tbKart.TableName = "MA";
    PlaceKartField(Label2, "Наименование", edText, 0, 360);
    PlaceKartField(Label3, "Вид шифри", edZip, 1, 60);
    PlaceKartField(Label4, "Картотека", edMas, 2, 200);
    BindField(edText, "MA_Text");
    BindField(edZip, "MA_Zip");
    BindField(edMas, "MA_Mas");
}

// The inherited handler runs only after both checks pass. The kind is checked first because the
// second check reads its value.
void TForm815::btnOKClick() {
    if (!Fl)
        return;
    const auto zip = core::TryStrToInt(core::Trim(edZip.Text()));
    // Blank or non-numeric text gives no value and is refused like a number outside 0 to 2, so "",
    // "x" and "3" all stop here while " 2 " passes after trimming.
    if (!zip || *zip < 0 || *zip > 2) {
        ui::ShowPlainMessage("Невалиден тип на данните!");
        if (edZip.CanFocus())
            edZip.SetFocus();
        return;
    }
    // the codes of a level of kind 2 are the keys of its catalogue
    if (*zip == 2 && core::Trim(edMas.Text()).empty()) {
        // Reached only for kind 2 with a blank catalogue; kinds 0 and 1 go on to the inherited
        // handler whether the catalogue field is filled or not.
        ui::ShowPlainMessage("Въведете картотека!");
        if (edMas.CanFocus())
            edMas.SetFocus();
        return;
    }
    TFmKart::btnOKClick();
}

} // namespace catalogs
