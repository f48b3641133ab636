// The budget's colour dialog: the four row kinds with their colours; a colour cell opens the
// colour picker and is painted with the chosen colour. Nothing is stored.
#pragma once
#include <array>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace bank {

class TBUJColorSet_Frm : public ui::Form {
public:
    explicit TBUJColorSet_Frm(ui::Component* owner);

    data::MemTable ColorData;
    ui::DBGrid ColorGrd{this, "ColorGrd"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};

    // The colour of a row (0 sections .. 3 elements) as the dialog shows it now.
    unsigned RowColor(int row);
    // The picker for the current row's colour cell; the cell takes the chosen colour.
    void PickRowColor();
};

} // namespace bank
