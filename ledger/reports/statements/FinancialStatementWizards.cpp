// The statements' wizards.
#include "ledger/reports/statements/FinancialStatementWizards.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "ledger/reports/ReportParameters.h"
#include "ledger/reports/statements/AnnexReports.h"
#include "ledger/reports/statements/FinancialStatementPreviews.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"

namespace ledger {

using reporting::kStepBack;
using reporting::kStepOk;

namespace {

// One setting of a list: its name, its table and its language.
struct StatementSetting {
    std::string Name, Table, Lang;
};

// An empty list stands both for no settings and for a refused or failed query. AskStatementParams
// then leaves out the list step, so the wizard still runs, with Setting at -1. The columns are
// read by name, so every query passed in must deliver NastrName, TbName and Lang. The order of the
// rows counts too, because RunBalanceSheet hands the item's position on to the preview.
std::vector<StatementSetting> ReadSettings(const std::string& sql) {
    std::vector<StatementSetting> out;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, {}, 1, rows) || !rows)
        return out;
    rows->Open();
    for (rows->First(); !rows->Eof(); rows->Next())
        out.push_back({rows->FieldByName("NastrName").AsString(),
                       core::Trim(rows->FieldByName("TbName").AsString()),
                       core::Trim(rows->FieldByName("Lang").AsString())});
    return out;
}

// The parameters the steps collect.
struct StatementParams {
    int Year = DefaultReportYear();
    int Month = DefaultReportMonth();
    // Stays "*" when the branch step is not asked, which happens when branch expressions are off
    // or the unit's step takes its place.
    std::string Branch = "*";
    std::string Unit;
    int Units = 1; // 1 thousands of leva, 2 leva
    int Language = 1;
    int Setting = -1; // the chosen item, -1 when the list is empty
};

// Runs the steps: each gives the step's result; Back goes to the step before and removes the
// summary rows that step added. True when the last step ended with "ОК".
bool RunSteps(const std::vector<std::function<int(int& rows)>>& steps) {
    // Summary rows per step, so that Back can take away exactly what the step it returns to had
    // added. Example: year and month each added 1; Back on the third step makes i 1, removes the
    // month's row and asks the month again, while the year's row stays.
    std::vector<int> added(steps.size(), 0);
    std::size_t i = 0;
    while (i < steps.size()) {
        int rows = 0;
        const int r = steps[i](rows);
        if (r == kStepOk) {
            added[i] = rows;
            ++i;
        } else if (r == kStepBack && i > 0) {
            --i;
            // The rows removed belong to the step being returned to, not to the one just left,
            // which reports rows only when it ends with OK. The summary must therefore grow in the
            // order of the steps.
            reporting::ReportInfoRemoveRows(added[i]);
            added[i] = 0;
        } else {
            // Rows already added stay in the summary here; the Run functions close the whole
            // summary afterwards, cancelled or not.
            return false;
        }
    }
    return true;
}

// withLanguage: the language step is asked (the cash flow has none); withUnit: the unit's step
// takes the place of the branch's; withUnits: the annexes' step of leva or thousands, which ends
// the steps without a confirmation.
bool AskStatementParams(const std::vector<StatementSetting>& settings, int preselected,
                        StatementParams& p, bool withLanguage = true, bool withUnit = false,
                        bool withUnits = false) {
    // The steps capture the parameters of this function by reference. That holds because RunSteps
    // finishes before the function returns, so the list must not be stored or run later.
    std::vector<std::function<int(int&)>> steps;
    steps.push_back([&](int& rows) {
        const int r = reporting::AskYearStep(p.Year, false);
        if (r == kStepOk) {
            reporting::ReportInfoAdd("Година", std::to_string(p.Year));
            rows = 1;
        }
        return r;
    });
    steps.push_back([&](int& rows) {
        const int r = reporting::AskMonthStep(p.Month, true);
        if (r == kStepOk) {
            reporting::ReportInfoAdd("Месец", std::to_string(p.Month));
            rows = 1;
        }
        return r;
    });
    if (withUnit)
        steps.push_back([&](int& rows) {
            std::string code;
            const int r =
                reporting::AskCatalogCodeExStep(code, "Въведете Звено: ", "DBKart", "Zvena", "Id",
                                                "Text_Text", "", false, "", "", 999, 999, 999);
            // Whatever is not a confirmed, non-blank code becomes an exit, Back included, so
            // p.Unit is never blank when the steps succeed.
            if (r != kStepOk || core::Trim(code).empty())
                return reporting::kStepExit;
            p.Unit = core::Trim(code);
            reporting::ReportInfoAdd("Звено:", p.Unit);
            rows = 1;
            return r;
        });
    else if (common::IsBranchExprOn())
        steps.push_back([&](int& rows) {
            std::string code;
            const int r =
                reporting::AskCatalogCodeExStep(code, "Въведете Клон: ", "FBDATA", "F_Struct", "Id",
                                                "text_text", "", false, "", "", 999, 999, 999);
            // The same rule as for the unit: only a confirmed, non-blank code goes on, and
            // p.Branch keeps its "*" otherwise.
            if (r != kStepOk || core::Trim(code).empty())
                return reporting::kStepExit;
            p.Branch = core::Trim(code);
            reporting::ReportInfoAdd("Клон:", p.Branch);
            rows = 1;
            return r;
        });
    if (withLanguage)
        steps.push_back([&](int&) {
            // Reset on each entry, so coming back to this step opens it on the first language and
            // not on the earlier answer. The step adds no summary row and leaves rows at 0.
            p.Language = 1;
            return reporting::AskRadioChoiceStep("Изберете език ", "Български", "English",
                                                 "Алтернативен ", p.Language, true, "");
        });
    if (!settings.empty())
        steps.push_back([&](int&) {
            std::vector<std::string> names;
            for (const auto& s : settings)
                names.push_back(s.Name);
            // The list counts from 1; the preselected item from 0.
            int choice = preselected >= 0 && preselected < static_cast<int>(names.size())
                             ? preselected + 1
                             : 1;
            const int r =
                reporting::AskListChoiceStep("Избор на настройка", names, choice, true, 260, 320);
            // Back to counting from 0, as the callers use it to index the settings.
            p.Setting = choice - 1;
            return r;
        });
    if (withUnits)
        steps.push_back([&](int&) {
            // The dialog's preset counts from 0: it opens on "хиляди лв."; the answer is 1 or 2.
            p.Units = 0;
            const int r =
                reporting::AskTwoOptionsStep("Вид справка", "хиляди лв.", "лева", p.Units, true);
            // Everything except 2 becomes 1, so the preset 0 cannot reach PreviewAnnex as a unit,
            // even if the dialog leaves it unchanged.
            if (p.Units != 2)
                p.Units = 1;
            return r;
        });
    else
        steps.push_back([&](int&) { return reporting::ConfirmReportCreationStep(true); });
    return RunSteps(steps);
}

} // namespace

