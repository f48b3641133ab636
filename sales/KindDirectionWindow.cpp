// The title, the supplier-details button and the document kind's pick of the sales invoices with
// a document kind and a direction.
#include "sales/KindDirectionWindow.h"

#include "platform/ui/Keys.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceWindowCommands.h"

namespace sales {

KindDirectionWindow::KindDirectionWindow(ui::Component* owner, std::string name)
    : documents::TFmCust_M(owner, std::move(name)) {
    Timer1.OnTimer = [this](ui::Component&) { Timer1Timer(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
}

void KindDirectionWindow::FormClose(ui::CloseAction& action) {
    TFmCust_M::FormClose(action);
    Timer1.SetEnabled(false);
}

void KindDirectionWindow::Timer1Timer() {
    Timer1.SetInterval(90);
    ScrollTitle(TopLabel, topLeft_);
}

void KindDirectionWindow::SpeedButton3Click() {
    TakeSupplierBankDetails(*this);
}

void KindDirectionWindow::WidDocDblClick() {
    PickDocumentKind(*this, WidDoc, VidDL, PlainReply(quiet_), [this] { WidDocExit(); });
}

void KindDirectionWindow::WidDocKeyUp(int& key) {
    if (key == ui::VK_F10)
        WidDocDblClick();
}

} // namespace sales
