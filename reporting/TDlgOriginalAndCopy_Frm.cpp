// The original-and-copy dialog.
#include "reporting/TDlgOriginalAndCopy_Frm.h"

#include "platform/ui/MessageDialog.h"

namespace reporting {

TDlgOriginalAndCopy_Frm::TDlgOriginalAndCopy_Frm(ui::Component* owner)
    : StepDialog(owner, "DlgOriginalAndCopy_Frm", 330, 114) {
    GroupBox1.SetCaption(" Отпечатване на  ");
    GroupBox1.SetBounds(8, 4, 216, 75);
    OrgCh.SetCaption("Оргигинал");
    OrgCh.SetBounds(10, 20, 190, 17);
    CopyCh.SetCaption("Копие");
    CopyCh.SetBounds(10, 44, 190, 17);
    SetupButton(BitBtn1, "ОК", ui::mrNone, false, true);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    SetupButton(BitBtn2, "Изход", kStepExit, false, false);
    StackButtons({&BitBtn1, &BackBtn, &BitBtn2}, 4);
    BitBtn1.OnClick = ui::Bind(this, &TDlgOriginalAndCopy_Frm::BitBtn1Click);
    OrgCh.OnKeyPress = ui::Bind(this, &TDlgOriginalAndCopy_Frm::BoxKeyPress);
    CopyCh.OnKeyPress = ui::Bind(this, &TDlgOriginalAndCopy_Frm::BoxKeyPress);
    SetActiveControl(&OrgCh);
}

void TDlgOriginalAndCopy_Frm::BitBtn1Click() {
    if (OrgCh.Checked() || CopyCh.Checked()) {
        SetModalResult(kStepOk);
        return;
    }
    ui::ShowPlainMessage("Моля, изберете вид разпчеатка!");
}

void TDlgOriginalAndCopy_Frm::BoxKeyPress(ui::Component& sender, char32_t& key) {
    if (key != U'+' && key != U'-')
        return;
    static_cast<ui::CheckBox&>(sender).SetChecked(key == U'+');
    key = 0;
}

} // namespace reporting
