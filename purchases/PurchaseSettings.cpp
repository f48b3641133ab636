// The settings and boxes of the purchase windows.
#include "purchases/PurchaseSettings.h"

#include <exception>

#include "common/Settings.h"
#include "platform/ui/MessageDialog.h"

namespace purchases {

// A failed read looks the same to the caller as a setting that is switched off.
bool SettingOn(int VidRab, int SubRab, int Nomer, int VidNastr) {
    try {
        return common::ReadBoolSetting(VidRab, SubRab, Nomer, VidNastr);
    } catch (const std::exception&) {
        return false;
    }
}

// A caller cannot tell a failed read from an empty setting, so "" has to be a usable answer
// wherever this is called.
std::string SettingText(int VidRab, int SubRab, int Nomer, int VidNastr) {
    try {
        return common::GetNastr(VidRab, SubRab, Nomer, VidNastr);
    } catch (const std::exception&) {
        return {};
    }
}

void WarnBox(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kBoxCaption, {ui::mbOK});
}

} // namespace purchases
