// The printer set-up dialog of the preview window.
#include "reporting/TPrinterSetup_frm.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/Output.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"

namespace reporting {

// Runs a modal dialog that takes a print queue, a page range and a copy count as text and hands
// them back through the caller's PrinterSetup. AskPrinterSetup fills the fields, shows the form
// and reads them again, with OkBtnClick as the gate in between. The cancel button carries its own
// modal result, while OK gets one only after the checks pass.
TPrinterSetup_frm::TPrinterSetup_frm(ui::Component* owner) : ui::Form(owner, "PrinterSetup_frm") {
    SetCaption("Настройка на принтера");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetClientWidth(360);
    SetClientHeight(170);
    QueueL.SetCaption("Принтер:");
    QueueL.SetBounds(12, 16, 80, 17);
    QueueCB.SetStyle(ui::ComboStyle::DropDownList);
    QueueCB.SetBounds(100, 12, 248, 21);
    FromL.SetCaption("От страница:");
    FromL.SetBounds(12, 48, 80, 17);
    FromE.SetBounds(100, 44, 60, 21);
    ToL.SetCaption("До страница:");
    ToL.SetBounds(12, 76, 80, 17);
    ToE.SetBounds(100, 72, 60, 21);
    CopiesL.SetCaption("Копия:");
    CopiesL.SetBounds(12, 104, 80, 17);
    CopiesE.SetBounds(100, 100, 60, 21);
    OkBtn.SetCaption("ОК");
    OkBtn.SetDefault(true);
    OkBtn.SetBounds(180, 136, 80, 25);
    OkBtn.OnClick = ui::Bind(this, &TPrinterSetup_frm::OkBtnClick);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(ui::mrCancel);
    CancelBtn.SetBounds(268, 136, 80, 25);
}

void TPrinterSetup_frm::SetQueues(const std::vector<std::string>& queues,
                                  const std::string& current) {
    QueueCB.Items().Clear();
    for (const auto& q : queues)
        QueueCB.Items().Add(q);
    // Has to come before the index lookup below: with queues A and B and current C the list
    // becomes A, B, C and index 2 is chosen. Without a current queue the first one is taken, or -1
    // when the list is empty.
    if (!current.empty() && QueueCB.Items().IndexOf(current) < 0)
        QueueCB.Items().Add(current);
    QueueCB.SetItemIndex(current.empty() ? (queues.empty() ? -1 : 0)
                                         : QueueCB.Items().IndexOf(current));
}

void TPrinterSetup_frm::OkBtnClick() {
    for (ui::Edit* e : {&FromE, &ToE, &CopiesE}) {
        const auto n = core::TryStrToInt(core::Trim(e->Text()));
        // Empty or non-numeric text, 0 and negative numbers fail; only the copies have an upper
        // limit, so 100 passes and 101 is refused. The first bad field gets the focus and the
        // dialog stays open.
        if (!n || *n < 1 || (e == &CopiesE && *n > 100)) {
            ui::App().Beep();
            e->SetFocus();
            return;
        }
    }
    if (Queue().empty()) {
        ui::ShowPlainMessage("Изберете принтер!");
        QueueCB.SetFocus();
        return;
    }
    SetModalResult(ui::mrOk);
}

bool AskPrinterSetup(PrinterSetup& setup, const std::vector<std::string>& queues) {
    auto f = ui::MakeForm<TPrinterSetup_frm>();
    f->SetQueues(queues, setup.Queue);
    f->FromE.SetText(setup.FromPage);
    f->ToE.SetText(setup.ToPage);
    f->CopiesE.SetText(setup.Copies);
    if (f->ShowModal() != ui::mrOk)
        return false;
    setup.Queue = f->Queue();
    // Trimmed as in the OK check, so " 4 ", which passes there, goes back as "4".
    setup.FromPage = core::Trim(f->FromE.Text());
    setup.ToPage = core::Trim(f->ToE.Text());
    setup.Copies = core::Trim(f->CopiesE.Text());
    return true;
}

} // namespace reporting
