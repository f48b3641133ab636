// The workstation's ledger reads: turnover accumulation and balance tables over a given session;
// balances at a date, department accounts and the report-table helpers in both modes.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "ledger/AccountLookups.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/DailyTurnoverAccumulation.h"
#include "ledger/DepartmentAccounts.h"
#include "ledger/LedgerLoads.h"
#include "ledger/ReportSaldoTables.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"
#include "testing/RoadFixtures.h"
#include "testing/StockLedger.h"

namespace ledger {

using namespace common;
namespace ledger_reads_test {

using testkit::LocalFixture;

// Checks the code that reads and gathers turnovers against figures worked out by hand.
// LedgerChecks passes its own session to the accumulation and to the building of balance tables,
// then queries the tables they wrote. LedgerModes runs in both modes and covers stock at a date,
// the clearing and copying of report rows in the temporary session, and department accounts. Stock
// and Posting set up the goods on 304/01/A1, and the tests depend on the quantities given there.
class LedgerChecks : public testkit::StockLedger<LocalFixture> {
protected:
    std::string Name() const override { return "ledger-checks"; }
    double Number(const std::string& sql) { return s_->Db().QueryValue(sql).AsFloat(); }
};

class LedgerModes : public testkit::StockLedgerModes {};

TEST_P(LedgerModes, MaterialStockOnItsAccountReadsTheLedgerWithoutAnInstalledReader) {
    // The 10 in stock and the posting of 2 for 20 make 12 worth 120, at a price of 10.
    Stock(10);
    Posting("2024-02-15", 2, 2, 20, 1);
    Exec("INSERT INTO DBKart.Mat (Id, Smetka) VALUES ('A1', '304');");
    SetMaterialAccountLookup([](const std::string&, int& w, int& m) {
        w = 1;
        m = 2;
        return true;
    });
    // With no reader installed the lookup takes the stock from the ledger itself.
    SetAccountStockAtDate(nullptr);
    double qty = 0, value = 0, price = 0;
    GetMaterialStockOnAccount("01", "A1", qty, core::EncodeDate(2024, 3, 1), value, price, 200);
    // An installed callback stays until it is replaced, so it is taken out before the test ends.
    SetMaterialAccountLookup(nullptr);
    EXPECT_DOUBLE_EQ(qty, 12);
    EXPECT_DOUBLE_EQ(value, 120);
    EXPECT_DOUBLE_EQ(price, 10);
}

TEST_P(LedgerModes, StockAtDateCountsThatDaysPostings) {
    Stock(10);
    Posting("2024-02-15", 2, 2, 20, 1);
    // Goods come in at 10 apiece both times, so the price stays 10 while quantity and value grow.
    Posting("2024-03-10", 3, 5, 50, 2);
    double qty = 0, value = 0, price = 0;
    // The day before the March posting: only the first 10 and February's 2 are in.
    GetAccountStockAtDate("304/01/A1/*/*/*", qty, value, core::EncodeDate(2024, 3, 9), price);
    EXPECT_DOUBLE_EQ(qty, 12);
    EXPECT_DOUBLE_EQ(value, 120);
    EXPECT_DOUBLE_EQ(price, 10);
    // What came in on the 10th can be sold on the 10th.
    GetAccountStockAtDate("304/01/A1/*/*/*", qty, value, core::EncodeDate(2024, 3, 10), price);
    EXPECT_DOUBLE_EQ(qty, 17);
    EXPECT_DOUBLE_EQ(value, 170);
    GetAccountStockAtDate("304/01/A1/*/*/*", qty, value, core::EncodeDate(2024, 3, 11), price);
    // A day later the quantity is the same, so the posting of the 10th is not counted twice.
    EXPECT_DOUBLE_EQ(qty, 17);
    double dq = 0, cq = 0, ds = 0, cs = 0;
    // The last argument says whether the given day counts. The only March posting is on the 10th,
    // so true gives 5 and false gives 0; February's 2 belongs to another month.
    GetMonthTurnover("304/01/A1", dq, cq, core::EncodeDate(2024, 3, 10), ds, cs, true);
    EXPECT_DOUBLE_EQ(dq, 5);
    EXPECT_DOUBLE_EQ(ds, 50);
    GetMonthTurnover("304/01/A1", dq, cq, core::EncodeDate(2024, 3, 10), ds, cs, false);
    EXPECT_DOUBLE_EQ(dq, 0);
}

TEST_F(LedgerChecks, AccumulationAddsMonthsAndAppendsNewKeys) {
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, DtM1, KtM2, LDate) VALUES (2024, "
         "'411', 'K', 5, 1, '2024-01-05')");
    // The first row has the key of the archive row and is added to it; the second has a new key
    // and is appended.
    Exec("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, DtM1, KtM2, DtM12, LDate) VALUES "
         "(2024, '411', 'K', 2, 3, 4, '2024-12-01'), (2024, '501', '', 7, 0, 0, '2024-01-02')");
    EXPECT_TRUE(AccumulateDailyIntoArchive(*s_, "S_AMS_A", "S_AMS_D"));
    // One number checks three months: 5 + 2 = 7, (1 + 3) * 10 = 40 and 4 * 100 = 400.
    EXPECT_DOUBLE_EQ(Number("SELECT DtM1 + KtM2 * 10 + DtM12 * 100 FROM DbSysA.S_AMS_A WHERE "
                            "Smetka = '411'"),
                     7 + 40 + 400);
    // The later of the two dates is kept as the last one.
    EXPECT_EQ(
        s_->Db().QueryValue("SELECT LDate FROM DbSysA.S_AMS_A WHERE Smetka = '411'").AsString(),
        "2024-12-01");
    EXPECT_DOUBLE_EQ(Number("SELECT DtM1 FROM DbSysA.S_AMS_A WHERE Smetka = '501'"), 7);
}

TEST_F(LedgerChecks, FailedWriteStopsTheAccumulationAndRollsBack) {
    // The CHECK makes a write of 100 or more fail, which lets the test break the run in the
    // middle.
    Exec("CREATE TABLE DbSysA.T_A (K TEXT PRIMARY KEY, FDate DATE, LDate DATE, DtM1 REAL "
         "CHECK (DtM1 < 100), KtM1 REAL)");
    Exec("CREATE TABLE DbSysD.T_D (K TEXT PRIMARY KEY, FDate DATE, LDate DATE, DtM1 REAL, KtM1 "
         "REAL)");
    Exec("INSERT INTO DbSysA.T_A VALUES ('a', NULL, NULL, 1, 0)");
    // a can be added, b with 500 breaks the CHECK, and c would be fine by itself.
    Exec("INSERT INTO DbSysD.T_D VALUES ('a', '2024-01-01', NULL, 5, 0), ('b', '2024-01-02', "
         "NULL, 500, 0), ('c', '2024-01-03', NULL, 1, 0)");
    EXPECT_FALSE(AccumulateDailyIntoArchive(*s_, "T_A", "T_D"));
    // The message is the FDate of the row that failed, which is b.
    EXPECT_EQ(driver_.LastMessage(), "2024-01-02");
    // a is back at 1 instead of 6, and the count below shows that c was not added either: the run
    // goes in whole or not at all.
    EXPECT_DOUBLE_EQ(Number("SELECT DtM1 FROM DbSysA.T_A WHERE K = 'a'"), 1);
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DbSysA.T_A"), 1);
}

TEST_F(LedgerChecks, NextYearTakesThePreviousYearsGrossTotalsAsOpening) {
    // X has 1000 + 200 in debit and 50 in credit for 2024. Y has a row in 2024 but none in 2025,
    // and 412 is an account not asked for.
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, DtNach, DtM1, KtM3) VALUES "
         "(2024, '411', 'X', 1000, 200, 50), (2024, '411', 'Y', 0, 5, 0), "
         "(2025, '411', 'X', 0, 30, 0), (2025, '412', 'X', 0, 9, 0)");
    Exec("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, DtM2) VALUES (2025, '411', 'X', 4)");
    BuildSaldoTables(*s_, 2025, "411", "", "", "", "", "", false, false, "");
    const std::string t = s_->QualifiedName("Temp", "Sald_A");
    EXPECT_DOUBLE_EQ(Number("SELECT DtNach - KtNach FROM " + t + " WHERE AN1 = 'X'"), 1150);
    // Debit and credit are carried over separately: 1200 against 50, not the net 1150 alone.
    EXPECT_DOUBLE_EQ(Number("SELECT DtNach FROM " + t + " WHERE AN1 = 'X'"), 1200);
    // 30 from the archive and 4 from the daily table.
    EXPECT_DOUBLE_EQ(Number("SELECT DtM1 + DtM2 FROM " + t + " WHERE AN1 = 'X'"), 34);
    // Y gets a row from its 2024 turnover alone, so a balance is not lost when the new year has no
    // entries.
    EXPECT_DOUBLE_EQ(Number("SELECT DtNach FROM " + t + " WHERE AN1 = 'Y'"), 5);
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM " + t), 2);
    // 2026 is two years after the working year 2024, which is answered with a message.
    BuildSaldoTables(*s_, 2026, "411", "", "", "", "", "", false, false, "");
    EXPECT_EQ(driver_.LastMessage(), "Счетоводна година: 2024\n\rГодина документа: 2026?!?");
}

