// The new tax number dialog: one number field under its label; "ОК" (default), "Изход" and "Назад",
// Esc meaning "Изход".
#pragma once
#include "reporting/StepDialog.h"

namespace reporting {

class TDanNomForm : public StepDialog {
public:
    explicit TDanNomForm(ui::Component* owner);

    ui::Panel Bevel1{this, "Bevel1"};
    ui::Label Label11{this, "Label11", &Bevel1};
    ui::Edit NomT{this, "NomT", &Bevel1};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};
};

} // namespace reporting
