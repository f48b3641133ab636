// Cascade positions for new MDI child windows: each new window 20 pixels below and right of the
// previous one, starting again 100 pixels from the main window's corner.
#pragma once

namespace ui {

// The value restarts at the main window's top (left) + 100 when it is 0 or the main window has
// exactly one child; the call returns it and adds 20 for the next window.
int NextChildTop();
int NextChildLeft();
// Forgets both values (a new run; tests).
void ResetChildCascade();

} // namespace ui
