// The step progress window of long procedures: opened with a title and a number of steps,
// advanced step by step, closing itself when full. One program-wide window at a time.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ui {

class TProgressForm : public Form {
public:
    explicit TProgressForm(Component* owner);

    Label ProgressTitle{this, "ProgressTitle"};
    Image ProgressImage{this, "ProgressImage"};
    ProgressBar PrBar{this, "PrBar"};
    // False after creation; true once the first step has redrawn the picture and the title.
    bool FinishDrawing = false;
};

// The open step progress window, nullptr when none.
TProgressForm* ProgressForm();

// Opens a new window (owned by the application) titled Title + " . . .", bar 0..Max, step 1,
// and shows it without waiting. A window still open from an earlier call is closed first.
void ShowProgress(const std::string& title, int max);
// Advances the bar: PerItem = Max div Total (nothing when 0); Ratio = Count div PerItem; with a
// Ratio the bar steps once when its position is a multiple of it, otherwise it steps PerItem
// times. A non-empty Title replaces the title line. At the maximum the window closes and is
// freed. Pending messages are processed before and after. Errors are swallowed.
void StepProgress(int total, int count, const std::string& title = {});
// Closes and frees the window when one is open. Errors are swallowed.
void CloseProgress();

} // namespace ui
