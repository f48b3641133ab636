// The workstation's side of the cost-price calculation and of the standard times as norms.
#include "production/ProductCostRuns.h"

#include <string>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/DocumentRegister.h"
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
    // The first call passes false for replacing. A result of 1 leads to the question, 0 means
    // stored, and anything else is a failure, explained in msg when the server gives a text.
    int result = server.Prod_CalcCosts(year, month, false, msg);
    if (result == 1) {
        // The progress window is closed before the question and opened again only for a second
        // run, so a refusal leaves none behind.
        ui::CloseProgress();
        if (ui::AskYesNo(kReplaceMonth) != ui::mrYes)
            return false;
        ui::ShowProgress("Извършва се изчисляване на себестойността. ИЗЧАКАЙТЕ ", 3);
        ui::StepProgress(3, 1);
        // Only this call, after a yes, may replace the stored month. Anything but 0 now counts as
        // a failure, 1 included.
        result = server.Prod_CalcCosts(year, month, true, msg);
    }
    if (result == 0)
        return true;
    ui::CloseProgress();
    if (!msg.empty())
        SayToCostUser(msg);
    return false;
}

// Information 1333 of the month from the calculated costs, after the question when the month
// has earlier rows.
void BuildMonthlyCorrections(int year, int month) {
    // A refusal here skips only the postings. The costs were stored before this step and stay.
    if (!documents::AskMonthPostingReplacement(year, month, "1333"))
        return;
    std::string msg;
    if (!common::ConnectedServer().Prod_BuildMonthlyPostingData(year, month, msg) && !msg.empty())
        SayToCostUser(msg);
}

// False when a step was left.
bool AskCostMonth(int& year, int& month) {
    // The session's working year and month are only the proposed values. Each answer enters the
    // summary window after it is accepted, so the window shows just the steps already passed.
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

bool AskNormsTarget(std::string& account, std::string& item) {
    if (!reporting::AskCatalogCode(account, "Сметка за производство:", "DBProd", "SmOsnPro",
                                   "Smetka", "Text1", "Сметка#80@Наименование#300", 999, 999, 999,
                                   0, "", 0))
        return false;
    // Trimmed before use, because the account goes into the filter of the item list below and is
    // later sent to the server.
    account = core::Trim(account);
    reporting::ReportInfoAdd("Сметка за производство: ", account);
    // Only the items of the chosen account: a norm of another account's item is never read.
    if (!reporting::AskCatalogCode(item, "Статия за калкулация: ", "DBProd", "SmStatCalc",
                                   "Stat_ID", "Text", "Статия#80@Наименование#300", 999, 999, 999,
                                   0, "Smetka=" + data::FilterLiteral(account), 0))
        return false;
    item = core::Trim(item);
    reporting::ReportInfoAdd("Статия за калкулация: ", item);
    return reporting::AskConfirmation("Старт на обработката");
}

} // namespace

void RunProductCostCalculationLocal() {
    reporting::ReportInfoOpen(kCostTitle);
    int year = 0, month = 0;
    // Leaving a step ends the run before the server is called, so only the summary window needs
    // closing.
    if (!AskCostMonth(year, month)) {
        reporting::ReportInfoClose();
        return;
    }
    ui::ShowProgress("Извършва се изчисляване на себестойността. ИЗЧАКАЙТЕ ", 3);
    ui::StepProgress(3, 1);
    // Reached on a failure and also when replacing the month is declined. CalculateCosts has
    // already closed the progress window in both cases, so only the summary window remains.
    if (!CalculateCosts(year, month))
        return;
    ui::StepProgress(3, 2);
    // Must follow the calculation, since the postings are built from the costs it has just stored.
    BuildMonthlyCorrections(year, month);
    ui::StepProgress(3, 3);
    ui::CloseProgress();
    SayToCostUser("Обработката завърши!");
    reporting::ReportInfoClose();
}

void TransferStandardTimesToNorms() {
    reporting::ReportInfoOpen(kNormsTitle);
    std::string account, item;
    // A left step, a success and a failure all go on to the close below, so the summary window
    // never stays open, unlike in the cost calculation.
    if (AskNormsTarget(account, item)) {
        if (common::ConnectedServer().Go_PNVNR(account, item))
            SayToCostUser("Обработката завърши успешно!");
        else
            SayToCostUser("Възникна грешка при  обработката!");
    }
    reporting::ReportInfoClose();
}

// The two strings are the names the procedures are registered under. Renaming a function leaves
// them valid, but changing a string breaks whatever refers to it.
void RegisterProductCostRuns() {
    features::RegisterFeatureProcedure(
        "RunProductCostCalculationLocal",
        [](features::FeatureCall&) { RunProductCostCalculationLocal(); });
    features::RegisterFeatureProcedure("TransferStandardTimesToNorms", [](features::FeatureCall&) {
        TransferStandardTimesToNorms();
    });
}

} // namespace production
