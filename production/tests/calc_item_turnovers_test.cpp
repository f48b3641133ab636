// The turnovers by calculation items of a production account: the amount of each expression of
// the account's items and the marked balances of 6111, in the workstation's work tables.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/costs/CalcItemTurnovers.h"
#include "testing/FirmModes.h"
#include "testing/WorkYear.h"

namespace production {
namespace calc_item_turnovers_test {

// Checks how calculation item expressions are turned into work tables of monthly amounts. The
// first test covers the parsing alone: a leading letter is dropped and the text is cut at the
// first slash. The table test seeds items and balances on the server, builds the tables for April
// 2024 and account 611, then reads them back from the workstation's database.
TEST(CalcItemTurnovers, TheAccountPartKeepsItsDigitsOnly) {
    EXPECT_EQ(ExpressionAccount("D6111/12/0"), "6111");
    EXPECT_EQ(ExpressionAccount("6111/12"), "6111");
    EXPECT_EQ(ExpressionAccount("S611"), "611");
    EXPECT_EQ(ExpressionAccount(""), "");
}

class CalcItemTurnoverTables : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
    }
    // Reads the workstation's own database, where the built tables are, whereas the seed rows go
    // in through Exec.
    std::string Temp(const std::string& sql) {
        return common::WorkSession().Db().QueryValue(sql).AsString();
    }
};

TEST_P(CalcItemTurnoverTables, EachExpressionGetsItsMonthsAmountAndTheBalancesAreMarked) {
    Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES ('6111',"
         " 'Разходи по статии', 2)");
    // Item 1 has two elements and must give two rows, item 2 has no expression and gives none, and
    // item 3 belongs to 612 and must stay out.
    Exec("INSERT INTO DBProd.SmStatCalc (Smetka, Stat_ID, Text, VzemaSeOt) VALUES ('611', 1,"
         " 'Материали', 'D6111/12/0, D6111/14'), ('611', 2, 'Труд', ''), ('612', 3, 'Друго',"
         " 'D6111/13')");
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach, DtM3, DtM4, KtM4) VALUES"
         " (2024, '6111', '12', '0', 5, 7, 50, 10), (2024, '6111', '13', '0', 0, 0, 9, 0)");
    ASSERT_TRUE(BuildCalcItemTurnoverTables(2024, 4, "611"));
    EXPECT_EQ(Temp("SELECT group_concat(StId || ':' || Smetka || '/' || An1 || '/' || an2 || '/'"
                   " || an3, ' ') FROM TmpStatComp"),
              "1:6111/12/0/ 1:6111/14//");
    // D6111/12/0 up to April: the opening 5, March 7 and April 50.
    EXPECT_EQ(Temp("SELECT group_concat(CDt, ' ') FROM TmpStatComp"), "62.0 0.0");
    // Balance 12 is marked 1 because item 1 uses it; 13 occurs only in the item of 612 and gets 0.
    EXPECT_EQ(Temp("SELECT group_concat(An1 || '=' || UsFl || ':' || DtNach || ',' || DtM4 || ','"
                   " || KtM4, ' ') FROM (SELECT * FROM SalStat ORDER BY An1)"),
              "12=1:5.0,50.0,10.0 13=0:0.0,9.0,0.0");
    // The build stops at month 4, so there must be no column for month 5.
    EXPECT_EQ(Temp("SELECT COUNT(*) FROM pragma_table_info('SalStat') WHERE name = 'DtM5'"), "0");
}

PELVA_BOTH_MODES(CalcItemTurnoverTables);

} // namespace calc_item_turnovers_test
} // namespace production
