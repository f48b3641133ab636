// The ledger checks of the shared helpers: line VAT adjustment, the accounting period check on
// the local store; turnover accumulation, copies and balance tables over a given session;
// balances at a date, the stock check and the report-table helpers in both modes.
#include <gtest/gtest.h>

#include "FirmModes.h"
#include "Fixtures.h"
#include "common/AccountBalances.h"
#include "common/ClientSession.h"
#include "common/LedgerLoads.h"
#include "common/LineVat.h"
#include "common/PeriodCheck.h"
#include "common/SaldoTables.h"
#include "common/StockShortage.h"
#include "common/TableCopy.h"
#include "common/TurnoverAccumulation.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"

namespace common {
namespace {

using fixtures::LocalFixture;

// Fixture for the helpers that run on the local store or on a session handed to them. The masks
// and the work year are session settings the helpers read, so they are set before each test, after
// the base SetUp.
class LedgerChecks : public LocalFixture {
protected:
    void SetUp() override {
        LocalFixture::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().QuantityMask = "0.000";
        common::CurrentSession().PriceMask = "0.00";
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().Nastr_1_703_788_788 = 2;
    }
    std::string Name() const override { return "ledger-checks"; }
    // Reads one numeric result; sums and counts alike come back as a float.
    double Number(const std::string& sql) { return s_->Db().QueryValue(sql).AsFloat(); }
    // A journal line of the archive array under the account path 304/01/A1.
    void Posting(const std::string& isoDate, int month, double qtyDt, double sumDt, int no) {
        // The number serves both as No and as SAR2, so postings with different numbers differ in
        // both. The year is fixed at 2024 and the month is passed apart from the date; nothing
        // here checks that they agree, so callers must keep them in step.
        Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, DataSch, "
             "SAR1, SAR2, SARN, NStat, KolDt, SumDt) VALUES ('304', '01', 'A1', 2024, " +
             std::to_string(month) + ", " + std::to_string(no) + ", 888, '" + isoDate + "', 1, " +
             std::to_string(no) + ", 1, 1, " + std::to_string(qtyDt) + ", " +
             std::to_string(sumDt) + ")");
    }
    // The chart row of 304 and an opening of qty (value 10 a unit) in warehouse 01, article A1.
    void Stock(double qty) {
        // Replaces a chart row of 304 if there is one already, so the account has three levels
        // whatever was seeded.
        Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES ('304', "
             "'Стоки', 3)");
        // Quantities and values are kept in two tables: this one takes the opening quantity and
        // the next statement the opening value. Stock(10) writes 10 here and 100 there, which
        // gives a price of 10.
        Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach) VALUES (2024, '304', "
             "'01', 'A1', " +
             std::to_string(qty) + ")");
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach) VALUES (2024, '304', "
             "'01', 'A1', " +
             std::to_string(qty * 10) + ")");
    }
};

// Fixture for the helpers that must give the same results in both modes. It uses the same masks
// and year as LedgerChecks, so figures and message texts can be compared in the same form.
class LedgerModes : public fixtures::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().QuantityMask = "0.000";
        common::CurrentSession().PriceMask = "0.00";
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().Nastr_1_703_788_788 = 2;
    }
    // Writes the same archive line as LedgerChecks::Posting, through the Exec of this fixture. A
    // change to the columns has to be made in both.
    void Posting(const std::string& isoDate, int month, double qtyDt, double sumDt, int no) {
        Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, DataSch, "
             "SAR1, SAR2, SARN, NStat, KolDt, SumDt) VALUES ('304', '01', 'A1', 2024, " +
             std::to_string(month) + ", " + std::to_string(no) + ", 888, '" + isoDate + "', 1, " +
             std::to_string(no) + ", 1, 1, " + std::to_string(qtyDt) + ", " +
             std::to_string(sumDt) + ")");
    }
    // The counterpart of LedgerChecks::Stock: a chart row, the opening quantity, and an opening
    // value of ten times that quantity.
    void Stock(double qty) {
        Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES ('304', "
             "'Стоки', 3)");
        Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach) VALUES (2024, '304', "
             "'01', 'A1', " +
             std::to_string(qty) + ")");
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach) VALUES (2024, '304', "
             "'01', 'A1', " +
             std::to_string(qty * 10) + ")");
    }
    // The workstation's private work tables.
    data::Session& Temp() {
        // Opened at the first call and reused afterwards, so tables made in Temp by one call are
        // there for the next. It needs a running workstation, because its folder lies under the
        // workstation's.
        if (!temp_)
            temp_ = std::make_unique<data::Session>(Ws().Dir() + "/work");
        return *temp_;
    }
    void TearDown() override {
        // Closed before the base TearDown, as the session works in a folder of the workstation
        // that is about to go.
        temp_.reset();
        FirmModes::TearDown();
    }