void RunBalanceSheet(bool NewLayout, const std::string& Option) {
    reporting::ReportInfoOpen("БАЛАНС");
    const auto settings =
        ReadSettings("SELECT NastrName, TbName, Lang FROM DBSys.BalNastr ORDER BY rowid");
    // Text without a leading number gives 0, which selects the first setting.
    const int preselected = std::atoi(common::GetNastr(4, 802, 827, 10).c_str());
    StatementParams p;
    if (AskStatementParams(settings, preselected, p)) {
        const bool chosen = p.Setting >= 0 && p.Setting < static_cast<int>(settings.size());
        // The preview counts settings from 1: the third item has Setting 2 and index 3. With no
        // settings the index is -1 and the language empty.
        const int index = chosen ? p.Setting + 1 : -1;
        std::string lang = chosen ? settings[static_cast<std::size_t>(p.Setting)].Lang : "";
        // The option wins over the language of the chosen setting, in both layouts.
        if (core::SameText(Option, "eng"))
            lang = "eng";
        if (NewLayout)
            PreviewBalanceSheet(p.Year, p.Month, p.Branch, index, p.Language, lang);
        else
            PreviewOlderBalanceSheet(p.Year, p.Month, p.Branch, lang);
    }
    reporting::ReportInfoClose();
}

void RunIncomeStatement() {
    const std::string title = "OTЧЕТ ЗА ПРИХОДИТЕ И РАЗХОДИТЕ";
    reporting::ReportInfoOpen(title);
    // The alias gives the column the name ReadSettings looks up.
    const auto settings = ReadSettings(
        "SELECT NastrName, TBName AS TbName, Lang FROM DBSys.OPR_Nastr ORDER BY rowid");
    StatementParams p;
    // There is no stored preselection here, so the list opens on its first item. The preview
    // receives the setting's table name, or an empty one when nothing could be chosen.
    if (AskStatementParams(settings, 0, p)) {
        const bool chosen = p.Setting >= 0 && p.Setting < static_cast<int>(settings.size());
        PreviewIncomeStatement(p.Year, p.Month, p.Branch, 0, p.Language,
                               chosen ? settings[static_cast<std::size_t>(p.Setting)].Table : "");
    }
    reporting::ReportInfoClose();
}

void RunCashFlowStatement(int Kind) {
    reporting::ReportInfoOpen("OTЧЕТ ЗА ПАРИЧНИЯ ПОТОК");
    StatementParams p;
    // No settings and no language step: the questions are year, month, the branch where it
    // applies, and the confirmation.
    if (AskStatementParams({}, 0, p, false))
        PreviewCashFlowStatement(p.Year, p.Month, p.Branch, Kind);
    reporting::ReportInfoClose();
}

void RunUnitResults(int Kind) {
    reporting::ReportInfoOpen(std::string("Справка за икономическите резултати за звено ") +
                              (Kind == 832 ? "за годината" : "за месеца"));
    StatementParams p;
    // Any Kind other than 832 is treated as 831, in the heading above as well as here.
    if (AskStatementParams({}, 0, p, false, true))
        PreviewUnitResults(p.Year, p.Month, p.Unit, Kind == 832 ? 832 : 831);
    reporting::ReportInfoClose();
}

void RunAnnexReport(int Kind) {
    const std::string title = AnnexTitle(Kind);
    // An empty title marks a Kind without an annex. Returning before the summary is opened keeps
    // ReportInfoOpen and ReportInfoClose paired.
    if (title.empty())
        return;
    reporting::ReportInfoOpen(title);
    StatementParams p;
    if (AskStatementParams({}, 0, p, true, false, true))
        PreviewAnnex(Kind, p.Year, p.Month, p.Language, p.Branch, p.Units);
    reporting::ReportInfoClose();
}

} // namespace ledger