// Builds a table with one row per given day. Suma1 counts up from first, so its value tells which
// row it came from: with first 10, the third day holds 12. Suma2 starts at 0 for the copy to fill.
std::unique_ptr<data::MemTable> DailySeries(int year, const std::vector<std::pair<int, int>>& days,
                                            double first) {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Data", data::FieldType::Date);
    t->AddFieldDef("Suma1", data::FieldType::Float);
    t->AddFieldDef("Suma2", data::FieldType::Float);
    t->CreateDataSet();
    for (const auto& [m, d] : days)
        t->AppendRecord({core::EncodeDate(year, m, d), first++, 0.0});
    return t;
}

TEST_F(LedgerChecks, DailySumsArePairedByCalendarDayAcrossALeapYear) {
    // Only the first table has 29 February, so pairing by row number would give 11 to that day.
    // Pairing by calendar day gives it to 1 March.
    auto a = DailySeries(2024, {{2, 28}, {2, 29}, {3, 1}}, 1);
    auto c = DailySeries(2023, {{2, 28}, {3, 1}}, 10);
    EXPECT_TRUE(CopyDailySumsSkippingLeapDay(*a, *c));
    a->First();
    EXPECT_DOUBLE_EQ(a->FieldByName("Suma2").AsFloat(), 10);
    a->Last();
    EXPECT_DOUBLE_EQ(a->FieldByName("Suma2").AsFloat(), 11);
    // The other way round: the source has the leap day, its 11 is passed over and 1 March takes
    // 12.
    auto a2 = DailySeries(2023, {{2, 28}, {3, 1}}, 1);
    auto c2 = DailySeries(2024, {{2, 28}, {2, 29}, {3, 1}}, 10);
    EXPECT_TRUE(CopyDailySumsSkippingLeapDay(*a2, *c2));
    a2->Last();
    EXPECT_DOUBLE_EQ(a2->FieldByName("Suma2").AsFloat(), 12);
}

