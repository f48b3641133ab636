// The protocol number dialog.
#include "reporting/TFormNomProt.h"

namespace reporting {

TFormNomProt::TFormNomProt(ui::Component* owner) : StepDialog(owner, "FormNomProt", 330, 114) {
    LayOutNumberField(Bevel1, TextL, "Номер протокол", NomT, BitBtn1, BitBtn2, BackBtn);
}

} // namespace reporting
