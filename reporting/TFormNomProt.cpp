// The protocol number dialog.
#include "reporting/TFormNomProt.h"

namespace reporting {

TFormNomProt::TFormNomProt(ui::Component* owner) : StepDialog(owner, "FormNomProt", 330, 114) {
    Bevel1.SetBounds(4, 4, 216, 75);
    TextL.SetCaption("Номер протокол");
    TextL.SetBounds(8, 16, 200, 16);
    NomT.SetBounds(8, 36, 180, 21);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    SetActiveControl(&NomT);
}

} // namespace reporting
