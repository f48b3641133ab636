// The cash receipt order in leva (7073), drawn in blue: the cash order window with the
// alternative numbering series.
#pragma once
#include "cash/CashOrderWindow.h"

namespace cash {

class TPKO1Form : public CashOrderWindow {
public:
    explicit TPKO1Form(ui::Component* owner);

    ui::RadioButton RightRB{this, "RightRB"}; // the alternative series
    ui::RadioButton LeftRB{this, "LeftRB"};   // the normal series

    // With setting 1/707/7073/19 the two series are offered, the normal one selected.
    void FormShow();
    void Num_DocKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void RightRBClick();
    void LeftRBClick();

protected:
    bool AltSeriesChosen() const override;
};

} // namespace cash
