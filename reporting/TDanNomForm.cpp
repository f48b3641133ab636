// The new tax number dialog.
#include "reporting/TDanNomForm.h"

namespace reporting {

TDanNomForm::TDanNomForm(ui::Component* owner) : StepDialog(owner, "DanNomForm", 330, 114) {
    LayOutNumberField(Bevel1, Label11, "Нов Дан. N:", NomT, BitBtn1, BitBtn2, BackBtn);
}

} // namespace reporting
