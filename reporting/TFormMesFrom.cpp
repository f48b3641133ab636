// The "from month" and "to month" dialogs.
#include "reporting/TFormMesFrom.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace reporting {

TFormMesFrom::TFormMesFrom(ui::Component* owner, bool to)
    : StepDialog(owner, to ? "FormMesTo" : "FormMesFrom", 330, 114), to_(to) {
    Bevel1.SetBounds(4, 4, 216, 75);
    Label1.SetCaption(to ? "До месец" : "От месец");
    Label1.SetBounds(8, 30, 70, 16);
    MesCB.SetBounds(80, 26, 80, 21);
    for (int m = 1; m <= 12; ++m)
        MesCB.Items().Add(std::to_string(m));
    MesCB.SetText(StartText());
    SetupButton(BitBtn1, "ОК", ui::mrNone, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    BitBtn1.OnClick = ui::Bind(this, &TFormMesFrom::BitBtn1Click);
    SetActiveControl(&MesCB);
}

std::string TFormMesFrom::StartText() const {
    return to_ ? "1" : std::to_string(common::CurrentSession().WorkMonth);
}

void TFormMesFrom::BitBtn1Click() {
    const auto m = core::TryStrToInt(core::Trim(MesCB.Text()));
    if (m && *m >= 1 && *m <= 12) {
        SetModalResult(kStepOk);
        return;
    }
    ui::ShowMessageDialog("Невалидeн месец!", ui::mtError, "PELVA '98", {ui::mbOK});
    MesCB.SetText(StartText());
}

} // namespace reporting
