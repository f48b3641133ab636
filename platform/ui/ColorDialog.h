// The platform's colour dialog, shown by the front end (scripted by the test driver).
#pragma once
#include "platform/ui/Graphics.h"

namespace ui {

// Asks for a colour, proposing `color` first. True with the chosen colour (0x00BBGGRR) in it;
// false (unchanged) when the user cancels or there is no screen.
bool ColorDialog(Color& color);

} // namespace ui
