// The title, the supplier-details button and the document kind's pick of the sales invoices with
// a document kind and a direction.
#include "sales/KindDirectionWindow.h"

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "documents/AfterDocumentSaved.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "sales/DocumentSend.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceWindowCommands.h"

namespace sales {

// Common behaviour of the invoice windows that have a document kind and a direction, with the
// timer and the supplier button wired up here. A number drawn by DrawInvoiceNumber is held in
// shownNumber_ until StoreInvoice has sent the records and marks it stored. StopEntryAt reports a
// failed check through StopFL.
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
    // Set at each tick, so an interval the timer started with applies only to the first step.
    Timer1.SetInterval(90);
    ScrollTitle(TopLabel, topLeft_);
}

void KindDirectionWindow::SpeedButton3Click() {
    TakeSupplierBankDetails(*this);
}

void KindDirectionWindow::WidDocDblClick() {
    // The exit is handed over as a callback, so a picked kind can go through the same handling as
    // a typed one.
    PickDocumentKind(*this, WidDoc, VidDL, PlainReply(quiet_), [this] { WidDocExit(); });
}

void KindDirectionWindow::WidDocKeyUp(int& key) {
    if (key == ui::VK_F10)
        WidDocDblClick();
}

void KindDirectionWindow::TakeFirmHeader() {
    const auto& session = common::CurrentSession();
    Dost_bank = session.FirmText("f_banka");
    Dost_bankA = session.FirmText("f_bkodsm");
    Dost_Mol = session.FirmText("fboss_text");
    TopLabel.SetCaption(session.FirmText("f_text"));
}

bool KindDirectionWindow::DrawInvoiceNumber() {
    // A number already in the field is not replaced. True therefore means that a new number was
    // drawn by this call, not merely that the invoice has one.
    if (!common::TrimmedText(ENDoc).empty())
        return false;
    std::int64_t n = 0;
    const auto number =
        DrawDocumentNumber(kInvoiceCounterTable, "F_Prod", "", 0, false, "", "", &n);
    if (!number)
        return false;
    shownNumber_.Hold(kInvoiceCounterTable, n);
    ENDoc.SetText(*number);
    return true;
}

void KindDirectionWindow::StopEntryAt(ui::Control& c, const std::string& text) {
    ui::ShowPlainMessage(text);
    quiet_.Move(c);
    StopFL = true;
}

void KindDirectionWindow::StoreInvoice(std::unique_ptr<data::MemTable>& records,
                                       data::MemoryStream& stream, core::DateTime date,
                                       int menuGroup) {
    std::int64_t sar1 = 0, sar2 = 0;
    // When sending fails the window stays open and the number is not marked stored.
    if (!SendDocumentRecords(records, stream, Tag(), sar1, sar2))
        return;
    shownNumber_.Stored();
    // The feature number is copied before the window closes; the steps after the close use this
    // copy and the parameters instead of asking the window again.
    const int feature = Tag();
    CloseAfterSave();
    documents::AfterDocumentSaved(true, "", "", date, feature, sar1, sar2, "");
    ReopenDocumentWindow(menuGroup, feature);
}

} // namespace sales
