// The date-grouping dialog.
#include "reporting/TFormDateGrp.h"

namespace reporting {

TFormDateGrp::TFormDateGrp(ui::Component* owner) : StepDialog(owner, "FormDateGrp", 330, 114) {
    GroupBox1.SetCaption(" Групиране по  ");
    GroupBox1.SetBounds(8, 4, 216, 75);
    DataIn.SetCaption("По дата на въвеждане");
    DataIn.SetBounds(10, 20, 190, 17);
    DateS.SetCaption("По счетоводна дата");
    DateS.SetBounds(10, 44, 190, 17);
    DateS.SetChecked(true);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
}

} // namespace reporting
