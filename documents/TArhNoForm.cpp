// The archive-number notice.
#include "documents/TArhNoForm.h"

#include "platform/ui/Keys.h"

namespace documents {

TArhNoForm::TArhNoForm(ui::Component* owner) : ui::Form(owner, "ArhNoForm") {
    SetBorderStyle(ui::BorderStyle::None);
    SetFormStyle(ui::FormStyle::StayOnTop);
    SetKeyPreview(true);
    SetBounds(0, 50, 260, 110);
    AdvPanel1.SetBounds(0, 0, 260, 110);
    AdvPanel1.SetAlign(ui::Align::Client);
    AdvPanel1.SetColor(ui::clWhite);
    TitleL.SetCaption("АРХИВЕН НОМЕР ДОКУМЕНТ");
    TitleL.SetBounds(10, 8, 240, 18);
    TitleL.SetAlignment(ui::TextAlignment::Center);
    ArhL.SetBounds(10, 32, 240, 30);
    ArhL.SetAlignment(ui::TextAlignment::Center);
    SpeedButton1.SetCaption("ОК");
    SpeedButton1.SetBounds(90, 72, 80, 28);
    SpeedButton1.OnClick = ui::Bind(this, &TArhNoForm::SpeedButton1Click);
    OnKeyDown = ui::Bind(this, &TArhNoForm::FormKeyDown);
}

void TArhNoForm::SpeedButton1Click() {
    SetModalResult(ui::mrOk);
}

void TArhNoForm::FormKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key == ui::VK_RETURN) {
        key = 0;
        SetModalResult(ui::mrOk);
    }
}

} // namespace documents
