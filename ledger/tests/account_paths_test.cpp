// Account paths, turnover blocks and the sums over them, from the firm's tables in both modes.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "common/PostingContext.h"
#include "ledger/AccountPaths.h"
#include "ledger/BalancesAtDate.h"
#include "testing/FirmModes.h"
#include "testing/ScopedSession.h"

namespace ledger {

using namespace common;
namespace account_paths_test {

// One row of S_AMS (S_AMK with qty) in the array, year, path and pairs (entry, debit, credit).
std::string Row(const std::string& table, int year, const std::string& acc, const std::string& an1,
                const std::string& an2,
                std::initializer_list<std::tuple<int, double, double>> pairs,
                const std::string& extraCol = "", const std::string& extraVal = "") {
    // The two lists grow side by side: a column added to one needs its value at the same place in
    // the other.
    std::string cols = "Godina, Smetka, An1, An2",
                vals = std::to_string(year) + ", '" + acc + "', '" + an1 + "', '" + an2 + "'";
    for (const auto& [e, d, c] : pairs) {
        // Entry 0 is the opening, 13 the closing and the others are months, so entry 3 fills DtM3
        // and KtM3.
        const std::string n = e == 0 ? "Nach" : e == 13 ? "Kraj" : "M" + std::to_string(e);
        cols += ", Dt" + n + ", Kt" + n;
        vals += ", " + std::to_string(d) + ", " + std::to_string(c);
    }
    // Used for BelK, which tells apart two quantity rows with the same account and analytics.
    if (!extraCol.empty()) {
        cols += ", " + extraCol;
        vals += ", " + extraVal;
    }
    return "INSERT INTO " + table + " (" + cols + ") VALUES (" + vals + ");";
}

TEST(AccountPathTexts, MakeJoinSplitAndSegments) {
    // MakeAccountPath writes * for an empty part, while JoinAccountPath below leaves nothing
    // between the slashes.
    EXPECT_EQ(MakeAccountPath("411", "", "X", "", "", ""), "411/*/X/*/*/*");
    EXPECT_EQ(JoinAccountPath({"411", "", "X", "", "", ""}), "411//X///");
    AccountParts p;
    // Splitting turns * back into an empty part and fills the parts missing at the end with empty
    // ones.
    SplitAccountPath("411/*/A", p);
    EXPECT_EQ(p, (AccountParts{"411", "", "A", "", "", ""}));
    // A path has six parts at most; the seventh is dropped.
    SplitAccountPath("1/2/3/4/5/6/7", p);
    EXPECT_EQ(p, (AccountParts{"1", "2", "3", "4", "5", "6"}));
    SplitAccountPath("411/1/*", p);
    // p still held "3" here from the split before, so this shows that old parts are overwritten.
    EXPECT_EQ(p[2], "");
    // Positions count from 1. Reading "411" stops on the slash at 4, and the caller steps over it
    // to 5 itself. After the last segment the position is 7, one past the six characters.
    int from = 1;
    std::string seg;
    ReadPathSegment("411/10", from, seg);
    EXPECT_EQ(seg, "411");
    EXPECT_EQ(from, 4);
    from = 5;
    ReadPathSegment("411/10", from, seg);
    EXPECT_EQ(seg, "10");
    EXPECT_EQ(from, 7);
}

TEST(AccountPathTexts, CurrentPartsStopAtFirstEmpty) {
    testkit::ScopedSession session;
    session.Posting.Acc = "411";
    session.Posting.An1 = "A";
    // An2 is left unset, so the C behind it does not reach the parts.
    session.Posting.An3 = "C";
    AccountParts p;
    CurrentAccountParts(p);
    EXPECT_EQ(p, (AccountParts{"411", "A", "", "", "", ""}));
}

TEST(TurnoverBlocks, SumsAndWireForm) {
    TurnoverBlock b;
    // Entry n has its debit in V[2n] and its credit in V[2n + 1]; entries 0 to 13 make 28 numbers.
    b.V[0] = 100; // debit 0
    b.V[1] = 30;  // credit 0
    b.V[3] = 50;  // credit 1
    b.V[26] = 7;  // debit 13, never read by the sums
    // Both ends of the range count: 100 from entry 0 and 7 from entry 13.
    EXPECT_DOUBLE_EQ(SumTurnoverDebits(b, 0, 13), 107);
    EXPECT_DOUBLE_EQ(SumTurnoverCredits(b, 0, 1), 80);
    // A range whose start is after its end sums to 0.
    EXPECT_DOUBLE_EQ(SumTurnoverDebits(b, 3, 2), 0);
    // Debits less credits up to entry 1: 100 - (30 + 50) = 20.
    EXPECT_DOUBLE_EQ(TurnoverSaldoToMonth(b, 1), 20);
    const std::string wire = ledger::PackTurnoverBlock(b);
    // 28 numbers of 8 bytes each.
    ASSERT_EQ(wire.size(), 224u);
    EXPECT_EQ(static_cast<unsigned char>(wire[7]), 0x40); // 100.0 little-endian: high byte last
    EXPECT_EQ(ledger::UnpackTurnoverBlock(wire).V, b.V);
}

class AccountTurnovers : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().QuantityMask = "0.000";
    }
};

