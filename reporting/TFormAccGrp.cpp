// The account-grouping dialog.
#include "reporting/TFormAccGrp.h"

namespace reporting {

TFormAccGrp::TFormAccGrp(ui::Component* owner) : StepDialog(owner, "FormAccGrp", 330, 114) {
    GroupBox1.SetCaption(" Групиране по  ");
    GroupBox1.SetBounds(8, 4, 216, 75);
    RadioButton1.SetCaption("Раздели");
    RadioButton1.SetBounds(10, 16, 190, 17);
    RadioButton2.SetCaption("Групи");
    RadioButton2.SetBounds(10, 34, 190, 17);
    RadioButton3.SetCaption("Сметки");
    RadioButton3.SetBounds(10, 52, 190, 17);
    RadioButton1.SetChecked(true);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    StackButtons({&BitBtn1, &BitBtn2}, 4);
}

} // namespace reporting
