// The month dialogs "От месец" (starting at the working month) and "До месец" (starting at "1"):
// a combo of 1 … 12; "ОК" accepts only a month 1 … 12. Esc means "Изход".
#pragma once
#include "reporting/StepDialog.h"

namespace reporting {

class TFormMesFrom : public StepDialog {
public:
    explicit TFormMesFrom(ui::Component* owner, bool to = false);

    ui::Panel Bevel1{this, "Bevel1"};
    ui::Label Label1{this, "Label1", &Bevel1};
    ui::ComboBox MesCB{this, "MesCB", &Bevel1};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};

    void BitBtn1Click();

private:
    std::string StartText() const;
    bool to_;
};

class TFormMesTo : public TFormMesFrom {
public:
    explicit TFormMesTo(ui::Component* owner) : TFormMesFrom(owner, true) {}
};

} // namespace reporting
