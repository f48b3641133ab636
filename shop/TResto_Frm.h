// "Изчисляване на ресто": before a cash sale's fiscal receipt the cashier types the amount the
// customer paid and sees the change; the window closes on its button only once the paid amount
// covers the amount due.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace shop {

class TResto_Frm : public ui::Form {
public:
    explicit TResto_Frm(ui::Component* owner);

    ui::Panel DPan{this, "DPan"}; // "Дължима сума:  " and the amount due
    ui::Panel PlPan{this, "PlPan"};
    ui::Label Label1{this, "Label1", &PlPan}; // "Платено в брой"
    ui::Edit pl{this, "pl", &PlPan};
    ui::Panel RPan{this, "RPan"};
    ui::Label RLabel{this, "RLabel", &RPan}; // the result
    ui::Button CBtn{this, "CBtn"};           // "Печат на касова бележка"

    double DlSuma = 0; // the amount due, set before the window is shown
    double PlSuma = 0; // the amount paid, once it is valid
    int MRes = 0;      // 1 when the paid amount covers the amount due

    void plExit();
    void CBtnClick();
};

// The window shown modally for the amount due with the top panel's caption; true with the cash
// paid once the cashier accepted an amount that covers the due.
bool CalculateChange(double amountDue, const std::string& caption, double& cashPaid);
// Installs it as the fiscal receipt's change calculator.
void InstallChangeCalculator();

} // namespace shop
