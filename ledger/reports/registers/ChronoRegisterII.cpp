// The chronological register II: the questions under the summary window, the month's lines and
// balances written to the session's work tables, and the layout over them.
#include "ledger/reports/registers/ChronoRegisterII.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "ledger/reports/registers/ChronoRegisterReports.h"
#include "ledger/reports/registers/TF3_308_857.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"

namespace ledger {

namespace {

// The month's balances as one row of RHOShort.
void WriteRhoShort(const ChronoTotals& t) {
    // The rows are built in memory first and then copied to the work session; the quantity totals
    // of ChronoTotals are not part of this table.
    data::MemTable shortRows;
    for (const char* f : {"SNPerDt", "SNPerKt", "ObPerDt", "ObPerKt", "SEPerDt", "SEPerKt"})
        shortRows.AddFieldDef(f, data::FieldType::Float);
    shortRows.CreateDataSet();
    // Values go in by position, so their order must follow the field list above: opening debit and
    // credit, turnovers, closing debit and credit.
    shortRows.AppendRecord({t.SNperDt, t.SNperKt, t.ObperDt, t.ObperKt, t.SEperDt, t.SEperKt});
    std::unique_ptr<data::Table> work;
    data::CreateTableFromClientDataSet(common::WorkSession(), work, "RHOShort", shortRows, false,
                                       "", true, false);
}

} // namespace

// A question is asked only after the one before it was answered. Leaving one falls out of the
// nested ifs to ReportInfoClose, so the summary window opened here is closed on that road too.
// Accepted answers are added to the window as they come.
void AskChronologicalRegister(const std::string& Caption) {
    reporting::ReportInfoOpen(Caption);
    int year = common::CurrentSession().WorkYear, month = 1;
    std::string account;
    ChronoAnalytics an;
    bool byEntryDate = false;
    if (reporting::AskYear(year)) {
        reporting::ReportInfoAdd("Година", std::to_string(year));
        if (reporting::AskMonth(month)) {
            reporting::ReportInfoAdd("Месец", std::to_string(month));
            if (AskRegisterAccount(account, an)) {
                reporting::ReportInfoAdd("Сметка", account);
                if (reporting::AskDateGrouping(byEntryDate)) {
                    reporting::ReportInfoAdd("Дата ",
                                             byEntryDate ? "Дата на въвеждане" : "Счетоводна дата");
                    if (reporting::ConfirmReportCreation())
                        BuildChronologicalRegister(Caption, year, month, byEntryDate, account, an);
                }
            }
        }
    }
    reporting::ReportInfoClose();
}

bool BuildChronologicalRegister(const std::string& Caption, int Year, int Month, bool ByEntryDate,
                                const std::string& Account, const ChronoAnalytics& An) {
    // Pos gives 0 for a caption without a dot, and then the whole caption goes into the progress
    // title; otherwise just the text behind the dot does.
    const int dot = core::Pos(".", Caption);
    ui::ShowProgress(
        "Създаване на справка - " + (dot > 0 ? core::CopyFrom(Caption, dot + 1) : Caption), 5);
    std::vector<ChronoLine> lines;
    ChronoTotals totals;
    // Both reads run before the form is made. When either throws, the progress window is closed
    // before the message is shown, and the work tables are not touched.
    try {
        lines = ChronoRegisterLines(Year, Month, Account, An, ByEntryDate);
        ui::StepProgress(5, 1);
        const core::DateTime start = core::EncodeDate(Year, Month, 1);
        const core::DateTime end = core::EncodeDate(Year, Month, core::DaysInMonth(Year, Month));
        totals = ChronoRegisterTotals(Account, An, start, end);
        ui::StepProgress(5, 1);
    } catch (const std::exception& e) {
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    auto f = ui::MakeForm<TF3_308_857>();
    f->Year.SetCaption(std::to_string(Year));
    f->Mon.SetCaption(std::to_string(Month));
    f->AccZ.SetCaption(Account);
    f->AccT.SetCaption(ChronoAccountName(Account));
    const auto levels = ChronoLevelTexts(Account, An);
    for (std::size_t i = 0; i < levels.size(); ++i)
        f->An[i]->SetCaption(levels[i]);
    f->SetDateKind(ByEntryDate);
    f->SetRows(lines, totals);
    ui::StepProgress(5, 1);
    // RHO and RHOShort stay the session's work tables of the register.
    std::unique_ptr<data::Table> work;
    // The form's RHO gets its rows from SetRows, so the copy must come after it. It also comes
    // before the test for an empty month, so both work tables are made anew even then and do not
    // keep an earlier run's rows.
    data::CreateTableFromClientDataSet(common::WorkSession(), work, "RHO", f->RHO, false, "", true,
                                       false);
    WriteRhoShort(totals);
    ui::CloseProgress();
    if (lines.empty()) {
        ShowNoMonthData(Year, Month);
        return false;
    }
    // Back to the first row, so the preview does not depend on where the copy left the cursor.
    f->RHO.First();
    f->R833.Preview();
    return true;
}

} // namespace ledger
