// The colour dialog of the Qt front end. Internal to the Qt front end.
#pragma once
#include <optional>

#include "platform/qt/QtFileDialog.h"
#include "platform/ui/Graphics.h"

namespace qtfe {

// Shows Qt's own colour dialog over the active window, modally, with `initial` chosen first
// (a system or default colour proposes white); the chosen colour as 0x00BBGGRR.
std::optional<ui::Color> RunColorDialog(ui::Color initial, const DialogRun& run);

} // namespace qtfe