private:
    std::unique_ptr<data::Session> temp_;
};

// Builds document lines in memory. Each row must list its values in the order of the fields below:
// sign, percent, net sum, VAT, gross sum, tax base. The percent is text, so "20" and "9" are
// strings.
std::unique_ptr<data::MemTable> VatLines(const std::vector<std::vector<data::Value>>& rows) {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("sign", data::FieldType::Integer);
    t->AddFieldDef("DDSPrc", data::FieldType::String, 10);
    t->AddFieldDef("Suma", data::FieldType::Float);
    t->AddFieldDef("dds", data::FieldType::Float);
    t->AddFieldDef("SumaDDS", data::FieldType::Float);
    t->AddFieldDef("DanOsnova", data::FieldType::Float);
    t->CreateDataSet();
    for (const auto& r : rows)
        t->AppendRecord(r);
    return t;
}

TEST_F(LedgerChecks, LineWithLargestVatTakesTheRoundingDifference) {
    // Each line carries 2.00 of VAT, 6.00 together, while the total returned is 6.02. The missing
    // 0.02 goes to one line. All three tie for the largest VAT, and the first of them takes it.
    auto lines = VatLines({{22, "20", 10.02, 2.00, 12.02, 10.02},
                           {22, "20", 10.02, 2.00, 12.02, 10.02},
                           {23, "20", 10.02, 2.00, 12.02, 10.02}});
    double base = 0, vat = 0;
    ASSERT_TRUE(RecalcLinesVat(*lines, "dds", base, vat));
    EXPECT_NEAR(base, 30.06, 1e-9);
    EXPECT_NEAR(vat, 6.02, 1e-9);
    lines->First();
    // The corrected line stays consistent in itself: VAT 2.00 + 0.02 = 2.02 and gross 10.02 + 2.02
    // = 12.04, with the tax base left at 10.02.
    EXPECT_NEAR(lines->FieldByName("dds").AsFloat(), 2.02, 1e-9);
    EXPECT_NEAR(lines->FieldByName("SumaDDS").AsFloat(), 12.04, 1e-9);
    EXPECT_NEAR(lines->FieldByName("DanOsnova").AsFloat(), 10.02, 1e-9);
    // The second line keeps its 2.00, which shows that the difference isn't spread over the lines.
    lines->Next();
    EXPECT_NEAR(lines->FieldByName("dds").AsFloat(), 2.00, 1e-9);
}

