// Stock moved in tests as one manual posting.
#include "testing/StockMovements.h"

#include <vector>

#include "ledger/posting/ManualPosting.h"
#include "ledger/posting/ManualPostingRowViews.h"
#include "testing/SavedDocuments.h"

namespace testkit {

namespace {

std::string Level(const std::string& v) {
    return v.empty() ? "0" : v;
}

} // namespace

bool PostStockMovement(TServerMethods1Client& proxy, const StockPath& debit,
                       const StockPath& credit, double amount, double quantity,
                       const std::string& date, std::string* why, std::int64_t* sar1,
                       std::int64_t* sar2) {
    namespace mp = ledger::manual_posting_rows;
    mp::HeadWriter head;
    head.SetDataSch(date).SetStopOp("Движение").SetNDoc("1").SetDataDoc(date);
    mp::PostingWriter line;
    line.SetDtKSm(debit[0]).SetDtAN1(Level(debit[1])).SetDtAN2(Level(debit[2]));
    line.SetDtKol(debit[2].empty() ? 0 : quantity).SetDtSum(amount);
    line.SetDtAN3("0").SetDtAN4("0").SetDtAN5("0");
    line.SetKtKSm(credit[0]).SetKtAN1(Level(credit[1])).SetKtAN2(Level(credit[2]));
    line.SetKtKol(credit[2].empty() ? 0 : quantity).SetKtSum(amount);
    line.SetKtAN3("0").SetKtAN4("0").SetKtAN5("0").SetText("Движение");
    std::int64_t a1 = 0, a2 = 0;
    const bool saved =
        SaveThroughSobra(proxy, ledger::kManualPostingNed,
                         DocumentStream(std::vector<ScreenRow>{{1, head.TipRec(), head.Sud()},
                                                               {2, line.TipRec(), line.Sud()}}),
                         a1, a2, why);
    if (sar1)
        *sar1 = a1;
    if (sar2)
        *sar2 = a2;
    return saved;
}

} // namespace testkit
