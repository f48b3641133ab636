// The installed dispatcher and the message of a feature that has none.
#include "app/FeatureDispatch.h"

#include "app/TMainForm.h"
#include "common/SessionValues.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageDialog.h"

namespace app {

namespace {

FeatureOpener& Opener() {
    static FeatureOpener opener;
    return opener;
}

} // namespace

void OpenFeature(int menu1, int menu2, int feature, const std::string& caption) {
    core::SetDotFormatSettings();
    ResetSessionClock();
    common::CurrentFeature = {menu1, menu2, feature};
    if (Opener()) {
        Opener()(menu1, menu2, feature, caption);
        return;
    }
    ui::ShowMessageDialog("Функцията \"" + caption + "\" все още не е достъпна.", ui::mtInformation,
                          "PELVA '98", {ui::mbOK});
}

void SetFeatureOpener(FeatureOpener opener) {
    Opener() = std::move(opener);
}

} // namespace app
