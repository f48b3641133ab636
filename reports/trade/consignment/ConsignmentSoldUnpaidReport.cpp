// The consigned goods sold and not paid at a date.
#include "reports/trade/consignment/ConsignmentSoldUnpaidReport.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/consignment/TProdPoConsi.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace consignment_sold_unpaid {

// Asks for a date, a customer, a branch and an article one step at a time, then fetches the
// consigned goods sold and unpaid at that date and previews them. ReportConsignmentSoldUnpaid
// drives the steps through a ReportStepChain and keeps the answers in local strings, and after the
// confirmation it hands them to BuildConsignmentSoldUnpaid. That function can also be called
// directly with ready values. It takes the rows from the server as a stream, turns them into a
// memory table and fills the form TProdPoConsi.
enum Step { kDate, kCustomer, kBranch, kArticle, kConfirm };

} // namespace consignment_sold_unpaid

bool BuildConsignmentSoldUnpaid(const std::string& Customer, const std::string& Branch,
                                const std::string& Article, core::DateTime Date,
                                const std::string& Title) {
    // The server call and the caption share this one text, so the printed date is the one the rows
    // were asked for.
    const std::string dateText = core::DateToStr(Date);
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        if (!common::ConnectedServer().ShowConsiSales(dateText, Customer, Branch, Article, stream,
                                                      size))
            return false;
        // A load that reports success but leaves rows empty counts as a failure too, because the
        // loop and SetRows below dereference it.
        if (!data::StreamToClientDataSet(stream, rows, size, 0, true) || !rows) {
            ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
            return false;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    auto f = ui::MakeForm<TProdPoConsi>();
    f->SetCaption(Title);
    f->F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    f->PeriodL.SetCaption("към дата " + dateText);
    f->PreviewCaption = Title;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string cust = rows->FieldByName("Cust").AsString();
        // Passing CustomerNames[cust] creates the entry, so a customer with many rows is looked up
        // once, even when the lookup leaves the name empty.
        if (!f->CustomerNames.count(cust))
            common::KartNoToName("FBDATA", "KLIENTY", "Text_Text", cust, f->CustomerNames[cust],
                                 true);
    }
    f->SetRows(*rows);
    f->R833.Preview();
    return true;
}

void ReportConsignmentSoldUnpaid(const std::string& Title) {
    namespace cs = consignment_sold_unpaid;
    std::string dateText, customer, branch, article;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case cs::kDate: {
            // The step edits a copy, so dateText changes only after the typed text has parsed as a
            // date and the chain has accepted the answer.
            std::string typed = dateText;
            const int r = reporting::AskDateTextStep(typed, false, 0);
            // The test applies to an OK answer alone, so leaving the step with a half typed date
            // still reaches the chain.
            if (r == reporting::kStepOk && !reporting::FieldDate(typed))
                break; // not a date: the step again
            if (chain.Answer(r, cs::kCustomer)) {
                dateText = core::Trim(typed);
                chain.Add("Към дата", dateText);
            }
            break;
        }
        case cs::kCustomer: {
            const int r = reporting::AskContragentStep("Клиент", customer, false, "", false);
            customer = core::Trim(customer);
            if (chain.Answer(r, cs::kBranch))
                chain.Add("Клиент", customer);
            break;
        }
        case cs::kBranch: {
            const bool ok = reporting::AskBranch(branch);
            branch = core::Trim(branch);
            // AskBranch gives just yes or no, so a refusal is translated to kStepExit for the
            // chain; the article step does the same.
            if (chain.Answer(ok ? reporting::kStepOk : reporting::kStepExit, cs::kArticle))
                chain.Add("Клон", branch);
            break;
        }
        case cs::kArticle: {
            const bool ok = reporting::AskMaterial(article, "Материал/Стока");
            article = core::Trim(article);
            if (chain.Answer(ok ? reporting::kStepOk : reporting::kStepExit, cs::kConfirm))
                chain.Add("Материал/Стока", article);
            break;
        }
        case cs::kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(false), -1)) {
                // The date is kept as text between the steps and parsed again here, and nothing is
                // built if that gives no date.
                if (const auto date = reporting::FieldDate(dateText))
                    BuildConsignmentSoldUnpaid(customer, branch, article, *date, Title);
                // Closing the chain ends the loop whether or not a preview was shown.
                chain.Close();
            }
            break;
        default:
            break;
        }
    }
}

} // namespace trade
