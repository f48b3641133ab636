// The original-or-copy dialog.
#include "reporting/TFormOrgK.h"

namespace reporting {

TFormOrgK::TFormOrgK(ui::Component* owner) : StepDialog(owner, "FormOrgK", 330, 114) {
    RGO.SetCaption(" Отпечатване на  ");
    RGO.SetBounds(8, 4, 216, 75);
    kopie.SetCaption("Копие ");
    kopie.SetBounds(10, 20, 190, 17);
    org.SetCaption("Оригинал ");
    org.SetBounds(10, 44, 190, 17);
    NoOrg.SetCaption("Без оригинал/копие");
    NoOrg.SetBounds(10, 56, 190, 17);
    NoOrg.Hide();
    kopie.SetChecked(true);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, false, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
}

} // namespace reporting
