// The settings and message boxes the purchase windows share: a boolean setting that reads off
// when empty or unreadable, a text setting, and the program's warning box.
#pragma once
#include <string>

namespace purchases {

// The caption of the program's boxes.
inline constexpr const char* kBoxCaption = "PELVA '98";

// A boolean setting; empty or a text that is no flag is off.
bool SettingOn(int VidRab, int SubRab, int Nomer, int VidNastr);
// A text setting; "" when absent or unreadable.
std::string SettingText(int VidRab, int SubRab, int Nomer, int VidNastr);
// A warning box with the caption and an OK button.
void WarnBox(const std::string& text);

} // namespace purchases
