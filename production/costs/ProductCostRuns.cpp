// The workstation's side of the cost-price calculation and of the standard times as norms.
#include "production/costs/ProductCostRuns.h"

#include <string>

#include "common/ClientSession.h"
#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "documents/DocumentRegister.h"
#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"

namespace production {

// Runs the production cost jobs from the workstation: it asks for the parameters, has stored data
// confirmed before it is replaced, calls the server and reports the answer. The Ask functions
// return false as soon as a step is left, and most of them echo the answers into the summary
// window that the public run has opened. CalculateCosts and BuildMonthlyCorrections serve the
// local run by month, while RunCostCalculation serves the run by account under a CostRunFrame that
// changes the session for its duration. The server's result codes are turned into messages here.
bool AskAccountAndCalcItem(std::string& account, std::string& item, bool untilGiven) {
    // The answer is trimmed before the test, so blanks count as empty. Without untilGiven the loop
    // makes one pass and an empty account is accepted.
    do {
        if (!reporting::AskCatalogCode(account, "Сметка за производство:", "DBProd", "SmOsnPro",
                                       "Smetka", "Text1", "Сметка#80@Наименование#300", 999, 999,
                                       999, 0, "", 0))
            return false;
        account = core::Trim(account);
    } while (untilGiven && account.empty());
    reporting::ReportInfoAdd("Сметка за производство: ", account);
    // Only the items of the chosen account: a norm of another account's item is never read.
    do {
        if (!reporting::AskCatalogCode(item, "Статия за калкулация: ", "DBProd", "SmStatCalc",
                                       "Stat_ID", "Text", "Статия#80@Наименование#300", 999, 999,
                                       999, 0, "Smetka=" + data::FilterLiteral(account), 0))
            return false;
        item = core::Trim(item);
    } while (untilGiven && item.empty());
    reporting::ReportInfoAdd("Статия за калкулация: ", item);
    return true;
}

namespace {

constexpr const char* kCostTitle = "Изчисляване на себестойността на изделията";
constexpr const char* kNormsTitle = "Прехвърляне на нормовремената в норми на разход";
constexpr const char* kReplaceMonth = "Има информация за този месец в масива за себестойност, "
                                      "Сигурни ли сте, че желаете да продължите обработката?";

void SayToCostUser(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// The calculation of the month, the stored month replaced only after the question. False when
// it ended without storing.
bool CalculateCosts(int year, int month) {
    auto& server = common::ConnectedServer();
    std::string msg;
    // The false flag means "do not replace": the server answers 1 when the month is already
    // stored, and the call is repeated with true once the user agrees. 0 means stored; other
    // values are failures, explained in msg when it has text.
    int result = server.Prod_CalcCosts(year, month, false, msg);
    if (result == 1) {
        // The progress window gives way to the question and is opened again at the same step after
        // a yes, because the caller goes on with step 2 in it.
        ui::CloseProgress();
        if (ui::AskYesNo(kReplaceMonth) != ui::mrYes)
            return false;
        ui::ShowProgress("Извършва се изчисляване на себестойността. ИЗЧАКАЙТЕ ", 3);
        ui::StepProgress(3, 1);
        result = server.Prod_CalcCosts(year, month, true, msg);
    }
    if (result == 0)
        return true;
    // The caller returns at once on false, so the progress window has to be closed here, before
    // the message.
    ui::CloseProgress();
    if (!msg.empty())
        SayToCostUser(msg);
    return false;
}

// Information 1333 of the month from the calculated costs, after the question when the month
// has earlier rows.
void BuildMonthlyCorrections(int year, int month) {
    // A refusal leaves the month's earlier rows as they are; the costs just calculated stay
    // stored.
    if (!documents::AskMonthPostingReplacement(year, month, "1333"))
        return;
    std::string msg;
    if (!common::ConnectedServer().Prod_BuildMonthlyPostingData(year, month, msg) && !msg.empty())
        SayToCostUser(msg);
}

// False when a step was left.
bool AskCostMonth(int& year, int& month) {
    // The session gives the starting values; the answers go to the caller's variables and the
    // session is not changed.
    const auto& s = common::CurrentSession();
    year = s.WorkYear;
    if (!reporting::AskYear(year))
        return false;
    reporting::ReportInfoAdd("Година", std::to_string(year));
    month = s.WorkMonth;
    if (!reporting::AskMonth(month))
        return false;
    reporting::ReportInfoAdd("Месец", std::to_string(month));
    return reporting::AskConfirmation("Старт на обработката");
}

constexpr const char* kDone = "Обработката завърши успешно!";
constexpr const char* kCostProgress = "Извършва се изчисляване на себестойността. ИЗЧАКАЙТЕ ";
// The length of the progress scale for feature 368, not a count of calls: the run shows positions
// 1, 2 and 7.
constexpr int kChainSteps = 7;

// Same box as SayToCostUser, but with the error type instead of the warning type.
void SayCostError(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, "PELVA '98", {ui::mbOK});
}

// A production account of SmOsnPro under its caption; false when the step was left or empty.
bool AskProductionAccount(std::string& account, const std::string& caption,
                          const std::string& summary) {
    // Asked once, unlike in AskAccountAndCalcItem: an empty account ends the run just as leaving
    // the question does.
    if (!reporting::AskCatalogCode(account, caption, "DBProd", "SmOsnPro", "Smetka", "Text1",
                                   "Сметка#80@Наименование#300", 999, 999, 999, 0, "", 0))
        return false;
    account = core::Trim(account);
    if (account.empty())
        return false;
    reporting::ReportInfoAdd(summary, account);
    return true;
}

// NextAccount is filled for feature 368 and stays empty for the others.
struct CostRunAnswers {
    std::string Account, NextAccount;
    int Year = 0, Month = 0;
};

bool AskCostRun(int feature, CostRunAnswers& a) {
    const auto& s = common::CurrentSession();
    if (!AskProductionAccount(a.Account, "Сметка за производство:", "Сметка за производство:"))
        return false;
    a.Year = s.WorkYear;
    if (!reporting::AskYear(a.Year))
        return false;
    reporting::ReportInfoAdd("Година", std::to_string(a.Year));
    a.Month = s.WorkMonth;
    if (!reporting::AskMonth(a.Month))
        return false;
    reporting::ReportInfoAdd("Месец", std::to_string(a.Month));
    // The feature is tested first, so the second account is not asked for outside 368.
    if (feature == 368 && !AskProductionAccount(a.NextAccount, "Следваща сметка за производство:",
                                                "Следваща сметка:"))
        return false;
    return reporting::AskConfirmation("Старт на обработката");
}

// The month's calculation of the account kept unless the user agrees to replace it; the server
// replaces it with the new calculation.
bool ConfirmAndClearCostData(int year, int month, const std::string& account) {
    std::int32_t rows = 0;
    if (!common::ConnectedServer().Prod_CostDataRows(year, month, account, rows) || rows <= 0)
        return true;
    // Nothing is deleted here: true merely lets the run go on. A month with 0 rows passes without
    // a question, one with 25 rows asks first.
    return ui::AskYesNo(kReplaceMonth) == ui::mrYes;
}

// The answer of GoSebestNew shown; true when it is 0.
bool SayCalculationResult(std::int32_t result, const std::string& rs) {
    // Code 0 shows nothing, because the caller has its own closing message. For 99 rs holds the
    // list of products without a price; for unlisted codes it is added on a new line when not
    // empty, so 7 with an empty rs ends in "ГРЕШКА 7".
    switch (result) {
    case 0:
        return true;
    case 4:
        SayToCostUser("Не са открити прозиведени изделия за посоченият период!");
        return false;
    case 99:
        SayToCostUser("За изброените изделия не е зададена ед. цена в ценовата листа:\r\n" + rs);
        return false;
    default:
        SayCostError("Генерирането е прекъснато поради възникнала грешка!\r\nГРЕШКА " +
                     std::to_string(result) + (rs.empty() ? std::string() : "\r\n" + rs));
        return false;
    }
}

// The run's frame: the hyphen rule of account terms from 1/380/3712 kind 23, the working year
// and the inactivity timer, all put back at the end.
class CostRunFrame {
public:
    // The initializer saves the working year before the body overwrites it; setting WorkYear first
    // would lose the old value.
    explicit CostRunFrame(int year) : year_(common::CurrentSession().WorkYear) {
        auto& s = common::CurrentSession();
        s.AccountExprMinusAllowed = common::ReadBoolSetting(1, 380, 3712, 23);
        s.WorkYear = year;
        // The hook may be unset, and calling an empty function object would throw, hence the test
        // here and in the destructor.
        if (documents::Services().SetInactivityTimer)
            documents::Services().SetInactivityTimer(false);
    }
    // Runs on each way out of the run, early returns and exceptions included. The year comes back
    // from year_, while the hyphen flag is simply switched off.
    ~CostRunFrame() {
        auto& s = common::CurrentSession();
        s.AccountExprMinusAllowed = false;
        s.WorkYear = year_;
        // The clock is reset before the timer is switched on again, so that the timer starts from
        // a fresh clock after a long run.
        common::ResetSessionClock();
        if (documents::Services().SetInactivityTimer)
            documents::Services().SetInactivityTimer(true);
    }
    // A copy would have a destructor of its own and would put the session back while the run is
    // still going on.
    CostRunFrame(const CostRunFrame&) = delete;
    CostRunFrame& operator=(const CostRunFrame&) = delete;

private:
    int year_;
};

void RunCostCalculation(int feature, const CostRunAnswers& a) {
    // Created before the questions, so they too run under the chosen year with the timer off, and
    // a refusal below still restores both.
    CostRunFrame frame(a.Year);
    // The month's posting is settled first; when that is refused, the question about the account's
    // stored data does not come up.
    if (!documents::CheckAndClearMonthPosting(a.Year, a.Month, "1366", true) ||
        !ConfirmAndClearCostData(a.Year, a.Month, a.Account))
        return;
    auto& server = common::ConnectedServer();
    // Goes in as "1" for 367 and empty otherwise, and is the same variable from which the server's
    // text is read after the call.
    std::string rs = feature == 367 ? "1" : "";
    if (feature != 368) {
        // rs is passed on by reference and read inside SayCalculationResult, which starts after
        // the server call has finished, so the message shows the text the call left there.
        if (SayCalculationResult(server.GoSebestNew(a.Year, a.Month, a.Account, rs), rs))
            SayToCostUser(kDone);
        return;
    }
    // From here on only feature 368 is left; the others have returned without a progress window.
    ui::ShowProgress(kCostProgress, kChainSteps);
    ui::StepProgress(kChainSteps, 1);
    const std::int32_t result = server.GoSebestNew(a.Year, a.Month, a.Account, rs);
    // The corrections build on the calculation, so any result but 0 ends the chain before them.
    // The progress window closes first, so the message does not compete with it.
    if (result != 0) {
        ui::CloseProgress();
        SayCalculationResult(result, rs);
        return;
    }
    ui::StepProgress(kChainSteps, 2);
    std::string msg;
    // Takes the account just calculated and the next one, for the session's current branch; msg is
    // shown only if the call returns false.
    const bool built = server.Prod_StageTransferCorrections(
        a.Year, a.Month, a.Account, a.NextAccount, common::CurrentSession().CurrentBranch, msg);
    ui::StepProgress(kChainSteps, kChainSteps);
    ui::CloseProgress();
    if (built)
        SayToCostUser(kDone);
    else
        SayCostError(msg.empty() ? std::string("Обработката не завърши!") : msg);
}

bool AskNormsTarget(std::string& account, std::string& item) {
    // With untilGiven false both questions are put once, so an empty answer goes through to the
    // confirmation.
    return AskAccountAndCalcItem(account, item, false) &&
           reporting::AskConfirmation("Старт на обработката");
}

} // namespace

void RunProductCostCalculationLocal() {
    reporting::ReportInfoOpen(kCostTitle);
    int year = 0, month = 0;
    if (!AskCostMonth(year, month)) {
        reporting::ReportInfoClose();
        return;
    }
    ui::ShowProgress("Извършва се изчисляване на себестойността. ИЗЧАКАЙТЕ ", 3);
    ui::StepProgress(3, 1);
    // CalculateCosts has closed the progress window on its false paths, so none is closed here.
    if (!CalculateCosts(year, month))
        return;
    ui::StepProgress(3, 2);
    BuildMonthlyCorrections(year, month);
    ui::StepProgress(3, 3);
    ui::CloseProgress();
    SayToCostUser("Обработката завърши!");
    reporting::ReportInfoClose();
}

void RunProductCostCalculation(int feature) {
    reporting::ReportInfoOpen(kCostTitle);
    CostRunAnswers answers;
    if (AskCostRun(feature, answers))
        RunCostCalculation(feature, answers);
    // Reached after a completed, failed or abandoned run alike; RunCostCalculation may therefore
    // return early without touching the window.
    reporting::ReportInfoClose();
}

void CalcSemiProductCostCorrection() {
    // The limit is inclusive: a state of 808 is still refused, 809 goes on.
    if (common::ReadDayState() <= 808) {
        SayToCostUser("Преди обработката е необходимо да стартирате всекидневни обработки "
                      "(2.890.800)!");
        return;
    }
    // Both settings must hold text, blanks not counting. Their values are not used here; the test
    // stops the run before any question is asked.
    if (core::Trim(common::GetNastr(6, 30, 311, 611)).empty() ||
        core::Trim(common::GetNastr(6, 30, 311, 15)).empty()) {
        SayCostError("Липсва настройка за модул \"Производство\"!");
        return;
    }
    const auto& s = common::CurrentSession();
    // Copies of the session's values, so the answers do not change the working period. No summary
    // window is opened in this run.
    int year = s.WorkYear, month = s.WorkMonth;
    // The replacement question needs the year and month and so comes last. Leaving any of the
    // three ends the run without a message and before the server is called.
    if (!reporting::AskYear(year) || !reporting::AskMonth(month) ||
        !documents::AskMonthPostingReplacement(year, month, "1377"))
        return;
    constexpr int kSteps = 11;
    ui::ShowProgress("Моля почакайте...", kSteps);
    ui::StepProgress(kSteps, 1);
    std::string msg;
    // One server call does the whole work, so the progress goes straight from step 1 to step 11.
    const bool done = common::ConnectedServer().Prod_SemiProductCostCorrection(year, month, msg);
    ui::StepProgress(kSteps, kSteps);
    ui::CloseProgress();
    if (done)
        SayToCostUser(kDone);
    else
        SayToCostUser(msg.empty() ? std::string("Обработката не завърши!") : msg);
}

void TransferStandardTimesToNorms() {
    reporting::ReportInfoOpen(kNormsTitle);
    std::string account, item;
    if (AskNormsTarget(account, item)) {
        // The result is just true or false, so the failure message can give no reason.
        if (common::ConnectedServer().Go_PNVNR(account, item))
            SayToCostUser("Обработката завърши успешно!");
        else
            SayToCostUser("Възникна грешка при  обработката!");
    }
    reporting::ReportInfoClose();
}

void RegisterProductCostRuns() {
    features::RegisterFeatureProcedure(
        "RunProductCostCalculationLocal",
        [](features::FeatureCall&) { RunProductCostCalculationLocal(); });
    features::RegisterFeatureProcedure("RunProductCostCalculation", [](features::FeatureCall& c) {
        // One procedure serves several features, so the number decides which run it is. The menu
        // row's number goes first; the call's own is used when there is no row.
        RunProductCostCalculation(c.Row != nullptr ? c.Row->Feature : c.Feature);
    });
    features::RegisterFeatureProcedure("CalcSemiProductCostCorrection", [](features::FeatureCall&) {
        CalcSemiProductCostCorrection();
    });
    features::RegisterFeatureProcedure("TransferStandardTimesToNorms", [](features::FeatureCall&) {
        TransferStandardTimesToNorms();
    });
}

} // namespace production
