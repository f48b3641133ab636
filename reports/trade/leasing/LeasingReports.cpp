// The leasing reports: their steps under the summary window, the server's rows and the preview
// of the server's template.
#include "reports/trade/leasing/LeasingReports.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreviewFR_form.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace leasing_reports {

// Runs two leasing reports along the same path: a chain of question steps, a server call, a copy
// of the rows into the preview form, and the server's template shown over them. These values are
// the steps that each report's loop switches on, with the confirmation as the default case.
// Nothing is fetched unless the confirmation sets build, and a null from LeasingRows ends the
// report quietly because the user has already been told.
enum LeasingStep { kLeasePeriod, kLeaseYear, kLeaseMonth, kLeaseConfirm };

// The confirmation that ends a chain: true when the report is to be built.
bool ConfirmLeasing(reporting::ReportStepChain& chain) {
    // A false answer leaves build false in the caller, whose loop goes on until the chain is done.
    if (!chain.Answer(reporting::ConfirmReportCreationStep(true), -1))
        return false;
    chain.Close();
    return true;
}

void NoLeasingData() {
    ui::ShowMessageDialog("Няма  данни", ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// The server's rows, or null after "Няма  данни" (a false answer or a stream that does not load).
template <class Call> std::unique_ptr<data::MemTable> LeasingRows(Call call) {
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        if (call(stream, size) && data::StreamToMemTable(stream, rows, size, true) && rows)
            return rows;
    } catch (const std::exception&) {
        rows.reset();
    }
    NoLeasingData();
    return nullptr;
}

// Values are copied by position, which holds because the structure has just been taken from the
// same table. The cursor of `from` is left at the end.
void CopyLeasingRows(data::MemTable& target, data::MemTable& from) {
    target.CopyStructure(from);
    target.CreateDataSet();
    for (from.First(); !from.Eof(); from.Next()) {
        target.Append();
        for (int i = 0; i < from.FieldCount(); ++i)
            target.Fields(i).SetValue(from.Fields(i).AsValue());
        target.Post();
    }
    target.First();
}

} // namespace leasing_reports

void ReportLeasingDueDates(const std::string& MenuCaption) {
    namespace lr = leasing_reports;
    // Both ends of the period start as today without the time of day.
    core::DateTime from = core::DateOf(core::Now()), to = from;
    bool build = false;
    {
        reporting::ReportStepChain chain(MenuCaption);
        while (!chain.Done()) {
            switch (chain.Current()) {
            case lr::kLeasePeriod:
                // The summary lines are added only once the step is answered, so they show the
                // dates just chosen.
                if (chain.Answer(reporting::AskPeriodStep(from, to, false, false, ""),
                                 lr::kLeaseConfirm)) {
                    chain.Add("От", core::DateToStr(from));
                    chain.Add("До", core::DateToStr(to));
                }
                break;
            default:
                build = lr::ConfirmLeasing(chain);
                break;
            }
        }
    }
    if (!build)
        return;
    // The lambda holds references to the locals, which is fine because LeasingRows calls it before
    // returning.
    auto rows = lr::LeasingRows([&](std::unique_ptr<data::Stream>& stream, std::int64_t& size) {
        std::int64_t idx = 0;
        return common::ConnectedServer().DogovoriLizing_Period(
            core::DateToStr(from), core::DateToStr(to), stream, size, idx);
    });
    if (!rows)
        return;
    auto w = ui::MakeForm<reporting::TPreviewFR_form>();
    lr::CopyLeasingRows(w->Table1, *rows);
    // Due dates print in order of date, then customer, then ID; First is needed again because the
    // index changes which row comes first.
    w->Table1.SetIndexFieldNames("DataP;Cust;ID");
    w->Table1.First();
    // ShowReport runs only if Inicial succeeds, and a failure of either skips the window.
    if (!w->Inicial(3, 700, 7001, "Падежи за период", "1", 3, 0, "0", "0") || !w->ShowReport())
        return;
    w->ShowModal();
}

void ReportLeasesGranted(const std::string& MenuCaption, int Kod) {
    namespace lr = leasing_reports;
    // The session's working year and month are the starting answers, not today's date.
    int year = common::CurrentSession().WorkYear, month = common::CurrentSession().WorkMonth;
    bool build = false;
    {
        reporting::ReportStepChain chain(MenuCaption);
        while (!chain.Done()) {
            switch (chain.Current()) {
            // This chain's opening step asks for a year instead of a period, under the same step
            // value.
            case lr::kLeasePeriod:
                if (chain.Answer(reporting::AskYearStep(year, false), lr::kLeaseMonth))
                    chain.Add("Година", std::to_string(year));
                break;
            case lr::kLeaseMonth:
                if (chain.Answer(reporting::AskMonthStep(month, true), lr::kLeaseConfirm))
                    chain.Add("Месец", std::to_string(month));
                break;
            default:
                build = lr::ConfirmLeasing(chain);
                break;
            }
        }
    }
    if (!build)
        return;
    auto rows = lr::LeasingRows([&](std::unique_ptr<data::Stream>& stream, std::int64_t& size) {
        return common::ConnectedServer().Zadyljeniq_Lizing(year, month, Kod, stream, size, 0);
    });
    if (!rows)
        return;
    auto w = ui::MakeForm<reporting::TPreviewFR_form>();
    lr::CopyLeasingRows(w->MemTable1, *rows);
    // The form's data source must point at its own copy of the rows, since `rows` is local to this
    // function.
    w->DataSource1 = &w->MemTable1;
    // One template for both kinds: 7002's, told the kind by Kod.
    if (!w->Inicial(3, 700, 7002, "Предоставени Лизинги", "1", 3, 0, "0", "0"))
        return;
    // The variables are set between Inicial and ShowReport, so they are in place when the report
    // is built. Each number goes in single quotes, as quoted text: month 5 is passed as '5'.
    w->SetVariable("Godina", "'" + std::to_string(year) + "'");
    w->SetVariable("Mesec", "'" + std::to_string(month) + "'");
    w->SetVariable("Kod", "'" + std::to_string(Kod) + "'");
    if (!w->ShowReport())
        return;
    w->ShowModal();
}

} // namespace trade
