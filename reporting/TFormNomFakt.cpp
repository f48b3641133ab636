// The invoice number dialog.
#include "reporting/TFormNomFakt.h"

namespace reporting {

TFormNomFakt::TFormNomFakt(ui::Component* owner) : StepDialog(owner, "FormNomFakt", 330, 114) {
    LayOutNumberField(Bevel1, Label11, "Номер фактура", NomT, BitBtn1, BitBtn2, BackBtn);
}

} // namespace reporting
