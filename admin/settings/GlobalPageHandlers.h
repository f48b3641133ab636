// The handlers of the page "Глобални": the previews of the number precisions, the panel of the
// additional data, the branch number, and what a save changes in the running workstation.
#pragma once
#include <string>

namespace admin {

class SettingsPageView;

// 123456.789 as a precision of that many decimals shows it: "123,457" for 0, "123,456.79" for 2.
std::string PrecisionPreview(int decimals);

// Wires the page when it is "Глобални"; any other page is left alone.
void WireGlobalPage(SettingsPageView& page);

} // namespace admin
