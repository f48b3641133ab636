// The value progress window: follows a value towards a maximum; the application server drives
// it through the callback channel and downloads use it. One program-wide window at a time.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ui {

class TValProgress : public Form {
public:
    explicit TValProgress(Component* owner);

    ProgressBar AdvPrg{this, "AdvPrg"};
};

// The open value progress window, nullptr when none.
TValProgress* ValProgressForm();

// Creates the window (owned by the application; visible at once, centred on the main window,
// always on top); Top > 0 sets its top edge; caption and bar maximum as given. With Modal it is
// shown modally and the call returns when the window closes. A window still open from an
// earlier call is closed first.
void ShowValProgress(const std::string& caption, int max, int top, bool modal);
// Moves the bar; a position at or above the maximum closes and frees the window instead.
// Processes pending messages. Nothing happens without a window; errors are swallowed.
void StepValProgress(int position);
// Closes and frees the window when one is open; errors are swallowed.
void CloseValProgress();

} // namespace ui
