// Printing a copy (selected), the original, or (when shown) neither. "Изход" is no cancel button:
// Esc means "Назад" when it is enabled and nothing otherwise.
#pragma once
#include "reporting/StepDialog.h"

namespace reporting {

class TFormOrgK : public StepDialog {
public:
    explicit TFormOrgK(ui::Component* owner);

    ui::GroupBox RGO{this, "RGO"};
    ui::RadioButton kopie{this, "kopie", &RGO};
    ui::RadioButton org{this, "org", &RGO};
    ui::RadioButton NoOrg{this, "NoOrg", &RGO};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};
};

} // namespace reporting