TEST_F(LedgerChecks, MixedPercentsOrTooFewLinesChangeNothing) {
    // The value -1 can't come from these lines, so finding it in base at the end proves that a
    // refused call leaves that output alone.
    double base = -1, vat = -1;
    auto mixed =
        VatLines({{22, "20", 10.02, 2.00, 12.02, 10.02}, {22, "9", 10.02, 0.9, 10.92, 10.02}});
    EXPECT_FALSE(RecalcLinesVat(*mixed, "dds", base, vat));
    // A single line leaves nothing to distribute among lines, so the call returns false.
    auto one = VatLines({{22, "20", 10.02, 2.00, 12.02, 10.02}});
    EXPECT_FALSE(RecalcLinesVat(*one, "dds", base, vat));
    // Two lines with one percent, as in the accepted case, but with signs 5 and 6 in place of 22
    // and 23. The sign alone makes the call refuse them.
    auto otherKinds = VatLines({{5, "20", 10.02, 2.00, 12.02, 10.02}, {6, "20", 1, 0.2, 1.2, 1}});
    EXPECT_FALSE(RecalcLinesVat(*otherKinds, "dds", base, vat));
    EXPECT_EQ(base, -1);
    // Back to the first row before reading, since the call may have moved the cursor.
    mixed->First();
    EXPECT_NEAR(mixed->FieldByName("dds").AsFloat(), 2.00, 1e-9);
}

// The work period ends in March while VAT periods exist up to April. A refusal of an April date
// therefore comes from the work period and not from a missing VAT period.
class PeriodChecks : public LedgerChecks {
protected:
    void SetUp() override {
        LedgerChecks::SetUp();
        common::CurrentSession().WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        common::CurrentSession().WorkPeriodEnd = core::EncodeDate(2024, 3, 31);
        // One VAT period a month, numbered by the month and running from its first to its last
        // day; for m = 2 that is 2024-02-01 to 2024-02-29. The number is what a successful check
        // returns in id.
        for (int m = 1; m <= 4; ++m)
            Exec("INSERT INTO DBSys.DDS_Period VALUES (2024, " + std::to_string(m) + ", '" +
                 core::ToIsoDate(core::EncodeDate(2024, m, 1)) + "', '" +
                 core::ToIsoDate(core::EncodeDate(2024, m, core::DaysInMonth(2024, m))) + "')");
    }
};

TEST_F(PeriodChecks, InvalidDateGivesMinusOneAndAsksNothing) {
    int id = 0;
    // February has no 31st day, so the text fails as a date before any period is looked up. The
    // outcome is -1 and a single message.
    EXPECT_FALSE(CheckAccountingPeriod("31.02.2024", id, true));
    EXPECT_EQ(id, -1);
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages()[0].Text, "Некоректно въведена дата");
}

TEST_F(PeriodChecks, LastDayOfThePeriodAllowedAndTheNextRefused) {
    int id = 0;
    // The end date belongs to the period: 31 March passes and yields 3, the number of the March
    // VAT period.
    EXPECT_TRUE(CheckAccountingPeriod("31.03.2024", id, false));
    EXPECT_EQ(id, 3);
    EXPECT_TRUE(driver_.Messages().empty());
    // The answer is registered before the call, because the refusal opens a form that has to be
    // closed for the call to return.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(CheckAccountingPeriod("01.04.2024", id, false));
    // Outside the work period the id is -999, which callers can tell from -1 for a bad date and
    // -99999 for a VAT period.
    EXPECT_EQ(id, -999);
    EXPECT_EQ(driver_.LastMessage(), "               Неразрешен счетоводен период!\r\r\n"
                                     "Текущо разрешен период: 01.01.2024 г. - 31.03.2024 г.");
}

TEST_F(PeriodChecks, MissingOrClosedVatPeriodIsRefused) {
    // February loses its VAT period though it lies within the work period, so the first check
    // below passes the work period and fails on the missing row.
    Exec("DELETE FROM DBSys.DDS_Period WHERE PID = 2");
    Exec("INSERT INTO DBSys.DDSFINISH (God, Mes, Data, Sar1, Sar2) VALUES (2024, 1, "
         "'2024-02-10', 7, 9)");
    int id = 0;
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(CheckAccountingPeriod("15.02.2024", id, false));
    EXPECT_EQ(id, -99999);
    EXPECT_EQ(driver_.LastMessage(), "Несъществуващ период по ЗДДС!");
    // January is closed for VAT, yet the date is accepted with false as the last argument. The
    // same date with true is refused, so that argument switches on the check for closed periods.
    EXPECT_TRUE(CheckAccountingPeriod("15.01.2024", id, false));
    EXPECT_FALSE(CheckAccountingPeriod("15.01.2024", id, true));
    // A missing and a closed period share the id -99999; only the message tells them apart.
    EXPECT_EQ(id, -99999);
    // The archive numbers 7 and 9 and the date are taken from the DDSFINISH row, with 2024-02-10
    // shown as 10.02.2024.
    EXPECT_EQ(driver_.LastMessage(), "Приключен ДДС период архивен № 7 - 9 от дата:10.02.2024");
}

