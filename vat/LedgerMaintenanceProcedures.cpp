// The storno-pair removal, the completion from old purchases, the marking of invoices to private
// persons and the regeneration of a ledger, each asking its questions and calling the server.
#include "vat/LedgerMaintenanceProcedures.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"

namespace vat {

namespace {

// The local mark that the completion from old documents has run.
constexpr int kCompletionMark[] = {9999, 9999, 9999, 9999};

// Runs the steps of a report chain: OK goes on, Back returns to the step before (its summary
// rows taken off), anything else ends; true when every step ended with OK.
bool RunSteps(const std::vector<std::function<int(int& rows)>>& steps) {
    // For each step, the number of summary rows it added, so that Back can take off exactly those.
    // A step that adds none, like the confirmation, leaves 0.
    std::vector<int> added(steps.size(), 0);
    std::size_t i = 0;
    while (i < steps.size()) {
        int rows = 0;
        // The step reports its rows through the reference. The count is used only when the step
        // ends with OK, so a step must set it exactly when it has added rows.
        const int r = steps[i](rows);
        if (r == reporting::kStepOk) {
            added[i++] = rows;
        } else if (r == reporting::kStepBack && i > 0) {
            // With three steps done and Back pressed in the fourth, i goes from 3 to 2, the rows
            // of step 2 are removed and step 2 is asked again.
            --i;
            reporting::ReportInfoRemoveRows(added[i]);
            added[i] = 0;
        } else {
            // Back in the first step also ends here, as there is no step before it. The summary
            // rows are left in place, and the caller closes the summary.
            return false;
        }
    }
    return true;
}

} // namespace

void ShowLedgerMessage(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, "PELVA '98", {ui::mbOK});
}

// Changes data on the server straight away without asking, so any confirmation has to come from
// the caller.
void RemoveStornoPairs(int Year, int Period, int Kind) {
    std::int32_t removed = 0;
    bool done = false;
    try {
        done = common::ConnectedServer().RemoveOlderStornoPairs(Year, Period, Kind, removed);
    } catch (const std::exception&) {
        done = false;
    }
    if (!done) {
        ShowLedgerMessage("Възникна грешка при обработката!", ui::mtWarning);
        return;
    }
    ShowLedgerMessage("Автоматичното премахване на сторната приключи!\r\nИзтрити " +
                      std::to_string(removed) + " реда");
}

// The server does the completion and sends back a stream with the documents it refused. These are
// listed to the user, or a success message is shown when there are none, and then the local mark
// is set.
void ConvertOldDocumentsToVatLedger() {
    std::int32_t registers = 0, rows = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    ui::ShowProgress("Обработка на данните!", 1);
    bool done = false;
    try {
        done = common::ConnectedServer().CompleteVatFromOldPurchases(registers, rows, stream, size);
    } catch (const std::exception& e) {
        // The progress window is closed before the message on this path too, or it would stay open
        // after the return.
        ui::CloseProgress();
        ShowLedgerMessage(e.what(), ui::mtWarning);
        return;
    }
    ui::StepProgress(1, 1);
    ui::CloseProgress();
    if (!done) {
        ShowLedgerMessage("Възникна грешка при обработката!", ui::mtWarning);
        // Returning here, as in the exception branch above, skips the mark at the end, so a failed
        // run is not recorded as done.
        return;
    }
    std::unique_ptr<data::MemTable> refused;
    // The order of the tests matters: the stream is checked before it is read, and the table
    // before it is asked whether it is empty. A stream that cannot be loaded is handled like one
    // without refused rows.
    if (stream && size > 0 && data::StreamToMemTable(stream, refused, size, true) && refused &&
        !refused->IsEmpty()) {
        std::string text;
        // One line for each refused document, in the form "number/date  supplier number - supplier
        // name", with a line break before every line but the first.
        for (refused->First(); !refused->Eof(); refused->Next())
            text += (text.empty() ? "" : "\r\n") + refused->FieldByName("NDoc").AsString() + "/" +
                    refused->FieldByName("DataDoc").AsString() + "  " +
                    refused->FieldByName("NDost").AsString() + " - " +
                    refused->FieldByName("DostName").AsString();
        ShowLedgerMessage(text, ui::mtWarning);
    } else {
        ShowLedgerMessage("Дневниците по ДДС са допълнени от старите документи.",
                          ui::mtInformation);
    }
    // Set after a run with refused documents as well as after one without; only a failed call
    // leaves it unset.
    common::SetNastrLocalTable(kCompletionMark[0], kCompletionMark[1], kCompletionMark[2],
                               kCompletionMark[3], "2");
}

