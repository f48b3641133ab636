// The over-limit dialog.
#include "documents/TOverLimitFrm.h"

namespace documents {

// Builds a modal question whose answer is the modal result: mrOk from GoOnBtn, mrCancel from
// DelBtn. Zad, Fkt and Lmt get a place but no text here, so they need their captions before the
// form is shown.
TOverLimitFrm::TOverLimitFrm(ui::Component* owner) : ui::Form(owner, "OverLimitFrm") {
    SetCaption("Контрол по кредитни лимити");
    SetBounds(0, 0, 420, 200);
    SetPosition(ui::FormPosition::ScreenCenter);
    Label1.SetCaption("Текущата стойност на фактурата надхвърля кредитния лимит на клиента!!!!");
    Label1.SetBounds(12, 10, 396, 32);
    Label1.SetWordWrap(true);
    const struct {
        ui::Label& Caption;
        ui::Label& Value;
        const char* Text;
    } rows[] = {{Label2, Zad, "Текущи задъжения:"},
                {Label3, Fkt, "Стойност на фактурата:"},
                {Label4, Lmt, "Кредитен лимит:"}};
    int top = 50;
    for (const auto& r : rows) {
        r.Caption.SetCaption(r.Text);
        r.Caption.SetBounds(40, top, 180, 18);
        r.Value.SetBounds(230, top, 140, 18);
        r.Value.SetAlignment(ui::TextAlignment::Right);
        // The rows start at 50, 74 and 98; the last ends at 116, above the buttons at 130.
        top += 24;
    }
    GoOnBtn.SetCaption("Продължи");
    GoOnBtn.SetBounds(60, 130, 130, 28);
    GoOnBtn.SetModalResult(ui::mrOk);
    DelBtn.SetCaption("Изтриване на реда");
    DelBtn.SetBounds(220, 130, 150, 28);
    DelBtn.SetModalResult(ui::mrCancel);
    // Esc counts as this button, so dismissing the question that way also answers mrCancel.
    DelBtn.SetCancel(true);
}

} // namespace documents