TEST_F(PeriodChecks, ValueKinds) {
    // The decimal sign for kind 'F' is the comma, so "12,5" is a number and "12.5" is not.
    EXPECT_TRUE(CheckValueType("12,5", 'F', false));
    EXPECT_FALSE(CheckValueType("12.5", 'F', false));
    EXPECT_FALSE(CheckValueType("12", 'I', false));
    // Passing true lets an empty value through for kind 'I' but doesn't excuse an unknown kind
    // such as 'X'.
    EXPECT_FALSE(CheckValueType("", 'X', true));
    EXPECT_TRUE(CheckValueType("", 'I', true));
    EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
}

TEST_P(LedgerModes, StockAtDateLeavesOutThatDaysPostings) {
    Stock(10);
    Posting("2024-02-15", 2, 2, 20, 1);
    Posting("2024-03-10", 3, 5, 50, 2);
    double qty = 0, value = 0, price = 0;
    // The stock is taken as it stood at the start of the date. The opening 10 and the 2 of 15
    // February make 12, worth 100 + 20 = 120, so the price is 120 / 12 = 10. The 5 posted on 10
    // March itself are left out.
    GetAccountStockAtDate("304/01/A1/*/*/*", qty, value, core::EncodeDate(2024, 3, 10), price);
    EXPECT_DOUBLE_EQ(qty, 12);
    EXPECT_DOUBLE_EQ(value, 120);
    EXPECT_DOUBLE_EQ(price, 10);
    // One day later the posting of 10 March counts as well: 12 + 5 = 17.
    GetAccountStockAtDate("304/01/A1/*/*/*", qty, value, core::EncodeDate(2024, 3, 11), price);
    EXPECT_DOUBLE_EQ(qty, 17);
    double dq = 0, cq = 0, ds = 0, cs = 0;
    // The turnover covers only the month of the date, so February's 2 don't appear. With true the
    // day itself is included and gives 5 units worth 50.
    GetMonthTurnover("304/01/A1", dq, cq, core::EncodeDate(2024, 3, 10), ds, cs, true);
    EXPECT_DOUBLE_EQ(dq, 5);
    EXPECT_DOUBLE_EQ(ds, 50);
    // With false the day is left out, and as March has no other posting the debit quantity is 0.
    GetMonthTurnover("304/01/A1", dq, cq, core::EncodeDate(2024, 3, 10), ds, cs, false);
    EXPECT_DOUBLE_EQ(dq, 0);
}

// Builds a sale document: a heading row of kind 1, then one row of kind 3012 for each article. A
// row's text holds its pieces separated by line breaks, in the order account, warehouse, article,
// quantity, name.
std::unique_ptr<data::MemTable>
SaleRows(const std::vector<std::pair<std::string, std::string>>& lines) {
    std::unique_ptr<data::MemTable> rs;
    std::unique_ptr<data::MemoryStream> s;
    // EXPECT is used because a gtest ASSERT returns without a value and can't stand in a function
    // that returns one.
    EXPECT_TRUE(data::CreateDocumentRecordSet(rs, s));
    std::int64_t no = 0;
    rs->AppendRecord({++no, std::int64_t{1}, std::string("шапка\r\n")});
    // The row number carries on from the heading, so the first article line is number 2.
    for (const auto& [article, qty] : lines)
        rs->AppendRecord(
            {++no, std::int64_t{3012},
             "304\r\n01\r\n" + article + "\r\n" + qty + "\r\nСтока " + article + "\r\n"});
    return rs;
}

