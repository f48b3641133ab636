// The norms from the ledger, the group transfer and the additional-cost distribution from their
// menu rows.
#include "production/norms/LedgerNormRuns.h"

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "production/costs/CalcItemTurnovers.h"
#include "production/costs/ProductCostRuns.h"
#include "production/norms/TDopRazhFrm.h"
#include "production/reports/UsedServicesReport.h"
#include "reporting/AccountAsks.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"

namespace production {

namespace {

// Collects the answers for several month-based runs, calls the matching server procedure and
// reports its outcome in message boxes. The three runs that write norms or transfer balances open
// a summary window first, add a row to it for the accepted answers, and close it on every way out;
// the cost distribution asks only for year and month and shows a progress window instead. The
// balance transfer is driven as a numbered sequence of steps, so that an answer can be taken back
// together with its summary rows. RegisterLedgerNormRuns ties the runs to their feature names and
// must be called before the menu can reach them.
constexpr const char* kRunDone = "Обработката завърши успешно!";

void SayToRunUser(const std::string& text, ui::MsgDlgType type = ui::mtInformation) {
    ui::ShowMessageDialog(text, type, "PELVA '98", {ui::mbOK});
}

// Year and month under the summary window; false when a step was left.
bool AskRunMonth(int& year, int& month) {
    const auto& s = common::CurrentSession();
    // The session's year and month only seed the questions. The answers go to the caller's
    // variables, so a run for another month leaves the working period as it was.
    year = s.WorkYear;
    if (!reporting::AskYear(year))
        return false;
    reporting::ReportInfoAdd("Година", std::to_string(year));
    month = s.WorkMonth;
    if (!reporting::AskMonth(month))
        return false;
    reporting::ReportInfoAdd("Месец", std::to_string(month));
    return true;
}

// The summary rows of the analytic levels given; their count.
int AddLevelRows(const reporting::Analytics& an) {
    // The number shown is the level's position, not a running count: with levels "", "A", "" there
    // is one row, for level 2, and the result is 1. The transfer dialog relies on this count to
    // remove the same number of rows on a step back.
    int rows = 0;
    for (std::size_t i = 0; i < an.size(); ++i)
        if (!core::Trim(an[i]).empty()) {
            reporting::ReportInfoAdd("За Ан. ниво " + std::to_string(i + 1), core::Trim(an[i]));
            ++rows;
        }
    return rows;
}

struct NormValuesAnswers {
    int Year = 0, Month = 0, Item = 0;
    std::string Account;
    reporting::Analytics An;
};

bool AskNormValues(NormValuesAnswers& a) {
    if (!AskRunMonth(a.Year, a.Month))
        return false;
    int levels = 0;
    if (!reporting::AskAccountAnalytics("Попълнете сметка и код р-д гр.61: ", a.Account, a.An,
                                        levels))
        return false;
    a.Account = core::Trim(a.Account);
    reporting::ReportInfoAdd("Сметка", a.Account);
    AddLevelRows(a.An);
    std::string item;
    // Asks again until the code reads as a whole number, because the server call takes the item as
    // an integer. Leaving the question is the only other way out of the loop.
    for (;;) {
        if (!reporting::AskCatalogCode(item, "За статия за калкулация: ", "DBKart", "StatCalc",
                                       "ID", "Text", "Статия#80@Наименование#300", 999, 999, 999, 0,
                                       "", 0))
            return false;
        if (const auto n = core::TryStrToInt(core::Trim(item))) {
            a.Item = *n;
            break;
        }
    }
    reporting::ReportInfoAdd("Статия за калкулация: ", std::to_string(a.Item));
    return reporting::ConfirmReportCreation();
}

// The server's warnings: one a line, a line feed after a carriage return staying inside its
// warning.
std::vector<std::string> WarningsOf(const std::string& text) {
    // A line feed ends a warning unless the character before it is a carriage return, so
    // "A\r\nB\nC" gives two entries, "A\r\nB" and "C". Empty pieces are dropped, and the text
    // after the last line feed is added once the loop ends.
    std::vector<std::string> out;
    std::string cur;
    for (const char c : text) {
        if (c == '\n' && (cur.empty() || cur.back() != '\r')) {
            if (!cur.empty())
                out.push_back(cur);
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

// Shows the server's refusal, or the general one.
void SayRefusal(const std::string& msg) {
    SayToRunUser(msg.empty() ? std::string("Възникна грешка при обработка на данните!") : msg,
                 ui::mtError);
}

} // namespace

void AskGroupValuesIntoNorms(int kind) {
    reporting::ReportInfoOpen("Групиране на стойности за код р-д гр.61");
    NormValuesAnswers a;
    if (AskNormValues(a)) {
        std::string msg;
        // Only the first analytic level goes to the server, although the filled ones are all
        // listed in the summary. Any kind other than 2 is sent as 1.
        if (common::ConnectedServer().Prod_GroupValuesIntoNorms(
                a.Year, a.Month, a.Account, core::Trim(a.An[0]), a.Item, kind == 2 ? 2 : 1, msg))
            SayToRunUser(kRunDone);
        else
            SayRefusal(msg);
    }
    reporting::ReportInfoClose();
}

void AskTransferWipToNorms() {
    reporting::ReportInfoOpen("Прехвърляне на наличностите в незав. п-во в норми на разход");
    int year = 0, month = 0;
    std::string account, item;
    // The conditions run left to right, so leaving one question skips those after it and the
    // confirmation. The window is still closed at the end of the function.
    if (AskRunMonth(year, month) && AskAccountAndCalcItem(account, item, true) &&
        reporting::AskConfirmation("Старт на обработката")) {
        std::string warnings, msg;
        const auto n = core::TryStrToInt(item);
        // An item that is not a whole number stops the call from being made; msg is then still
        // empty and the user gets the general error text.
        if (n && common::ConnectedServer().Prod_TransferWipToNorms(year, month, account, *n,
                                                                   warnings, msg)) {
            // A successful run may still carry warnings; they are shown one by one ahead of the
            // closing message.
            for (const auto& w : WarningsOf(warnings))
                SayToRunUser(w, ui::mtWarning);
            SayToRunUser(kRunDone);
        } else {
            SayRefusal(msg);
        }
    }
    reporting::ReportInfoClose();
}

namespace {

// One instance lives through the whole dialog, so a step reached again starts from the answer
// given before. Kind stays within 1 to 3, Limit is kept as typed, and KorSm is filled after the
// numbered steps are over.
struct TransferAnswers {
    int Year = 0, Month = 0, Kind = 1;
    std::string Limit, Account, KorSm;
    reporting::Analytics An;
};

// Indexed by Kind - 1, so the order must follow the options of the radio step.
const char* const kKindTexts[] = {"-Дт/Дт", "-Kт/Kт", "Дт/Kт"};

// One step of the transfer dialog: the modal result, the summary rows it added in `rows`.
int AskTransferStep(int step, TransferAnswers& a, int& rows) {
    // Reset first, so a step that is left or goes back reports no rows; a count above zero is set
    // only next to the rows really added.
    rows = 0;
    switch (step) {
    case 0: {
        const int r = reporting::AskYearStep(a.Year, false);
        if (r == reporting::kStepOk) {
            reporting::ReportInfoAdd("Година", std::to_string(a.Year));
            rows = 1;
        }
        return r;
    }
    case 1: {
        const int r = reporting::AskMonthStep(a.Month, true);
        if (r == reporting::kStepOk) {
            reporting::ReportInfoAdd("Месец", std::to_string(a.Month));
            rows = 1;
        }
        return r;
    }
    case 2: {
        const int r = reporting::AskRadioChoiceStep("Вид на корекцията:", "-Дт/Дт", "-Kт/Kт",
                                                    "Дт/Кт", a.Kind, true, "");
        if (r == reporting::kStepOk) {
            // Brings an answer outside the three options back to 1 before it is used as an index
            // into kKindTexts.
            if (a.Kind < 1 || a.Kind > 3)
                a.Kind = 1;
            reporting::ReportInfoAdd("Вид", kKindTexts[a.Kind - 1]);
            rows = 1;
        }
        return r;
    }
    case 3: {
        // The amount is asked for kind 3 alone. For the others the step passes at once with no
        // rows and clears Limit, so an amount of 50 typed under kind 3 does not survive going back
        // and choosing kind 1.
        if (a.Kind != 3) {
            a.Limit.clear();
            return reporting::kStepOk;
        }
        for (;;) {
            const int r = reporting::AskDocumentNumberStep("", "Филтър за сума ( 0 - без филтър )",
                                                           a.Limit, false, true, " Сума <=", false);
            if (r != reporting::kStepOk)
                return r;
            const double v = core::ParseAmount(core::Trim(a.Limit));
            // Both the text and its value are tested: "-5" is refused with a message and asked
            // again, while 0 is accepted and, as the prompt says, means no filter.
            if (common::IsValidFloatText(core::Trim(a.Limit)) && v >= 0)
                break;
            SayToRunUser("Невалидна сума!", ui::mtWarning);
        }
        reporting::ReportInfoAdd("Суми ", a.Limit);
        rows = 1;
        return reporting::kStepOk;
    }
    default: {
        int levels = 0;
        // A blank account is asked again without a message. With an account and two filled levels
        // rows becomes 3, which is what a later step back has to remove.
        for (;;) {
            const int r = reporting::AskAccountAnalyticsStep("Салда от сметка: ", a.Account, a.An,
                                                             levels, true, core::DateTime{});
            if (r != reporting::kStepOk)
                return r;
            a.Account = core::Trim(a.Account);
            if (!a.Account.empty())
                break;
        }
        reporting::ReportInfoAdd("Сметка", a.Account);
        rows = 1 + AddLevelRows(a.An);
        return reporting::kStepOk;
    }
    }
}

// Must equal the number of branches in AskTransferStep, where the default branch is step 4. It
// also sizes the vector of row counts.
constexpr int kTransferSteps = 5;

} // namespace

void AskGroupBalanceTransfer() {
    reporting::ReportInfoOpen("Групово прехвърляне на данни");
    TransferAnswers a;
    const auto& s = common::CurrentSession();
    a.Year = s.WorkYear;
    a.Month = s.WorkMonth;
    // Holds, for each step, how many summary rows it has put in the window at present.
    std::vector<int> added(kTransferSteps, 0);
    int step = 0;
    while (step < kTransferSteps) {
        const int r = AskTransferStep(step, a, added[static_cast<std::size_t>(step)]);
        if (r == reporting::kStepOk) {
            ++step;
            continue;
        }
        // Anything but OK or back ends the whole dialog without calling the server.
        if (r != reporting::kStepBack) {
            reporting::ReportInfoClose();
            return;
        }
        // Back past the steps that asked nothing (the amount of kinds 1 and 2).
        do {
            // From step 4 with kind 1 this goes to 3 and on to 2, since step 3 would pass by
            // itself and bring the user straight back to 4. With kind 3 it stops at 3.
            --step;
        } while (step > 0 && step == 3 && a.Kind != 3);
        // Back on the first step gives -1, which is returned to 0; that step has just reported no
        // rows, so nothing is removed.
        if (step < 0)
            step = 0;
        // Removes the rows of the step about to be asked again, which would otherwise appear
        // twice. They are the last in the window, because the step just left added none.
        reporting::ReportInfoRemoveRows(added[static_cast<std::size_t>(step)]);
        added[static_cast<std::size_t>(step)] = 0;
    }
    // Asked outside the numbered steps, so there is no way back from here: declining closes the
    // window and drops the answers.
    if (!reporting::AskAccount("Към (кореспонираша сметка)", a.KorSm)) {
        reporting::ReportInfoClose();
        return;
    }
    a.KorSm = core::Trim(a.KorSm);
    reporting::ReportInfoAdd("Кор. сметка", a.KorSm);
    if (reporting::ConfirmReportCreation()) {
        // Kinds 1 and 2 always send "0".
        const std::string limit = core::FloatToStr(core::ParseAmount(core::Trim(a.Limit)));
        // Levels go as five separate arguments, so An must hold at least five entries, blank ones
        // included.
        if (common::ConnectedServer().GPOPrehv(a.Year, a.Month, a.Account, a.An[0], a.An[1],
                                               a.An[2], a.An[3], a.An[4], a.KorSm, a.Kind, limit))
            SayToRunUser(std::string(kRunDone) + "\n\rДанните са в масива за мес. осч. под № 159");
        else
            SayToRunUser("Възникна грешка при обработка на данните!", ui::mtError);
    }
    reporting::ReportInfoClose();
}

void RunAdditionalCostDistribution() {
    const auto& s = common::CurrentSession();
    int year = s.WorkYear, month = s.WorkMonth;
    if (!reporting::AskYear(year) || !reporting::AskMonth(month))
        return;
    ui::ShowProgress("Подготовка на данните ...", 4);
    ui::StepProgress(4, 1);
    std::int32_t err = 0;
    std::string warnings, msg;
    const bool done =
        common::ConnectedServer().Prod_DistributeAdditionalCosts(year, month, err, warnings, msg);
    // Closed before the message boxes, so that the progress window does not stay up while they
    // wait for an answer.
    ui::CloseProgress();
    // Shown whether or not the run succeeded, and before its result.
    for (const auto& w : WarningsOf(warnings))
        SayToRunUser(w, ui::mtError);
    // The error code is looked at only when the run failed. Code 100 gives an information box,
    // with a default text about a missing setting; 200 puts the general error first and the
    // server's text on the next line.
    if (done)
        SayToRunUser(kRunDone);
    else if (err == 100)
        SayToRunUser(msg.empty() ? std::string("Липсва настройка за обработката!") : msg);
    else if (err == 200)
        SayToRunUser("Грешка при обработване на данните!" +
                         (msg.empty() ? std::string() : "\r\n" + msg),
                     ui::mtError);
    else if (!msg.empty())
        SayToRunUser(msg, ui::mtError);
}

void RegisterLedgerNormRuns() {
    features::RegisterFeatureProcedure("GroupExpenseCode61Values", [](features::FeatureCall& c) {
        // The menu row's first argument picks the kind; a missing or non-numeric one counts as 1.
        AskGroupValuesIntoNorms(core::TryStrToInt(features::TextArg(c, 0)).value_or(1));
    });
    features::RegisterFeatureProcedure("TransferWipToNorms",
                                       [](features::FeatureCall&) { AskTransferWipToNorms(); });
    features::RegisterFeatureProcedure("RunGroupDataTransfer",
                                       [](features::FeatureCall&) { AskGroupBalanceTransfer(); });
    features::RegisterFeatureProcedure(
        "RunNormsForMonth", [](features::FeatureCall&) { RunAdditionalCostDistribution(); });
    features::RegisterFeatureProcedure("RunUsedServicesReport", [](features::FeatureCall& c) {
        RunUsedServicesReport(features::TextArg(c, 0));
    });
    features::RegisterFeatureProcedure("BuildCalcItemTurnovers", [](features::FeatureCall& c) {
        BuildCalcItemTurnovers(features::TextArg(c, 0));
    });
    // The settings window of the cost distribution has no registration of its own elsewhere here,
    // so dropping this call would leave it out of the features.
    RegisterAdditionalCostSettingsWindow();
}

} // namespace production
