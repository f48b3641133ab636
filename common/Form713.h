// The opener of the window of feature 713 (a catalogue form that the program supplies).
#pragma once
#include <functional>
#include <string>

#include "platform/ui/Form.h"

namespace common {

// Creates the window (the catalogues' TForm713); the opener frees it.
void SetForm713Factory(std::function<ui::Owned<ui::Form>()> factory);
// Whether a window is installed.
bool Form713Installed();

// The window captioned Caption, shown modally and freed; nothing is read back.
void OpenForm713Dialog(const std::string& Caption);

} // namespace common