// Positions: account 0, levels 1 and 2, quantity 3, name 4.
constexpr const char* kFields = "0,1,2,999,999,999,3,999,999,4";

TEST_P(LedgerModes, LinesOfOneArticleAreSummedBeforeTheCheck) {
    Stock(10);
    // Neither line exceeds the stock of 10 by itself; only their sum, 11, does. A check made line
    // by line would let this document through.
    auto rs = SaleRows({{"A1", "6"}, {"A1", "5"}});
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // "3012" selects the rows to check, which passes over the heading. In kFields the entries 999
    // lie beyond the five pieces of a line, so those places have no value in the text.
    EXPECT_FALSE(CheckStockShortage(*rs, "3012", kFields, 789, core::EncodeDate(2024, 3, 1)));
    // One message for the article and not one for each of its lines. The quantities in it have
    // three decimals, following QuantityMask.
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages()[0].Text,
              "Недостиг на материали(стока):\r\nСклад: 01\r\nАртикул: A1 - Стока A1\r\n"
              "Необходимо количество: 11.000\r\nНалично количество: 10.000");
    // 6 + 4 = 10 uses up the stock exactly and is allowed: only a need above the stock is a
    // shortage. The message count stays at 1, left from the first check.
    auto enough = SaleRows({{"A1", "6"}, {"A1", "4"}});
    EXPECT_TRUE(CheckStockShortage(*enough, "3012", kFields, 789, core::EncodeDate(2024, 3, 1)));
    EXPECT_EQ(driver_.Messages().size(), 1u);
}

TEST_P(LedgerModes, GoodsSoldBelowZeroAreNotReported) {
    Stock(10);
    // The article's account columns are added here so that the row below can fill them.
    Exec("ALTER TABLE DBKart.Mat ADD COLUMN Smetka TEXT; ALTER TABLE DBKart.Mat ADD COLUMN "
         "Smetka304 TEXT; ALTER TABLE DBKart.Mat ADD COLUMN Smetka303 TEXT");
    Exec("INSERT INTO DBKart.Mat (Id, Smetka, Smetka304, Smetka303) VALUES ('A1', '302', '304', "
         "'303')");
    // With this settings row and the article's accounts in place, a sale of 60 against a stock of
    // 10 passes without a message. A shortage of just one unit is reported in the test above,
    // where neither is set up.
    Exec("INSERT INTO DBSys.ASYS VALUES (1, 703, 788, 102, 'True')");
    auto rs = SaleRows({{"A1", "60"}});
    EXPECT_TRUE(CheckStockShortage(*rs, "3012", kFields, 789, core::EncodeDate(2024, 3, 1)));
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_F(LedgerChecks, AccumulationAddsMonthsAndAppendsNewKeys) {
    // The archive row shares its key with one daily row, while account 501 occurs only in the
    // daily table. One call thus covers both adding to a row and appending one.
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, DtM1, KtM2, LDate) VALUES (2024, "
         "'411', 'K', 5, 1, '2024-01-05')");
    Exec("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, DtM1, KtM2, DtM12, LDate) VALUES "
         "(2024, '411', 'K', 2, 3, 4, '2024-12-01'), (2024, '501', '', 7, 0, 0, '2024-01-02')");
    EXPECT_TRUE(AccumulateDailyIntoArchive(*s_, "S_AMS_A", "S_AMS_D"));
    // Each month gets its own decimal place, so a sum in the wrong column would change the result:
    // DtM1 is 5 + 2 = 7, KtM2 is 1 + 3 = 4 and DtM12 is 4, together 7 + 40 + 400 = 447.
    EXPECT_DOUBLE_EQ(Number("SELECT DtM1 + KtM2 * 10 + DtM12 * 100 FROM DbSysA.S_AMS_A WHERE "
                            "Smetka = '411'"),
                     7 + 40 + 400);
    // The last date moves on from 2024-01-05 to the daily row's 2024-12-01.
    EXPECT_EQ(
        s_->Db().QueryValue("SELECT LDate FROM DbSysA.S_AMS_A WHERE Smetka = '411'").AsString(),
        "2024-12-01");
    EXPECT_DOUBLE_EQ(Number("SELECT DtM1 FROM DbSysA.S_AMS_A WHERE Smetka = '501'"), 7);
}

