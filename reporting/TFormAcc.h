// The one-account dialog, and the dialog of an analytic level number 1 to 5.
#pragma once
#include "reporting/StepDialog.h"

namespace reporting {

class TFormAcc : public StepDialog {
public:
    explicit TFormAcc(ui::Component* owner);

    ui::Label SmetkaL{this, "SmetkaL"};
    ui::Label Label11{this, "Label11"};
    ui::Edit Acc{this, "Acc"};
    ui::Label AccL{this, "AccL"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BackBtn{this, "BackBtn"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    void AccExit();
    void AccDblClick();
};

class TFormNivo : public StepDialog {
public:
    explicit TFormNivo(ui::Component* owner);

    ui::Label LANL{this, "LANL"};
    ui::ComboBox LANCB{this, "LANCB"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};
};

} // namespace reporting
