// The layout of a card's data fields: a caption on the left and the control beside it, one row
// under another below the code, bound to its field and editable while a card is edited.
#pragma once
#include <string>

#include "catalogs/TFmKart.h"
#include "platform/ui/Controls.h"

namespace catalogs {

// Row 0 is the first under the code; column 1 is the right half of the window (two columns
// give each control half the width).
void PlaceKartField(TFmKart& card, ui::Label& label, const std::string& caption, ui::Edit& edit,
                    const std::string& field, int row, int column = 0, bool twoColumns = false);
// A combo on a field row, in two columns; not bound: the card keeps its items' keys.
void PlaceKartCombo(TFmKart& card, ui::Label& label, const std::string& caption,
                    ui::ComboBox& combo, int row);
// A name shown beside a code placed in two columns: the right half of the row, not bound.
void PlaceKartName(ui::Label& name, int row);
// A check box keeps its caption beside it.
void PlaceKartCheck(TFmKart& card, ui::CheckBox& box, const std::string& caption,
                    const std::string& field, int row, int column = 0);
// A control after a field on the field's row, width wide: an edit or a button as tall as the
// field, a label on the field's text line.
void PlaceAfterField(ui::Control& field, ui::Control& control, int width);
// A control the card places itself joins the tab order after the fields placed before it and
// before the buttons.
void InTabOrder(TFmKart& card, ui::Control& control);
// The top of row n, for what a card shows on its rows besides fields (notes, panels).
int KartRowTop(int row);
// Fits the window to the rows of fields: the buttons stand below the last row, at its foot.
void FitKartRows(TFmKart& card, int rows);

} // namespace catalogs