TEST_F(LedgerChecks, FailedWriteStopsTheAccumulationAndRollsBack) {
    // The CHECK makes the database itself refuse a sum of 100 or more, which gives the test a
    // write that fails midway.
    Exec("CREATE TABLE DbSysA.T_A (K TEXT PRIMARY KEY, FDate DATE, LDate DATE, DtM1 REAL "
         "CHECK (DtM1 < 100), KtM1 REAL)");
    Exec("CREATE TABLE DbSysD.T_D (K TEXT PRIMARY KEY, FDate DATE, LDate DATE, DtM1 REAL, KtM1 "
         "REAL)");
    Exec("INSERT INTO DbSysA.T_A VALUES ('a', NULL, NULL, 1, 0)");
    // Row 'a' could be added, 'b' with 500 breaks the CHECK, and 'c' would be valid again.
    Exec("INSERT INTO DbSysD.T_D VALUES ('a', '2024-01-01', NULL, 5, 0), ('b', '2024-01-02', "
         "NULL, 500, 0), ('c', '2024-01-03', NULL, 1, 0)");
    EXPECT_FALSE(AccumulateDailyIntoArchive(*s_, "T_A", "T_D"));
    // The message is the FDate of the row that failed, 'b'.
    EXPECT_EQ(driver_.LastMessage(), "2024-01-02");
    // Still 1 and not 1 + 5 = 6, and still one row: the addition to 'a' is undone along with the
    // failure and 'c' isn't appended.
    EXPECT_DOUBLE_EQ(Number("SELECT DtM1 FROM DbSysA.T_A WHERE K = 'a'"), 1);
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DbSysA.T_A"), 1);
}

TEST_F(LedgerChecks, CopyKeepsAnArchiveRangeOnlyWhenBothEndsAreGiven) {
    Exec("CREATE TABLE DbSysD.R_D (Sar1 INTEGER, Sar2 INTEGER, T TEXT, PRIMARY KEY (Sar1, Sar2))");
    Exec("CREATE TABLE DbSysA.R_A (Sar1 INTEGER, Sar2 INTEGER, T TEXT, PRIMARY KEY (Sar1, Sar2))");
    Exec("INSERT INTO DbSysD.R_D VALUES (1, 1, 'a'), (1, 5, 'b'), (2, 9, 'c')");
    Exec("INSERT INTO DbSysA.R_A VALUES (1, 1, 'старо')");
    // The lower end is 0, so the range doesn't apply and all three rows are copied, (2, 9) among
    // them. The update mode overwrites the old text of (1, 1) instead of failing on the duplicate
    // key.
    CopyTableByArchiveRange(*s_, "R_A", "DBSysA", "R_D", "DBSysD", BatchMode::batAppendUpdate, 0,
                            7);
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DbSysA.R_A"), 3);
    EXPECT_EQ(s_->Db().QueryValue("SELECT T FROM DbSysA.R_A WHERE Sar2 = 1").AsString(), "a");
    // Both ends are given now, so the range applies. (1, 1) and (1, 5) fit into 1 to 7 while (2,
    // 9) doesn't, and the target goes down from three rows to two.
    CopyTableByArchiveRange(*s_, "R_A", "DBSysA", "R_D", "DBSysD", BatchMode::batAppend, 1, 7);
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DbSysA.R_A"), 2);
    EmptyTable(*s_, "R_A", "DBSysA");
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DbSysA.R_A"), 0);
}

