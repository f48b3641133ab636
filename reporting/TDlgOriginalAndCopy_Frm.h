// Printing the original, the copy or both: "ОК" needs at least one box ticked. "+" ticks the box
// that has the focus, "-" unticks it. Esc means "Назад" when it is enabled and nothing otherwise.
#pragma once
#include "reporting/StepDialog.h"

namespace reporting {

class TDlgOriginalAndCopy_Frm : public StepDialog {
public:
    explicit TDlgOriginalAndCopy_Frm(ui::Component* owner);

    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::CheckBox OrgCh{this, "OrgCh", &GroupBox1};
    ui::CheckBox CopyCh{this, "CopyCh", &GroupBox1};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BackBtn{this, "BackBtn"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    void BitBtn1Click();
    void BoxKeyPress(ui::Component& sender, char32_t& key);
};

} // namespace reporting