TEST_P(LedgerModes, RowsOfReversedDocumentsLeaveTheReportTable) {
    // Reversed documents are marked 1 in the archive and 9 in the daily table; 0 is an ordinary
    // one. Rows 1 and 3 therefore go and row 2 stays.
    Exec("INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, BelStorno) VALUES "
         "(2024, 1, 888, 1, 1, 1), (2024, 1, 888, 1, 2, 0)");
    Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, BelStorno) VALUES "
         "(2024, 2, 888, 1, 3, 9)");
    const std::string t = Temp().QualifiedName("Temp", "Rep");
    Temp().Db().ExecuteScript("CREATE TABLE " + t + " (Id INTEGER, Sar1 INTEGER, Sar2 INTEGER);" +
                              "INSERT INTO " + t + " VALUES (1, 1, 1), (2, 1, 2), (3, 1, 3)");
    const auto temp = [&](const std::string& sql) { return Temp().Db().QueryValue(sql).AsFloat(); };
    DeleteStornoedRows(Temp(), "Rep", "Id");
    EXPECT_DOUBLE_EQ(temp("SELECT SUM(Id) FROM " + t), 2);
    // A text that is not a plain column name leaves the table and its one remaining row as they
    // were.
    DeleteStornoedRows(Temp(), "Rep", "Id; DROP TABLE x");
    EXPECT_DOUBLE_EQ(temp("SELECT COUNT(*) FROM " + t), 1);
}

