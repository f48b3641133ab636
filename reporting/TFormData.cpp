// The one-date dialog.
#include "reporting/TFormData.h"

#include "common/KeyboardHelpers.h"
#include "common/TCalendar_Frm.h"
#include "documents/StornoDocument.h"
#include "platform/ui/MessageDialog.h"

namespace reporting {

TFormData::TFormData(ui::Component* owner) : StepDialog(owner, "FormData", 330, 114) {
    SetKeyPreview(true);
    Bevel1.SetBounds(4, 4, 216, 75);
    TextL.SetCaption("За дата");
    TextL.SetBounds(8, 30, 60, 16);
    kasData.SetBounds(70, 26, 110, 21);
    kasData.SetEditMask("!99/99/9999;1;_");
    kasData.SetMaxLength(10);
    SpeedButton1.SetBounds(184, 26, 21, 21);
    btnStorno.SetCaption("СТОРНО");
    btnStorno.SetHint("Сторниране на документ");
    btnStorno.SetTag(1010);
    btnStorno.Hide();
    // Enter after the date goes on to "ОК", never onto the reversal.
    btnStorno.SetTabStop(false);
    SetupButton(BitBtn1, "ОК", kStepOk, false, false);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    BackBtn.Hide();
    StackButtons({&btnStorno, &BitBtn1, &BitBtn2, &BackBtn}, 2);
    SetHeight(114);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    kasData.OnKeyPress = ui::Bind(this, &TFormData::kasDataKeyPress);
    kasData.OnExit = ui::Bind(this, &TFormData::kasDataExit);
    BitBtn1.OnEnter = ui::Bind(this, &TFormData::BitBtn1Enter);
    btnStorno.OnClick = ui::Bind(this, &TFormData::btnStornoClick);
    SpeedButton1.OnClick = ui::Bind(this, &TFormData::SpeedButton1Click);
    SetActiveControl(&kasData);
}

void TFormData::kasDataKeyPress(ui::Component& sender, char32_t& key) {
    PlusToday(static_cast<ui::Control&>(sender), key);
}

void TFormData::kasDataExit() {
    if (IsBlankField(kasData.Text()) || FieldDate(kasData.Text()))
        return;
    ui::ShowPlainMessage("Некоректно въведена дата");
    kasData.Clear();
    kasData.SetFocus();
}

void TFormData::BitBtn1Enter() {
    if (!IsBlankField(kasData.Text()))
        return;
    ui::ShowPlainMessage("Липсва дата!");
    kasData.SetFocus();
}

void TFormData::btnStornoClick() {
    documents::StornoDocument(StornoInf > 0 ? StornoInf : 838, false, 0, 0, 0, 0, core::DateTime{});
}

void TFormData::SpeedButton1Click() {
    common::PickDate(kasData);
}

void TFormData::ShowBack(bool enabled) {
    BackBtn.Show();
    BackBtn.SetEnabled(enabled);
    BitBtn1.SetTop(btnStorno.Top());
    BitBtn2.SetTop(btnStorno.Top() + 29);
    BackBtn.SetTop(btnStorno.Top() + 58);
}

} // namespace reporting
