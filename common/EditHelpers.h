// Handlers and formatting that the edits of many windows share: numbers shown with the session's
// masks, F10 as the pick-list key, the characters that may not stand in a code, and a control's
// text without its surrounding blanks.
#pragma once
#include <string>

#include "platform/ui/Controls.h"

namespace common {

// The edit's value (0 for a text that is no number, also for an empty edit) with QuantityMask.
void FormatEditQty(ui::Edit& Edit);
// A non-empty edit's value with AmountMask (a text that is no number shows 999999999 so
// formatted); an empty edit stays empty.
void FormatEditAmount(ui::Edit& Edit);

// A key-down handler: F10 becomes 0 and runs the edit's double-click handler (its pick list).
// Sender must be an edit: F10 on anything else throws core::Error; other keys pass.
void F10AsDblClick(ui::Component& Sender, int& Key, ui::ShiftState Shift);

// "*", "/", "@" and "\" become "-": they separate the parts of codes and account paths.
void SanitizeCodeChar(char32_t& Key);
// Key-press handlers that only sanitise the character.
void CodeKeyPress(ui::Component& Sender, char32_t& Key);
void SanitizeCodeKey(char32_t& Key);

void ClearLabel(ui::Label& Lbl);

// The control's text without the blanks around it (core::Trim).
std::string TrimmedText(const ui::Control& c);

} // namespace common
