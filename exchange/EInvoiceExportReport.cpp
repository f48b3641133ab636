// The e-invoice export report: the steps, the server's EInvoiceExportReport on either road and
// the preview under the title "С П Р А В К А".
#include "exchange/EInvoiceExportReport.h"

#include <exception>
#include <memory>
#include <string>

#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Form.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"
#include "printing/OrderLayouts.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

namespace {

// Asks for the report's conditions step by step, has the server read the rows and previews them on
// the e-invoice protocol's layout. RunEInvoiceExportReport fills one ReportAsk with the current
// month, and AskReport lets the steps change that same object, so every answer sits in one place
// when the server is called. An abandoned chain ends the run before any server call. A refusal by
// the server, an unreadable stream and an empty row set all end in the same warning.
enum Step { kPeriod, kClient, kNumber, kKind };

struct ReportAsk {
    core::DateTime From{}, To{};
    std::string Client, Number;
    int Kind = 1;
};

// Gives true only when the last step is answered; a chain that ends in another way falls out of
// the loop and gives false. Answers are written straight into the caller's object, so after false
// it may hold a partial set.
bool AskReport(ReportAsk& a) {
    reporting::ReportStepChain chain("Справка за експорта на е-фактури");
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kPeriod:
            if (chain.Answer(reporting::AskPeriodStep(a.From, a.To, false, false, ""), kClient)) {
                chain.Add("от дата:", core::DateToStr(a.From));
                chain.Add("до дата:", core::DateToStr(a.To));
            }
            break;
        case kClient:
            // Answer has to stay the left operand: it moves the chain on even for a blank client,
            // and the right side only decides whether the client is listed among the answers.
            if (chain.Answer(reporting::AskContragentStep("Клиент", a.Client, true, "", false),
                             kNumber) &&
                !core::Trim(a.Client).empty())
                chain.Add("Клиент", a.Client);
            break;
        case kNumber:
            if (chain.Answer(reporting::AskInvoiceNumberStep(a.Number, true), kKind, kClient) &&
                !core::Trim(a.Number).empty())
                chain.Add("Фактура", a.Number);
            break;
        case kKind:
            if (chain.Answer(reporting::AskRadioChoiceStep(
                                 "Вид на справката", "Експортирани фактури",
                                 "НЕ Експортирани фактури", "Фактури на клиенти извън модула",
                                 a.Kind, true, ""),
                             -1))
                return true;
            break;
        default:
            return false;
        }
    }
    return false;
}

void NoData() {
    ui::ShowMessageDialog("Няма  данни за справката!", ui::mtWarning, "PELVA '98", {ui::mbOK});
}

} // namespace

void RunEInvoiceExportReport() {
    ReportAsk a;
    const core::DateTime today = core::DateOf(core::Now());
    a.From = core::StartOfMonth(today);
    a.To = core::EndOfMonth(today);
    if (!AskReport(a))
        return;
    // The server call hands back the stream and its size together; both are needed to load the
    // rows below.
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    try {
        if (!common::ConnectedServer().EInvoiceExportReport(
                a.From, a.To, core::Trim(a.Client), core::Trim(a.Number), a.Kind, stream, size)) {
            NoData();
            return;
        }
    } catch (const ui::ScriptError&) {
        // This handler must stand before the general one, so that a ScriptError goes on to the
        // caller and is not shown here as a plain message.
        throw;
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
        return;
    }
    std::unique_ptr<data::MemTable> rows;
    // The order of the tests matters: the stream is checked before it is dereferenced, and the
    // rows before IsEmpty is asked of them.
    if (!stream || !data::StreamToClientDataSet(stream, rows, size, 0, true) || !rows ||
        rows->IsEmpty()) {
        NoData();
        return;
    }
    auto layout = ui::MakeForm<printing::TPrnEFakturaProt_Frm>();
    // The layout's own row set is made first, then filled from the server's rows, and put on its
    // first record before the preview.
    layout->CreateRows();
    layout->RCDS.CopyDataSet(*rows, true);
    layout->TitleLabel.SetCaption("С П Р А В К А");
    layout->PrNom.SetCaption("За периода: " + core::DateToStr(a.From) + " - " +
                             core::DateToStr(a.To));
    layout->Sustavil.SetCaption("");
    layout->RCDS.First();
    layout->PreviewDocument();
}

} // namespace exchange
