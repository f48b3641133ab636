// The rows of a card window.
#include "catalogs/KartFieldLayout.h"

namespace catalogs {

// Places a label and its control on 30-high rows counted from 80: row 2 puts the control at 140
// and the label at 144.
void PlaceKartField(ui::Label& label, const std::string& caption, ui::Control& control, int row,
                    int width) {
    const int top = 80 + row * 30;
    label.SetCaption(caption);
    label.SetBounds(16, top + 4, 150, 16);
    control.SetBounds(170, top, width, 22);
    control.SetTag(dynamic_cast<ui::CheckBox*>(&control) != nullptr ? 300 : 100);
}

} // namespace catalogs
