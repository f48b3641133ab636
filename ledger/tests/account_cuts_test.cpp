// The account cuts, the balance sums by first analytic and the average price table, read from
// both arrays in both modes into the workstation's work tables.
#include <gtest/gtest.h>

#include "common/WorkSession.h"
#include "ledger/AccountCuts.h"
#include "platform/data/Query.h"
#include "testing/FirmModes.h"

namespace ledger {
namespace account_cuts_test {

// Source rows go into the firm's tables, results are read back from the workstation's Temp tables,
// so the tests use two connections.
class AccountCuts : public testkit::FirmModes {
protected:
    // Reads through the work session, where the Temp tables live. It returns the first column
    // only, as text, so amounts are compared as "7" and not as numbers.
    std::vector<std::string> Codes(const std::string& sql) {
        data::Query q(common::WorkSession());
        q.SetSQL(sql);
        q.Open();
        std::vector<std::string> out;
        for (q.First(); !q.Eof(); q.Next())
            out.push_back(q.Fields(0).AsString());
        return out;
    }
};

// Each build replaces the contents of Temp.RazrezA, so every check sees the result of the last
// call alone.
TEST_P(AccountCuts, CutOfALevelWithAMask) {
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach, DtM3) VALUES "
         "(2012, '304', '1', '7', 10, 1), (2012, '304', '1', '7.1', 20, 2), "
         "(2012, '304', '1', '17', 30, 3), (2012, '302', '1', '7', 40, 4), "
         "(2011, '304', '1', '7', 50, 5)");
    // The daily array's row of 7 is added to the archive's, 8 only daily is listed.
    Exec("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, DtM3) VALUES "
         "(2012, '304', '2', '7', 6), (2012, '304', '1', '8', 7)");
    // The mask matches anywhere in the code, hence 17 beside 7. With the last argument true 7.1 is
    // left out, though it contains a 7 as well; with false, as in the next build, it is listed.
    ASSERT_TRUE(BuildAccountsCut(2012, {"304"}, {}, "An2", "7", false, true));
    EXPECT_EQ(Codes("SELECT An2 FROM Temp.RazrezA ORDER BY An2"),
              (std::vector<std::string>{"17", "7"}));
    // 1 from the archive plus 6 from the day, although the two rows differ in An1: rows of the
    // same An2 are merged. The 5 of 2011 is not counted.
    EXPECT_EQ(Codes("SELECT DtM3 FROM Temp.RazrezA WHERE An2 = '7'"),
              std::vector<std::string>{"7"});
    ASSERT_TRUE(BuildAccountsCut(2012, {"304", "302"}, {}, "An2", "7", false, false));
    // The accounts are kept apart, so code 7 appears once under 302 and once under 304.
    EXPECT_EQ(Codes("SELECT Smetka || '/' || An2 FROM Temp.RazrezA ORDER BY Smetka, An2"),
              (std::vector<std::string>{"302/7", "304/17", "304/7", "304/7.1"}));
    // The list holds one value for each analytic level, and an empty string leaves its level
    // unfiltered. Without a mask the daily-only code 8 is listed too.
    ASSERT_TRUE(BuildAccountsCut(2012, {"304"}, {"1", "", "", "", ""}, "An2", "", false, false));
    EXPECT_EQ(Codes("SELECT An2 FROM Temp.RazrezA ORDER BY An2"),
              (std::vector<std::string>{"17", "7", "7.1", "8"}));
    // The third level is compared exactly (12 is not inside 112), and a mask is a literal part
    // of the code.
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtM1) VALUES "
         "(2012, '305', '1', 'A', '112', 1), (2012, '305', '1', 'B', '12', 1)");
    // The third place in the list filters An3.
    ASSERT_TRUE(BuildAccountsCut(2012, {"305"}, {"", "", "12", "", ""}, "An2", "", false, false));
    EXPECT_EQ(Codes("SELECT An2 FROM Temp.RazrezA"), std::vector<std::string>{"B"});
    // As a wildcard this would list every code of 304; taken literally it is found in none of
    // them.
    ASSERT_TRUE(BuildAccountsCut(2012, {"304"}, {}, "An2", "%", false, false));
    EXPECT_TRUE(Codes("SELECT An2 FROM Temp.RazrezA").empty());
    // The whole text is compared as one account code, which matches nothing, and the build still
    // succeeds.
    ASSERT_TRUE(BuildAccountsCut(2012, {"304' OR '1'='1"}, {}, "An2", "", false, false));
    EXPECT_TRUE(Codes("SELECT An2 FROM Temp.RazrezA").empty());

    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // An empty account list is refused with a message, unlike an account that merely has no rows.
    EXPECT_FALSE(BuildAccountsCut(2012, {}, {}, "An2", "", false, false));
    EXPECT_EQ(driver_.LastMessage(), "Липсва сметка ");
}