TEST_P(LedgerModes, ScreenDocumentRowsOfBothArraysIntoTemp) {
    for (const char* t : {"DbSysD.SYS_VR_D", "DbSysA.SYS_VR_A"}) {
        // SAR1 is 1 for the daily table and 2 for the archive, so the same document number can be
        // put in both without clashing.
        const std::string arr = std::string(t).back() == 'D' ? "1" : "2";
        Exec(std::string("INSERT INTO ") + t +
             " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES "
             "(2024, 3, 789, " +
             arr +
             ", 1, 1, 20, 'глава'), "
             "(2024, 3, 725, " +
             arr +
             ", 2, 1, 20, 'друг вид'), "
             "(2024, 7, 789, " +
             arr + ", 3, 1, 20, 'извън месеците')");
    }
    // One row from each array: 725 does not meet the condition, and month 7 is outside 1 to 6.
    EXPECT_EQ(CopyScreenDocumentRowsToTemp(Temp(), "NED = 789", 2024, 1, 6), 2);
    EXPECT_DOUBLE_EQ(Temp()
                         .Db()
                         .QueryValue("SELECT COUNT(*) FROM " + Temp().QualifiedName("Temp", "VR") +
                                     " WHERE SUD = 'глава'")
                         .AsFloat(),
                     2);
    // A second copy replaces the table.
    EXPECT_EQ(CopyScreenDocumentRowsToTemp(Temp(), "NED = 725", 2024, 3, 3), 2);
    // A blank condition is refused with an exception instead of being taken as no condition at
    // all.
    EXPECT_THROW(CopyScreenDocumentRowsToTemp(Temp(), " ", 2024, 1, 12), core::Error);
}

TEST_P(LedgerModes, DepartmentAccountsOfAFormula) {
    Exec("CREATE TABLE IF NOT EXISTS DBKart.SmPoZvena (Smetka TEXT, Zveno TEXT, SmetkaZ TEXT, "
         "PRIMARY KEY (Smetka, Zveno))");
    // 703 gets no row here, so its department has to come from the text of the formula.
    Exec("INSERT INTO DBKart.SmPoZvena VALUES ('601', '12', '6011'), ('602', '12', '6021')");
    std::string res;
    // 601Z and 602Z are replaced by the accounts stored for department 12, while in 703/Z the Z
    // itself becomes 12.
    ApplyDepartmentAccounts("601Z,602Z,703/Z", "Z", "12", res);
    EXPECT_EQ(res, "6011,6021,703/12");
    // res still holds the formula's result and is overwritten; a path with no analytics comes back
    // unchanged.
    GeneralizeAccountPath("411", res);
    EXPECT_EQ(res, "411");
}

PELVA_BOTH_MODES(LedgerModes);

} // namespace ledger_reads_test
} // namespace ledger
