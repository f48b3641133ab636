// The layout of a card's data fields.
#include "catalogs/KartFields.h"

namespace catalogs {

namespace {

// Places labels and controls on a card by row and column, and gives the fields their Tag and tab
// position. The placing functions share KartRowTop, and FitKartRows uses it to size the window to
// a number of rows. Fields join the tab order as they are placed, so the order of the calls
// matters.
constexpr int kFirstRowTop = 80;
constexpr int kRowHeight = 30;
constexpr int kColumnLeft[] = {16, 290};

} // namespace

// Tab from the code goes through the fields, in the order they are placed, before the buttons.
void InTabOrder(TFmKart& card, ui::Control& control) {
    control.SetTabOrder(card.plButtons.TabOrder());
}

int KartRowTop(int row) {
    return kFirstRowTop + row * kRowHeight;
}

void PlaceAfterField(ui::Control& field, ui::Control& control, int width) {
    // Read from the field's bounds, so the field must be placed first; a two-column field at 130,
    // 140 wide, gives 278.
    const int left = field.Left() + field.Width() + 8;
    if (dynamic_cast<ui::Label*>(&control) != nullptr)
        control.SetBounds(left, field.Top() + 4, width, 16);
    else
        control.SetBounds(left, field.Top(), width, field.Height());
}

void PlaceKartField(TFmKart& card, ui::Label& label, const std::string& caption, ui::Edit& edit,
                    const std::string& field, int row, int column, bool twoColumns) {
    const int left = kColumnLeft[column == 0 ? 0 : 1];
    label.SetCaption(caption);
    label.SetBounds(left, KartRowTop(row) + 4, twoColumns ? 110 : 124, 16);
    // In two columns the edit runs from 130 to 270 on the left or from 404 to 544 on the right; a
    // single-column one in column 0 runs from 144 to 544.
    if (twoColumns)
        edit.SetBounds(left + 114, KartRowTop(row), 140, 22);
    else
        edit.SetBounds(left + 128, KartRowTop(row), 400, 22);
    edit.SetTag(100);
    card.BindField(edit, field);
    InTabOrder(card, edit);
}

void PlaceKartCombo(TFmKart& card, ui::Label& label, const std::string& caption,
                    ui::ComboBox& combo, int row) {
    label.SetCaption(caption);
    label.SetBounds(kColumnLeft[0], KartRowTop(row) + 4, 110, 16);
    // Reaches from 130 to 384, past the start of the right half at 290, so nothing else fits there
    // on this row.
    combo.SetBounds(kColumnLeft[0] + 114, KartRowTop(row), 254, 22);
    combo.SetStyle(ui::ComboStyle::DropDownList);
    combo.SetTag(200);
    InTabOrder(card, combo);
}

void PlaceKartName(ui::Label& name, int row) {
    name.SetBounds(kColumnLeft[1], KartRowTop(row) + 4, 250, 16);
}

void PlaceKartCheck(TFmKart& card, ui::CheckBox& box, const std::string& caption,
                    const std::string& field, int row, int column) {
    const int left = kColumnLeft[column == 0 ? 0 : 1];
    box.SetCaption(caption);
    box.SetBounds(left, KartRowTop(row), 250, 22);
    box.SetTag(300);
    card.BindField(box, field);
    InTabOrder(card, box);
}

void FitKartRows(TFmKart& card, int rows) {
    // For 5 rows, numbered 0 to 4, the buttons start at 230 + 12 = 242 and the window is 286 high.
    const int buttonsTop = KartRowTop(rows) + 12;
    card.SetBounds(card.Left(), card.Top(), card.Width(), buttonsTop + 44);
    card.plButtons.SetBounds(0, buttonsTop, card.Width(), 44);
}

} // namespace catalogs