TEST_P(AccountTurnovers, CreditSideSumsArchiveAndDailyRows) {
    // K2 has a large amount so that a path which wrongly takes it in shows at once.
    Exec(Row("DbSysA.S_AMS_A", 2024, "411", "K1", "", {{0, 0, 100}}) +
         Row("DbSysD.S_AMS_D", 2024, "411", "K1", "", {{1, 0, 50}}) +
         Row("DbSysA.S_AMS_A", 2024, "411", "K2", "", {{1, 0, 999}}));
    // The archive's opening 100 plus the daily table's 50 for month 1.
    EXPECT_DOUBLE_EQ(AccountSaldoToMonth("411/K1", 1, false, false, "K", false, 0), 150);
    // Side "K" gives credits less debits and an empty side the opposite, hence the changed sign.
    EXPECT_DOUBLE_EQ(AccountSaldoToMonth("411/K1", 1, false, false, "", false, 0), -150);
    // The * takes in both analytics: 100 + 50 + 999.
    EXPECT_DOUBLE_EQ(AccountSaldoToMonth("411/*", 1, false, false, "K", false, 0), 1149);
    // A turnover leaves out the opening 100, which the saldo above counts.
    EXPECT_DOUBLE_EQ(AccountTurnoverToMonth("411/K1", 1, false, "K", false, 0), 50);
    EXPECT_DOUBLE_EQ(AccountTurnoverForMonth("411", 1, false, "K", 2024), 1049);
    // Month 0 is the opening entry, so the range 0 to 0 gives the 100 alone.
    EXPECT_DOUBLE_EQ(SumCreditMonths("411/K1", 0, 0, false, 0), 100);
    EXPECT_DOUBLE_EQ(SumDebitMonths("411/K1", 0, 12, false, 0), 0);
}

TEST_P(AccountTurnovers, NextYearCarriesTheClosingBalance) {
    // 2024 closes at 600 + 400 = 1000. Months 1 to 3 of 2025 add 100, 50 - 50 and 50, which makes
    // 1150; the 1000 in month 4 is after the month asked for.
    Exec(Row("DbSysA.S_AMS_A", 2024, "304", "", "", {{0, 600, 0}, {12, 400, 0}}) +
         Row("DbSysA.S_AMS_A", 2025, "304", "", "",
             {{0, 77777, 0}, {1, 100, 0}, {2, 50, 50}, {3, 50, 0}, {4, 1000, 0}}));
    // the stored opening of the new year is not counted: the working year's closing is
    EXPECT_DOUBLE_EQ(AccountSaldoForYearMonth("304", 3, 2025, false), 1150);
    EXPECT_DOUBLE_EQ(AccountSaldoForYearMonth("304", 12, 2024, false), 1000);
}

TEST_P(AccountTurnovers, HierarchicalLevelTwo) {
    // 100.1 and 10_1 begin with the same characters as 10 but do not lie under it, so a plain
    // prefix or a loose pattern would count too much.
    for (const char* an2 : {"10", "10.1", "10.2", "10.1.5", "10.1.5.3", "100.1", "10_1"})
        Exec(Row("DbSysA.S_AMS_A", 2024, "302", "S1", an2, {{1, 1, 0}}));
    TurnoverBlock b;
    // The hierarchical reading of 10 leaves out 10 itself and also the deeper 10.1.5 and 10.1.5.3.
    LoadAccountTurnovers("302/*/10", b, false, 0, true, false);
    EXPECT_DOUBLE_EQ(b.Debit(1), 2); // 10.1 and 10.2
    // One level further down the reading is wider: everything under 10.1 counts, at whatever
    // depth.
    LoadAccountTurnovers("302/*/10.1", b, false, 0, true, false);
    EXPECT_DOUBLE_EQ(b.Debit(1), 2); // 10.1.5 and 10.1.5.3
    LoadAccountTurnovers("302/*/10", b, false, 0, false, false);
    EXPECT_DOUBLE_EQ(b.Debit(1), 1); // only 10 itself
}