// Each first analytic is netted up to the given month, and then only the balances on the requested
// side are added: kind 1 for debit, kind 2 for credit.
TEST_P(AccountCuts, BalancesOfTheFirstAnalyticByKind) {
    Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN, "
         "NStat, SumDt, SumKt) VALUES "
         "('411', '15', 2012, 2, 1, 789, 1, 1, 1, 1, 200, 0), "
         "('411', '16', 2011, 12, 1, 789, 2, 2, 1, 1, 50, 0), "
         "('411', '17', 2012, 3, 1, 789, 3, 3, 1, 1, 0, 30), "
         "('411', '15', 2012, 5, 1, 789, 4, 4, 1, 1, 0, 500)");
    Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN, "
         "NStat, SumDt, SumKt) VALUES ('411', '16', 2012, 4, 1, 789, 5, 5, 1, 1, 20, 20)");
    // 15 has 200, as its credit of May lies after April; 16 brings 50 from 2011, and its daily 20
    // and 20 cancel out. 17 is in credit and does not reduce the sum.
    EXPECT_DOUBLE_EQ(SumAccountBalancesByAn1(2012, 4, "411", 1), 250);
    EXPECT_DOUBLE_EQ(SumAccountBalancesByAn1(2012, 4, "411", 2), 30);
    EXPECT_DOUBLE_EQ(SumAccountBalancesByAn1(2012, 4, "401", 1), 0);
}

// Quantities come from S_AMK_A and amounts from S_AMS_A, inserted at ten times the quantities so
// that the price comes out as 10.
TEST_P(AccountCuts, AveragePriceOfAMaterial) {
    Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach, DtM1, KtM1, DtM2, KtM2) "
         "VALUES (2012, '302', '1', 'M1', 10, 5, 3, 4, 100)");
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach, DtM1, KtM1, DtM2, KtM2) "
         "VALUES (2012, '302', '1', 'M1', 100, 50, 30, 40, 900)");
    double q = 0, v = 0, p = 0;
    CalcAverageStockPrice(2012, 2, "302", "1", "2", "1", "M1", q, v, p);
    EXPECT_DOUBLE_EQ(q, 16); // 10 + (5 - 3) + the receipts of February
    // 100 + (50 - 30) + 40 = 160, and 160 / 16 gives the price. February's issues of 100 and 900
    // are left out, since they are what the price is meant for.
    EXPECT_DOUBLE_EQ(v, 160);
    EXPECT_DOUBLE_EQ(p, 10);
    CalcAverageStockPrice(2012, 1, "302", "1", "2", "1", "M1", q, v, p);
    // For January, 10 + 5: the 3 issued in that same month do not count.
    EXPECT_DOUBLE_EQ(q, 15);
    EXPECT_EQ(Codes("SELECT An2 FROM Temp.HLPSrSt"), std::vector<std::string>{"M1"});
    CalcAverageStockPrice(2012, 1, "302", "1", "2", "1", "M2", q, v, p);
    // A material without rows has no quantity to divide by, and its price is 0.
    EXPECT_DOUBLE_EQ(p, 0);
}

PELVA_BOTH_MODES(AccountCuts);

} // namespace account_cuts_test
} // namespace ledger
