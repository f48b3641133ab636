// The period dialog: "От" and "До" dates with calendar buttons. Entering "До" or "ОК" checks the
// dates; F1 fills 1 January of the working year to today; Enter moves on; only "Назад" answers
// Esc.
#pragma once
#include "reporting/StepDialog.h"

namespace reporting {

class TFormPeriodi : public StepDialog {
public:
    explicit TFormPeriodi(ui::Component* owner);

    ui::Panel PerP{this, "PerP"};
    ui::Label Label8{this, "Label8", &PerP};
    ui::Label Label9{this, "Label9", &PerP};
    ui::Label Label10{this, "Label10", &PerP};
    ui::MaskEdit Start{this, "Start", &PerP};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &PerP};
    ui::MaskEdit Fin{this, "Fin", &PerP};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", &PerP};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};

    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void FormKeyPress(ui::Component& sender, char32_t& key);
    void DateKeyPress(ui::Component& sender, char32_t& key);
    // The checks run when the focus enters a control with Tag 11 ("До") or 12 ("ОК").
    void CheckEnter(ui::Component& sender);
    void SpeedButton1Click();
    void SpeedButton2Click();
};

} // namespace reporting