// The steps share the variables below by reference, so RunSteps can repeat a step after Back with
// the earlier answers still in place, and the server call reads the final values.
void MarkPrivatePersonSalesRows() {
    int year = common::CurrentSession().WorkYear;
    int period = common::CurrentSession().WorkMonth;
    std::string from, to, customer;
    const std::vector<std::function<int(int&)>> steps = {
        [&](int& rows) {
            const int r = reporting::AskYearStep(year, false);
            if (r == reporting::kStepOk) {
                reporting::ReportInfoAdd("Година", std::to_string(year));
                rows = 1;
            }
            return r;
        },
        [&](int& rows) {
            // The step gets the year as well as the period and also fills the two date texts.
            // Those dates serve only the summary row; the server gets the year and the period.
            const int r = reporting::AskVatPeriodDatesStep(year, period, from, to, true);
            if (r == reporting::kStepOk) {
                reporting::ReportInfoAdd("Период", from + "-" + to);
                rows = 1;
            }
            return r;
        },
        [&](int& rows) {
            const int r = reporting::AskContragentStep("№ на контрагент Население", customer, true,
                                                       "", false);
            if (r == reporting::kStepOk) {
                reporting::ReportInfoAdd("№ на контрагент Население", customer);
                rows = 1;
            }
            return r;
        },
        [](int&) { return reporting::ConfirmReportCreationStep(true); },
    };
    reporting::ReportInfoOpen("Обработка на дневник продажби!");
    if (!RunSteps(steps)) {
        // The summary window has to be closed on each way out: here when the steps are broken off,
        // and below before the result is shown.
        reporting::ReportInfoClose();
        return;
    }
    bool done = false;
    try {
        done = common::ConnectedServer().ObrabHalvedorne(year, period, core::Trim(customer));
    } catch (const std::exception&) {
        done = false;
    }
    reporting::ReportInfoClose();
    ShowLedgerMessage(done ? "Обработката приключи успешно!" : "Възникна грешка при обработката!",
                      done ? ui::mtInformation : ui::mtWarning);
}

// Nothing reaches the server until the warning has been answered with Yes and all three questions
// with OK. Leaving any of them ends the procedure without a message.
void RegenerateVatLedgers() {
    {
        // The block ends the box's lifetime before the questions begin.
        auto box = ui::CreateMessageDialog(
            "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nОбработката ще регенерира "
            "ДДС дневниците за избраният период!\r\nСигурни ли сте, че желаете да продължите?",
            "PELVA '98", ui::mtWarning, {ui::mbYes, ui::mbNo});
        // Enter answers No.
        for (ui::Button* b : box->Buttons()) {
            // Run for each button, so the default is also taken away from Yes. The focus goes to
            // No as well, so that a hasty key press does not start the regeneration.
            b->SetDefault(b->Name() == "No");
            if (b->Name() == "No")
                box->SetActiveControl(b);
        }
        // Only Yes goes on; closing the box in another way counts as No.
        if (box->ShowModal() != ui::mrYes)
            return;
    }
    int year = common::CurrentSession().WorkYear;
    if (!reporting::AskYear(year))
        return;
    int period = common::CurrentSession().WorkMonth;
    if (!reporting::AskVatPeriod(year, period))
        return;
    int kind = 0; // the first option preselected
    if (!reporting::AskTwoOptions("Вид дневник", "Дневник продажби", "Дневник Покупки", kind))
        return;
    bool done = false;
    try {
        // The option index goes to the server unchanged: 0 is the sales ledger and 1 the purchases
        // ledger, in the order of the texts above. This differs from RemoveStornoPairs, where 1 is
        // sales and 2 purchases.
        done = common::ConnectedServer().RegenerateDDSProd_Euro(year, period, kind);
    } catch (const std::exception&) {
        done = false;
    }
    ShowLedgerMessage(done ? "Регенерирането завърши успешно!"
                           : "Възникна Грешка при регенерирането!",
                      ui::mtWarning);
}

} // namespace vat
