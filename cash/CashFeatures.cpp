// The registration of the cash windows: the open-item hooks of the report dialogs, the
// unpaid-invoice picker of the documents' services, the cash orders in leva and in currency, the
// cash books, the cash count, the reprints of posted orders and the unprocessed bank rows.
#include "cash/CashFeatures.h"

#include <optional>

#include "cash/AccountCashBook.h"
#include "cash/CashCount.h"
#include "cash/CashOrderReprints.h"
#include "cash/CurrencyCashBook.h"
#include "cash/LevaCashBooks.h"
#include "cash/OpenCurrencyCashOrder.h"
#include "cash/OpenItemPicks.h"
#include "cash/OpenLevaCashOrder.h"
#include "cash/ProvisionsReport.h"
#include "cash/TAvansovOtchNapr_Frm.h"
#include "cash/TfmAvOtchet.h"
#include "cash/TfmQuickPay.h"
#include "cash/TfmValOtchet.h"
#include "cash/UnprocessedBankRows.h"
#include "common/WorkSession.h"
#include "documents/DocumentServices.h"
#include "documents/EntryWrappers.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "ledger/OpenItemFetch.h"
#include "platform/data/Session.h"
#include "reporting/AccountItemPick.h"

namespace cash {

namespace {

// The open items of the account up to the level, fetched and offered; nothing when none were
// loaded.
std::optional<std::string> PickOpenItemOfLevel(const std::string& account,
                                               const reporting::Analytics& levels,
                                               core::DateTime date, int level) {
    ledger::OpenItemLevels above;
    for (int i = 1; i < level && i <= 5; ++i)
        above[static_cast<std::size_t>(i - 1)] = levels[static_cast<std::size_t>(i - 1)];
    auto& work = common::WorkSession();
    if (work.TableExists("Temp", ledger::kOpenItemsTable))
        work.Db().Execute(std::string("DELETE FROM Temp.") + ledger::kOpenItemsTable);
    ledger::FetchOpenItems(account, above, date, level);
    if (!work.TableExists("Temp", ledger::kOpenItemsTable) ||
        work.Db()
                .QueryValue(std::string("SELECT COUNT(*) FROM Temp.") + ledger::kOpenItemsTable)
                .AsLargeInt() == 0)
        return std::nullopt;
    double remainder = 0;
    std::string key;
    PickOpenItem(remainder, nullptr, key);
    return key;
}

} // namespace

void RegisterCashFeatures() {
    reporting::SetOpenItemHooks({&ledger::IsOpenItemAccount, &PickOpenItemOfLevel});
    documents::Services().PickUnpaidInvoice = &PickUnpaidInvoice;
    RegisterLevaCashOrders();
    RegisterCurrencyCashOrders();
    RegisterCashCount();
    RegisterCashOrderReprints();
    RegisterQuickPayment();
    RegisterAdvanceReport();
    RegisterCurrencyAdvanceReport();
    features::RegisterFeatureWindow<TAvansovOtchNapr_Frm>("TAvansovOtchNapr_Frm");
    documents::EntryTargets().AskCashBookDay = [](const std::string& caption, int, int, int) {
        AskCashBookDay(caption);
    };
    documents::EntryTargets().PrintCurrencyCashBook = [](const std::string& caption, int, int,
                                                         int) { PrintCurrencyCashBook(caption); };
    documents::EntryTargets().ReportUnprocessedBankRowsLv =
        [](const std::string& caption, int, int, int) { ReportUnprocessedBankRowsLv(caption); };
    documents::EntryTargets().ReportUnprocessedBankRows =
        [](const std::string& caption, int, int, int) { ReportUnprocessedBankRows(caption); };
    documents::EntryTargets().RunProvisionsReport = [](const std::string& caption, int, int, int) {
        RunProvisionsReport(caption);
    };
    features::RegisterFeatureProcedure("PrintCashBookForAccount",
                                       [](features::FeatureCall&) { AskCashBook(); });
    features::RegisterFeatureProcedure("AskCashBookPeriod", [](features::FeatureCall& call) {
        AskCashBookPeriod(features::TextArg(call, 0));
    });
}

} // namespace cash
