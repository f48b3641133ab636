// The VAT-period dialog: the period number of year g with its first and last date shown beside
// it; F10 or a double click opens the pick list of the year's periods.
#pragma once
#include "reporting/StepDialog.h"

namespace reporting {

class TFormPerDDS : public StepDialog {
public:
    explicit TFormPerDDS(ui::Component* owner);

    ui::Panel Bevel1{this, "Bevel1"};
    ui::Label Label1{this, "Label1", &Bevel1};
    ui::Edit PeriodDDS{this, "PeriodDDS", &Bevel1};
    ui::Label Label4{this, "Label4", &Bevel1};
    ui::Label L1{this, "L1", &Bevel1};
    ui::Label Label5{this, "Label5", &Bevel1};
    ui::Label L2{this, "L2", &Bevel1};
    ui::BitBtn BackBtn{this, "BackBtn"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    // The year whose VAT periods are meant.
    int g = 0;

    void FormCreate();
    // Looks the period's dates up into L1 and L2; false (after "Липсва такъв период!") when the
    // year has no such period.
    bool LookUpDates();
    void PeriodDDSExit();
    void PeriodDDSDblClick();
    void PeriodDDSKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void BitBtn1Click();
};

} // namespace reporting
