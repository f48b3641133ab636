// A list of check boxes made at run time inside Grp, one per item; "OK" (default), "Изход" and
// "Назад", Esc meaning "Изход". No close box.
#pragma once
#include <string>
#include <vector>

#include "reporting/StepDialog.h"

namespace reporting {

class TCheckBox_Frm : public StepDialog {
public:
    explicit TCheckBox_Frm(ui::Component* owner);

    ui::GroupBox Grp{this, "Grp"};
    ui::BitBtn BitBtn3{this, "BitBtn3"};
    ui::BitBtn BitBtn4{this, "BitBtn4"};
    ui::BitBtn BitBtn5{this, "BitBtn5"};

    // One check box per item, Tag = its position from 1; the dialog's height follows.
    void AddBoxes(const std::vector<std::string>& items);
    // The Tags of the ticked boxes joined by ",".
    std::string Ticked() const;
    std::vector<ui::CheckBox*> Boxes;
};

} // namespace reporting
