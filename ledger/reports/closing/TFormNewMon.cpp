// The window of the new accounting period.
#include "ledger/reports/closing/TFormNewMon.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"

namespace ledger {

// Builds a fixed-size dialog that only displays the session's accounting period. The constructor
// lays out the controls and connects the events, while FormShow fills the fields when the window
// appears. All four fields are read-only, and the session is read but not changed.
TFormNewMon::TFormNewMon(ui::Component* owner) : ui::Form(owner, "FormNewMon") {
    SetCaption("PELVA '98");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(25, 155, 300, 230);
    Label1.SetCaption("Счетоводна година:");
    Label1.SetBounds(12, 14, 130, 16);
    Year.SetBounds(150, 10, 80, 22);
    Year.SetReadOnly(true);
    Label2.SetCaption("Счетоводен месец:");
    Label2.SetBounds(12, 44, 130, 16);
    Mon.SetBounds(150, 40, 80, 22);
    Mon.SetReadOnly(true);
    GroupBox1.SetCaption("Разрешени счетоводни периоди");
    GroupBox1.SetBounds(8, 74, 276, 80);
    Label3.SetCaption("От ");
    Label3.SetBounds(20, 100, 30, 16);
    dateBegin.SetBounds(52, 96, 90, 22);
    Label4.SetCaption("До");
    Label4.SetBounds(150, 100, 30, 16);
    dateEnd.SetBounds(180, 96, 90, 22);
    for (ui::MaskEdit* d : {&dateBegin, &dateEnd}) {
        d->SetEditMask("!99/99/9999;1;_");
        d->SetReadOnly(true);
    }
    Button1.SetCaption("Изход");
    Button1.SetBounds(100, 166, 100, 28);
    Button1.SetCancel(true);
    Button1.OnClick = ui::Bind(this, &TFormNewMon::Button1Click);
    // Filling on show, not in the constructor, means a window created before the period changes
    // still displays the current values.
    OnShow = [this](ui::Component&) { FormShow(); };
}

void TFormNewMon::FormShow() {
    const common::ClientSession& s = common::CurrentSession();
    Year.SetText(std::to_string(s.WorkYear));
    Mon.SetText(std::to_string(s.WorkMonth));
    dateBegin.SetText(core::DateToStr(s.WorkPeriodStart));
    dateEnd.SetText(core::DateToStr(s.WorkPeriodEnd));
}

void TFormNewMon::Button1Click() {
    // Setting the modal result closes the window. Button1 is also the cancel button, so Escape
    // takes this path and returns mrOk too.
    SetModalResult(ui::mrOk);
}

} // namespace ledger
