// The order dialog of the sales invoice.
#include "documents/TPorFrm.h"

namespace documents {

// Builds a modal form of three inputs that closes through the modal results of its two buttons. It
// has no handlers and checks nothing, so after mrOk any input may still be blank or incomplete.
TPorFrm::TPorFrm(ui::Component* owner) : ui::Form(owner, "PorFrm") {
    SetCaption("Поръчка №");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 380, 170);
    Label1.SetCaption("Фактурата е по поръчка №");
    Label1.SetBounds(12, 16, 170, 16);
    PorEd.SetBounds(190, 12, 170, 21);
    Label2.SetCaption("Дата за доставка ");
    Label2.SetBounds(12, 44, 170, 16);
    // The mask keeps its separators in an unfilled date, so testing the text for empty does not
    // detect a blank one.
    PorDt.SetEditMask("!99/99/9999;1;_");
    PorDt.SetBounds(190, 40, 90, 21);
    Label3.SetCaption("Складова расписка");
    Label3.SetBounds(12, 72, 170, 16);
    SRNom.SetBounds(190, 68, 170, 21);
    OkBtn.SetCaption("OK");
    OkBtn.SetBounds(90, 108, 90, 28);
    OkBtn.SetDefault(true);
    OkBtn.SetModalResult(ui::mrOk);
    IzhodBtn.SetCaption("Изход");
    IzhodBtn.SetBounds(200, 108, 90, 28);
    IzhodBtn.SetCancel(true);
    IzhodBtn.SetModalResult(ui::mrCancel);
}

} // namespace documents
