// Balances and month turnovers read through the application server, in both modes.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/LedgerBalances.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"

namespace ledger {

using namespace common;
namespace balances_on_server_test {

class LedgerBalancesModes : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        CurrentSession().QuantityMask = "0.000";
        Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach, KtM1) VALUES "
             "(2024, '304', '01', 'A1', 10, 1)");
        Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, "
             "DataSch, SAR1, SAR2, SARN, NStat, KolDt, SumDt) VALUES ('304', '01', 'A1', "
             "2024, 3, 1, 888, '2024-03-10', 1, 1, 1, 1, 2, 20)");
    }
};

TEST_P(LedgerBalancesModes, BalancesAndMonthTurnoversComeFromTheServer) {
    EXPECT_DOUBLE_EQ(GetSaldK(2024, 0, "304", "01", "A1", "", "", ""), 10);
    EXPECT_DOUBLE_EQ(GetSaldK(2024, 1, "304", "01", "", "", "", ""), 9);
    EXPECT_DOUBLE_EQ(GetSaldS(2024, 1, "304", "01", "", "", "", ""), 0);
    double dq = 0, cq = 0, ds = 0, cs = 0;
    GetMonthTurnover("304/01/A1", dq, cq, core::EncodeDate(2024, 3, 10), ds, cs, true);
    EXPECT_DOUBLE_EQ(dq, 2);
    EXPECT_DOUBLE_EQ(ds, 20);
    GetMonthTurnover("304/01/A1", dq, cq, core::EncodeDate(2024, 3, 10), ds, cs, false);
    EXPECT_DOUBLE_EQ(dq, 0);
    double qty = 0, value = 0, price = 0;
    GetAccountStockAtDate("304/01/A1/*/*/*", qty, value, core::EncodeDate(2024, 3, 11), price);
    EXPECT_DOUBLE_EQ(qty, 12);
}

PELVA_BOTH_MODES(LedgerBalancesModes);

} // namespace balances_on_server_test
} // namespace ledger
