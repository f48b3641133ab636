// The one-line choice window.
#include "common/TDLGComboBox_Frm.h"

namespace common {

// Lays out the choice window and handles Enter; the buttons close it through their modal results,
// and the caller fills and reads CBox.
TDLGComboBox_Frm::TDLGComboBox_Frm(ui::Component* owner) : ui::Form(owner, "DLGComboBox_Frm") {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(11, 111, 330, 120);
    SetKeyPreview(true);
    Gr.SetBounds(8, 4, 314, 52);
    CBox.SetBounds(12, 20, 290, 21);
    CBox.SetStyle(ui::ComboStyle::DropDownList);
    OkBtn.SetCaption("OK");
    OkBtn.SetModalResult(ui::mrOk);
    OkBtn.SetBounds(16, 70, 90, 25);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetModalResult(ui::mrCancel);
    CancelBtn.SetCancel(true);
    CancelBtn.SetBounds(120, 70, 90, 25);
    BackBtn.SetCaption("Назад");
    BackBtn.SetModalResult(ui::mrBack);
    BackBtn.SetBounds(224, 70, 90, 25);
    OnKeyPress = ui::Bind(this, &TDLGComboBox_Frm::FormKeyPress);
}

void TDLGComboBox_Frm::FormKeyPress(ui::Component&, char32_t& key) {
    // A focused button keeps its Enter, so the key can still press it. Elsewhere it is consumed
    // and moves the focus on.
    if (key != U'\r' || dynamic_cast<ui::Button*>(ActiveControl()))
        return;
    key = 0;
    SelectNext();
}

} // namespace common
