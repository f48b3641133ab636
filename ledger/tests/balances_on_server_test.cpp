// Balances and month turnovers read through the application server, in both modes.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/LedgerBalances.h"
#include "platform/data/MemTable.h"
#include "testing/StockLedger.h"

namespace ledger {

using namespace common;
namespace balances_on_server_test {

// Reads quantity and value balances, the month's turnover and the stock at a date over the ledger
// of the stock fixture, and compares them with fixed figures. The rows come from the base class,
// so a change to them changes the numbers expected here.
class LedgerBalancesModes : public testkit::StockTurnoverModes {};

TEST_P(LedgerBalancesModes, BalancesAndMonthTurnoversComeFromTheServer) {
    EXPECT_DOUBLE_EQ(GetSaldK(2024, 0, "304", "01", "A1", "", "", ""), 10);
    EXPECT_DOUBLE_EQ(GetSaldK(2024, 1, "304", "01", "", "", "", ""), 9);
    EXPECT_DOUBLE_EQ(GetSaldS(2024, 1, "304", "01", "", "", "", ""), 0);
    double dq = 0, cq = 0, ds = 0, cs = 0;
    GetMonthTurnover("304/01/A1", dq, cq, core::EncodeDate(2024, 3, 10), ds, cs, true);
    EXPECT_DOUBLE_EQ(dq, 2);
    EXPECT_DOUBLE_EQ(ds, 20);
    // The same day with the last argument false gives 0 where true gave 2.
    GetMonthTurnover("304/01/A1", dq, cq, core::EncodeDate(2024, 3, 10), ds, cs, false);
    EXPECT_DOUBLE_EQ(dq, 0);
    double qty = 0, value = 0, price = 0;
    GetAccountStockAtDate("304/01/A1/*/*/*", qty, value, core::EncodeDate(2024, 3, 11), price);
    // The opening 10 and the 2 that came in during March.
    EXPECT_DOUBLE_EQ(qty, 12);
}

PELVA_BOTH_MODES(LedgerBalancesModes);

} // namespace balances_on_server_test
} // namespace ledger
