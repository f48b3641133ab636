// Boolean answers from the settings.
#include "common/SettingChecks.h"

#include "common/Settings.h"
#include "platform/core/Text.h"

namespace common {

// Turns settings into yes or no: ReadBoolSetting throws on text it cannot convert, while the local
// check takes such text as no.
bool IsFirmVatRegistered() {
    return ReadBoolSetting(4, 802, 700, 3);
}

bool IsNastrLocalTrue(int VidRab, int SubRab, int Nomer, int VidNastr) {
    const std::string text = GetNastrLocal(VidRab, SubRab, Nomer, VidNastr);
    return text == "1" || core::UpperCase(text) == "TRUE";
}

} // namespace common
