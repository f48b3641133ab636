// The issued invoices with their payment status: period and date asked, the server's rows
// previewed on TIzdFLKRUF.
#include "reports/trade/invoices/IssuedInvoicesStatusReport.h"

#include <exception>
#include <memory>

#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/invoices/TIzdFLKRUF.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace issued_invoices_status {

// Steps in the order they are asked: period, then status date, then confirmation, which starts
// BuildIssuedInvoicesPaymentStatus.
enum IssuedInvoicesStep { kIsPeriod, kIsDate, kIsConfirm };

} // namespace issued_invoices_status

// The three dates share one type and the period's end comes before its start, so a swapped call
// would still compile; check the order at each call. The rows are fetched completely before the
// layout is made, so a failure leaves no half-filled preview.
bool BuildIssuedInvoicesPaymentStatus(const std::string& Title, core::DateTime AtDate,
                                      core::DateTime To, core::DateTime From) {
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        // A false result is taken as a period without invoices, while exceptions show their own
        // text below. The dates travel as text, and the returned size is needed to unpack the
        // stream.
        if (!common::ConnectedServer().IzdadeniFaktLK(core::DateToStr(From), core::DateToStr(To),
                                                      core::DateToStr(AtDate), stream, size, idx)) {
            ui::ShowMessageDialog("Няма  данни", ui::mtWarning, "PELVA '98", {ui::mbOK});
            return false;
        }
        if (!data::StreamToMemTable(stream, rows, size, true) || !rows)
            return false;
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    auto layout = ui::MakeForm<TIzdFLKRUF>();
    layout->OtDoLabel.SetCaption("От " + core::DateToStr(From) + " до " + core::DateToStr(To) +
                                 " г.");
    layout->PathL.SetCaption("(3-313)№" + Title);
    layout->PreviewCaption = Title;
    layout->SetRows(*rows);
    layout->R833.Preview();
    return true;
}

void ReportIssuedInvoicesPaymentStatus(const std::string& Title) {
    namespace is = issued_invoices_status;
    // All three dates start at today, without the time of day.
    core::DateTime from = core::DateOf(core::Now()), to = from, at = from;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case is::kIsPeriod:
            if (chain.Answer(reporting::AskPeriodStep(from, to, false, false, ""), is::kIsDate)) {
                chain.Add("От", core::DateToStr(from));
                chain.Add("До", core::DateToStr(to));
            }
            break;
        case is::kIsDate: {
            std::string text;
            // A cancelled date question is turned into an Exit answer, since this dialog returns
            // only true or false.
            if (!reporting::AskDateTextLabeled(text, "До дата:")) {
                chain.Answer(reporting::kStepExit, -1);
                break;
            }
            const auto date = core::TryStrToDate(core::Trim(text));
            // Text that is not a date gets a message and no Answer, so the chain stays here and
            // asks again; at keeps its earlier value.
            if (!date) {
                ui::ShowPlainMessage("Невалидна дата!");
                break;
            }
            at = *date;
            if (chain.Answer(reporting::kStepOk, is::kIsConfirm))
                chain.Add("До дата:", core::DateToStr(at));
            break;
        }
        case is::kIsConfirm:
            // No step follows the confirmation, hence -1; the chain is closed before the report is
            // built.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                BuildIssuedInvoicesPaymentStatus(Title, at, to, from);
            }
            break;
        }
    }
}

} // namespace trade
