// The new tax number dialog.
#include "reporting/TDanNomForm.h"

namespace reporting {

TDanNomForm::TDanNomForm(ui::Component* owner) : StepDialog(owner, "DanNomForm", 330, 114) {
    Bevel1.SetBounds(4, 4, 216, 75);
    Label11.SetCaption("Нов Дан. N:");
    Label11.SetBounds(8, 16, 200, 16);
    NomT.SetBounds(8, 36, 180, 21);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    SetActiveControl(&NomT);
}

} // namespace reporting
