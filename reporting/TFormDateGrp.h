// Grouping by entry date or by accounting date (selected). Esc means "Изход".
#pragma once
#include "reporting/StepDialog.h"

namespace reporting {

class TFormDateGrp : public StepDialog {
public:
    explicit TFormDateGrp(ui::Component* owner);

    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::RadioButton DataIn{this, "DataIn", &GroupBox1};
    ui::RadioButton DateS{this, "DateS", &GroupBox1};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};
};

} // namespace reporting
