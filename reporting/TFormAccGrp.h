// Grouping by sections (selected), groups or accounts; "ОК" and "Изход", no "Назад".
#pragma once
#include "reporting/StepDialog.h"

namespace reporting {

class TFormAccGrp : public StepDialog {
public:
    explicit TFormAccGrp(ui::Component* owner);

    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::RadioButton RadioButton1{this, "RadioButton1", &GroupBox1};
    ui::RadioButton RadioButton2{this, "RadioButton2", &GroupBox1};
    ui::RadioButton RadioButton3{this, "RadioButton3", &GroupBox1};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
};

} // namespace reporting
