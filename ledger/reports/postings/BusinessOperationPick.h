// The economic operation of a document header: its code typed or picked from list 806, and its
// text shown beside the code.
#pragma once
#include <string>

namespace ui {
class Control;
class Edit;
class Form;
} // namespace ui

namespace ledger {

// List 806 from `start`; "" on cancel.
std::string PickBusinessOperation(const std::string& start);
// The text of an operation code; false when the code is unknown.
bool BusinessOperationText(const std::string& code, std::string& text);
// Leaving the code field: its text into `text` (cut to `maxChars` characters when above 0) and
// the focus to `next`; an unknown code is reported, both fields are cleared and the code field
// takes the focus. An empty code is left alone.
void TakeBusinessOperation(ui::Form& form, ui::Edit& code, ui::Edit& text, ui::Control& next,
                           int maxChars = 0);

} // namespace ledger