TEST_F(LedgerChecks, NextYearTakesThePreviousYearsGrossTotalsAsOpening) {
    // X has rows in both years, Y only in 2024, and 412 is another account. They test in turn the
    // carried opening, a row that exists through its opening alone, and the account filter.
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, DtNach, DtM1, KtM3) VALUES "
         "(2024, '411', 'X', 1000, 200, 50), (2024, '411', 'Y', 0, 5, 0), "
         "(2025, '411', 'X', 0, 30, 0), (2025, '412', 'X', 0, 9, 0)");
    Exec("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, DtM2) VALUES (2025, '411', 'X', 4)");
    BuildSaldoTables(*s_, 2025, "411", "", "", "", "", "", false, false, "");
    const std::string t = s_->QualifiedName("Temp", "Sald_A");
    // Debit and credit are carried over separately and not netted: 1000 + 200 = 1200 on the debit
    // side and 50 on the credit side, a difference of 1150.
    EXPECT_DOUBLE_EQ(Number("SELECT DtNach - KtNach FROM " + t + " WHERE AN1 = 'X'"), 1150);
    EXPECT_DOUBLE_EQ(Number("SELECT DtNach FROM " + t + " WHERE AN1 = 'X'"), 1200);
    // Turnover of the requested year is joined from both arrays: 30 from the archive and 4 from
    // the daily table.
    EXPECT_DOUBLE_EQ(Number("SELECT DtM1 + DtM2 FROM " + t + " WHERE AN1 = 'X'"), 34);
    EXPECT_DOUBLE_EQ(Number("SELECT DtNach FROM " + t + " WHERE AN1 = 'Y'"), 5);
    // X and Y only; account 412 stays out.
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM " + t), 2);
    // The work year is 2024, so 2025 could be built as the year after it, while 2026 is too far
    // ahead and brings a message.
    BuildSaldoTables(*s_, 2026, "411", "", "", "", "", "", false, false, "");
    EXPECT_EQ(driver_.LastMessage(), "Счетоводна година: 2024\n\rГодина документа: 2026?!?");
}

// Makes one row a day, with Suma1 counting up from first and Suma2 at zero for the call under test
// to fill. Starting at 10, three days get 10, 11 and 12.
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
    // The leap year has one row more than the year it is compared with. Pairing by position would
    // match 29 February with 1 March; pairing by day gives 1 March its own 11.
    auto a = DailySeries(2024, {{2, 28}, {2, 29}, {3, 1}}, 1);
    auto c = DailySeries(2023, {{2, 28}, {3, 1}}, 10);
    EXPECT_TRUE(CopyDailySumsSkippingLeapDay(*a, *c));
    a->First();
    EXPECT_DOUBLE_EQ(a->FieldByName("Suma2").AsFloat(), 10);
    a->Last();
    EXPECT_DOUBLE_EQ(a->FieldByName("Suma2").AsFloat(), 11);
    // Now the source has the extra day. 1 March must take 12, passing over the 11 that belongs to
    // 29 February.
    auto a2 = DailySeries(2023, {{2, 28}, {3, 1}}, 1);
    auto c2 = DailySeries(2024, {{2, 28}, {2, 29}, {3, 1}}, 10);
    EXPECT_TRUE(CopyDailySumsSkippingLeapDay(*a2, *c2));
    a2->Last();
    EXPECT_DOUBLE_EQ(a2->FieldByName("Suma2").AsFloat(), 12);
}

