// The rows of a card window below its code: a label and its edit on each row.
#pragma once
#include <string>

#include "platform/ui/Controls.h"

namespace catalogs {

// Puts the label and the control on row n (0 the first row under the code), editable only while
// the card is being edited (Tag 100, a check box 300).
void PlaceKartField(ui::Label& label, const std::string& caption, ui::Control& control, int row,
                    int width = 260);

} // namespace catalogs
