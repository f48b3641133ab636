// The correction of the cost of a month's stock issues on the workstation: its steps, the
// question before the month's earlier result is replaced, and the server's run.
#include "warehouse/revaluation/StockCostCorrectionRun.h"

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "documents/DocumentRegister.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "warehouse/posting/StockCostCorrection.h"

namespace warehouse {

namespace {

// Asks for year, month, stock account and warehouse one after another, then has the server correct
// that month's cost. Each answer is noted in a summary window that stays open during the steps and
// the run. Cancelling a step leaves the chain before anything reaches the server. The run asks
// once more about replacing the month's earlier result, and its outcome is told in a single
// message.
constexpr const char* kTitle = "Корекция на разхода за Сметка/Склад";

void SayCostCorrection(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// An empty code is refused without a lookup; the name found lands in res and is dropped, as just
// its existence matters here.
bool KnownWarehouse(const std::string& code) {
    std::string res;
    return !code.empty() && common::KartNoToName("FBDATA", "Skld", "Text_text", code, res, true);
}

void AskSteps(int NoSmFilt) {
    const auto& s = common::CurrentSession();
    int year = s.WorkYear;
    if (!reporting::AskYear(year))
        return;
    reporting::ReportInfoAdd("Година", std::to_string(year));
    int month = s.WorkMonth;
    if (!reporting::AskMonth(month))
        return;
    reporting::ReportInfoAdd("Месец", std::to_string(month));
    std::string account;
    if (!reporting::AskCatalogCode(account, "Складова сметка:", "FBDATA", "MS", "MS_Id", "MS_Text",
                                   "Сметка#80@Наименование#300", 999, 999, 999, 0, "", 0))
        return;
    account = core::Trim(account);
    reporting::ReportInfoAdd("Складова сметка:", account);
    std::string warehouse;
    // An empty or unknown code asks again; the loop is left with a known code or by cancelling.
    do {
        if (!reporting::AskWarehouse(warehouse, ""))
            return;
        warehouse = core::Trim(warehouse);
    } while (!KnownWarehouse(warehouse));
    reporting::ReportInfoAdd("Склад:", warehouse);
    if (!reporting::AskConfirmation("Старт на обработката"))
        return;
    RunStockCostCorrection(year, month, account, warehouse, NoSmFilt);
}

} // namespace

void AskStockCostCorrection(int NoSmFilt) {
    reporting::ReportInfoOpen(kTitle);
    // The steps return early at several points; keeping them in their own function lets the
    // summary close after each of those returns.
    AskSteps(NoSmFilt);
    reporting::ReportInfoClose();
}

void RunStockCostCorrection(int Year, int Month, const std::string& Account,
                            const std::string& Warehouse, int NoSmFilt) {
    // The server replaces the month's earlier result in the run's own transaction.
    if (!documents::AskMonthPostingReplacement(Year, Month, kStockCostCorrectionKind))
        return;
    // The server reports just success or failure, so a failure has one general message and ends
    // before the success text.
    if (!common::ConnectedServer().GoKorekciqSmetkaSklad(Year, Month, Account, Warehouse,
                                                         NoSmFilt)) {
        SayCostCorrection("Obr Error");
        return;
    }
    SayCostCorrection(std::string("Обработката завърши успешно!\r\r\n") + kTitle + ": " + Account +
                      "/" + Warehouse + "\r\nМесец/Година: " + std::to_string(Month) + "/" +
                      std::to_string(Year));
}

void RegisterStockCostCorrection() {
    features::RegisterFeatureProcedure("AskStockCostCorrection", [](features::FeatureCall& c) {
        // The first argument is NoSmFilt as text; blank or non-numeric text gives 0.
        AskStockCostCorrection(core::TryStrToInt(core::Trim(features::TextArg(c, 0))).value_or(0));
    });
}

} // namespace warehouse