TEST_P(LedgerModes, RowsOfReversedDocumentsLeaveTheReportTable) {
    // Three documents: SAR2 1 is marked with BelStorno 1, SAR2 2 has 0, and SAR2 3 is marked with
    // 9 in the daily array. Any mark other than 0 should count, in either array.
    Exec("INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, BelStorno) VALUES "
         "(2024, 1, 888, 1, 1, 1), (2024, 1, 888, 1, 2, 0)");
    Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, BelStorno) VALUES "
         "(2024, 2, 888, 1, 3, 9)");
    const std::string t = Temp().QualifiedName("Temp", "Rep");
    Temp().Db().ExecuteScript("CREATE TABLE " + t + " (Id INTEGER, Sar1 INTEGER, Sar2 INTEGER);" +
                              "INSERT INTO " + t + " VALUES (1, 1, 1), (2, 1, 2), (3, 1, 3)");
    // Reads from the temporary session, where the report table is, and not from the firm's data.
    const auto temp = [&](const std::string& sql) { return Temp().Db().QueryValue(sql).AsFloat(); };
    DeleteStornoedRows(Temp(), "Rep", "Id");
    // A sum of 2 can only mean that row 2 alone is left, as no other choice among 1, 2 and 3 adds
    // up to it.
    EXPECT_DOUBLE_EQ(temp("SELECT SUM(Id) FROM " + t), 2);
    // Text that isn't a plain field name deletes nothing: the one remaining row is still there.
    DeleteStornoedRows(Temp(), "Rep", "Id; DROP TABLE x");
    EXPECT_DOUBLE_EQ(temp("SELECT COUNT(*) FROM " + t), 1);
}

TEST_P(LedgerModes, ScreenDocumentRowsOfBothArraysIntoTemp) {
    for (const char* t : {"DbSysD.SYS_VR_D", "DbSysA.SYS_VR_A"}) {
        // The array's mark goes into SAR1, which keeps the rows of the two arrays apart once they
        // are in one table. Each array gets a matching row, one of another kind and one in month
        // 7.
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
    // One row from each array: the condition drops kind 725 and the months 1 to 6 drop the row of
    // July.
    EXPECT_EQ(CopyScreenDocumentRowsToTemp(Temp(), "NED = 789", 2024, 1, 6), 2);
    EXPECT_DOUBLE_EQ(Temp()
                         .Db()
                         .QueryValue("SELECT COUNT(*) FROM " + Temp().QualifiedName("Temp", "VR") +
                                     " WHERE SUD = 'глава'")
                         .AsFloat(),
                     2);
    // A second copy replaces the table.
    EXPECT_EQ(CopyScreenDocumentRowsToTemp(Temp(), "NED = 725", 2024, 3, 3), 2);
    // A blank condition is refused with an error instead of being read as "all documents".
    EXPECT_THROW(CopyScreenDocumentRowsToTemp(Temp(), " ", 2024, 1, 12), core::Error);
}

TEST_P(LedgerModes, DepartmentAccountsOfAFormula) {
    Exec("CREATE TABLE IF NOT EXISTS DBKart.SmPoZvena (Smetka TEXT, Zveno TEXT, SmetkaZ TEXT, "
         "PRIMARY KEY (Smetka, Zveno))");
    Exec("INSERT INTO DBKart.SmPoZvena VALUES ('601', '12', '6011'), ('602', '12', '6021')");
    std::string res;
    // A mark right after an account looks up the department's own account, so 601 and 602 for
    // department 12 become 6011 and 6021. After a slash it is a level of the path and is replaced
    // by the department itself: 703/Z becomes 703/12.
    ApplyDepartmentAccounts("601Z,602Z,703/Z", "Z", "12", res);
    EXPECT_EQ(res, "6011,6021,703/12");
    // A path without levels has nothing to generalize and comes back as it is, replacing the
    // earlier text in res.
    GeneralizeAccountPath("411", res);
    EXPECT_EQ(res, "411");
}

// Supplies the modes for the LedgerModes cases only; the LedgerChecks and PeriodChecks tests are
// plain TEST_F and run once.
PELVA_BOTH_MODES(LedgerModes);

} // namespace
} // namespace common
