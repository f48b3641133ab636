// The debts to suppliers under purchase protocols at a month end.
#include "reports/trade/consignment/SupplierProtocolDebts.h"

#include <exception>
#include <memory>

#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/consignment/TFR_M2.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace supplier_protocol_debts {

// Asks for year, month, supplier and purchase protocol, then previews the debts to suppliers under
// those protocols. ReportSupplierProtocolDebts runs the steps and checks a typed protocol against
// the supplier's register with SupplierHasProtocol before it lets the user go on.
// BuildSupplierProtocolDebts does the rest: the server prepares the rows as a stream, they are
// loaded into memory and the form TFR_M2 lays them out. It makes no such check itself, so a direct
// caller has to bring a matching pair.
enum Step { kYear, kMonth, kSupplier, kProtocol, kConfirm };

// The purchase protocol of the supplier in its register.
bool SupplierHasProtocol(const std::string& supplier, const std::string& number) {
    std::string res;
    // Both the call and the returned text must be good, so a query that does not succeed gives the
    // same answer as a number that is not there.
    return common::ServerSqlFields("SELECT NDoc FROM DBSys.PrtDost WHERE NDost = :s AND NDoc = :n",
                                   {{"s", supplier}, {"n", number}}, "NDoc", res) &&
           !res.empty();
}

} // namespace supplier_protocol_debts

bool BuildSupplierProtocolDebts(int Year, int Month, const std::string& Supplier,
                                const std::string& Protocol) {
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        // A false result is reported as no data for the chosen criteria, while errors that arrive
        // as exceptions are shown with their own text below.
        if (!common::ConnectedServer().Create_Report2(Year, Month, Supplier, Protocol, true, true,
                                                      stream, size, idx, false, false)) {
            ui::ShowPlainMessage(
                "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
            return false;
        }
        if (!data::StreamToClientDataSet(stream, rows, size, 0, true) || !rows) {
            ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
            return false;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::ShowProgress("Създаване на справка Задължения към доставчици по протоколи", 5);
    auto f = ui::MakeForm<TFR_M2>();
    f->Year.SetCaption(std::to_string(Year));
    f->Mon.SetCaption(std::to_string(Month));
    f->SetRows(*rows);
    // The progress window is closed before the count is tested, so it is gone in both outcomes,
    // the message and the preview.
    ui::CloseProgress();
    // The count is taken from the form's own table after SetRows, not from the rows received, so
    // it tells whether the layout has something to print.
    if (f->Table1.RecordCount() == 0) {
        ui::ShowPlainMessage("Няма  данни");
        return false;
    }
    f->R833.Preview();
    return true;
}

void ReportSupplierProtocolDebts(const std::string& Title) {
    namespace sp = supplier_protocol_debts;
    // Today's year and month are the starting values offered in the first two steps.
    const auto today = core::DecodeDate(core::Date());
    int year = today.year, month = today.month;
    std::string supplier, protocol;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case sp::kYear:
            if (chain.Answer(reporting::AskYearStep(year, false), sp::kMonth))
                chain.Add("Година", std::to_string(year));
            break;
        case sp::kMonth:
            if (chain.Answer(reporting::AskMonthStep(month, false), sp::kSupplier))
                chain.Add("Месец", std::to_string(month));
            break;
        case sp::kSupplier: {
            const int r = reporting::AskContragentStep("Доставчик", supplier, false, "", false);
            supplier = core::Trim(supplier);
            if (chain.Answer(r, sp::kProtocol))
                chain.Add("Доставчик", supplier);
            break;
        }
        case sp::kProtocol: {
            const int r = reporting::AskDocumentNumberStep("PrtDost", "Протокол за покупка",
                                                           protocol, false, false, "", false);
            protocol = core::Trim(protocol);
            // The pair is checked when the step was answered with OK and both fields are filled.
            // Without a supplier the number passes as typed, and an empty protocol passes as no
            // restriction from this step. Leaving the step is not held up by a wrong number.
            if (r == reporting::kStepOk && !protocol.empty() && !supplier.empty() &&
                !supplier_protocol_debts::SupplierHasProtocol(supplier, protocol)) {
                ui::ShowPlainMessage("Несъществуващ номер протокол за избрания доставчик!");
                // The chain gets no answer here, so it does not move on, and protocol still holds
                // the rejected number when the step comes back.
                break; // the step again
            }
            if (chain.Answer(r, sp::kConfirm))
                chain.Add("Протокол - номер", protocol);
            break;
        }
        case sp::kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(false), -1)) {
                BuildSupplierProtocolDebts(year, month, supplier, protocol);
                // The chain is closed even if the build showed a message instead of a preview, so
                // another attempt starts from the first step.
                chain.Close();
            }
            break;
        default:
            break;
        }
    }
}

} // namespace trade