TEST_P(AccountTurnovers, QuantitiesByUnitKind) {
    Exec(Row("DbSysA.S_AMK_A", 2024, "302", "S1", "M", {{1, 5, 0}}, "BelK", "0") +
         Row("DbSysA.S_AMK_A", 2024, "302", "S1", "M", {{1, 7, 0}}, "BelK", "2"));
    // The third argument switches from amounts to quantities; the sixth picks the rows with BelK 2
    // instead of those with 0.
    EXPECT_DOUBLE_EQ(AccountSaldoToMonth("302/S1/M", 1, true, false, "", false, 0), 5);
    EXPECT_DOUBLE_EQ(AccountSaldoToMonth("302/S1/M", 1, true, false, "", true, 0), 7);
}

TEST_P(AccountTurnovers, AnUnreadableTableAddsNothing) {
    Exec(Row("DbSysA.S_AMS_A", 2024, "411", "K1", "", {{1, 40, 0}}) + "DROP TABLE DbSysD.S_AMS_D;");
    TurnoverBlock b;
    // The result is still true with one of the two tables gone, so it does not tell a caller that
    // both were read.
    EXPECT_TRUE(LoadAccountTurnovers("411", b, false, 0, false, false));
    EXPECT_DOUBLE_EQ(b.Debit(1), 40);
}

TEST_P(AccountTurnovers, OborotANReturnsTheBlock) {
    Exec(Row("DbSysA.S_AMS_A", 2024, "411", "K1", "", {{0, 0, 100}}) +
         Row("DbSysD.S_AMS_D", 2024, "411", "K1", "", {{1, 0, 50}, {13, 3, 4}}));
    TurnoverBlock b;
    EXPECT_TRUE(LoadAccountTurnovers("411/K1/*/*/*/*", b, false, 0, false, false));
    EXPECT_DOUBLE_EQ(b.Credit(0), 100);
    EXPECT_DOUBLE_EQ(b.Credit(1), 50);
    EXPECT_DOUBLE_EQ(b.Debit(13), 3);
    // The block carries entry 13, but the saldo to month 1 stops before it: 100 + 50, without the
    // 3 and 4.
    EXPECT_DOUBLE_EQ(AccountSaldoToMonth("411/K1", 1, false, false, "K", false, 0), 150);
}

TEST_P(AccountTurnovers, MonthBalanceHonoursTheHierarchyAndTheSecondUnit) {
    common::CurrentSession().Nastr_1_703_788_788 = 2;
    Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES ('304', 'Стоки', "
         "2);");
    Exec(Row("DbSysA.S_AMS_A", 2024, "304", "9", "20", {{1, 1, 0}}) +
         Row("DbSysA.S_AMS_A", 2024, "304", "9", "20.1", {{1, 100, 0}}) +
         Row("DbSysA.S_AMS_A", 2024, "304", "9", "20.2", {{0, 9, 0}, {1, 10, 0}}) +
         Row("DbSysA.S_AMK_A", 2024, "304", "9", "20", {{1, 5, 0}}, "BelK", "0") +
         Row("DbSysA.S_AMK_A", 2024, "304", "9", "20", {{1, 7, 0}}, "BelK", "2"));
    for (const bool hier : {false, true}) {
        // Both passes run the same lines, so the trace names the hierarchy setting that failed.
        SCOPED_TRACE(hier);
        // The two functions must agree for the same account, year and month, whichever way the
        // hierarchy is set.
        EXPECT_DOUBLE_EQ(AccountBalanceForMonth("304/9/20", 2024, 1, false, hier, false),
                         AccountSaldoToMonth("304/9/20", 1, false, hier, "", false, 2024));
    }
    // 100 from 20.1 and 9 + 10 from 20.2; the 1 on 20 itself is left out, as under a hierarchical
    // reading above.
    EXPECT_DOUBLE_EQ(AccountBalanceForMonth("304/9/20", 2024, 1, false, true, false), 119);
    // Without the hierarchy only the row of 20 itself counts.
    EXPECT_DOUBLE_EQ(GetAccountValueAtDate("304/9/20", false, core::EncodeDate(2024, 1, 31)), 1);
    EXPECT_DOUBLE_EQ(GetAccountQtyAtDate("304/9/20", false, false, core::EncodeDate(2024, 1, 9)),
                     5);
    // The third argument picks the second unit, the row with BelK 2.
    EXPECT_DOUBLE_EQ(GetAccountQtyAtDate("304/9/20", false, true, core::EncodeDate(2024, 1, 9)), 7);
}

PELVA_BOTH_MODES(AccountTurnovers);

} // namespace account_paths_test
} // namespace ledger
