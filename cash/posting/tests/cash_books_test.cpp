// The cash books built from the journal lines of both arrays: the opening before the first day,
// the lines of the period with their texts and correspondent paths, the analytic codes, the
// reversals left out, and the currency book in quantities.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "cash/posting/CashBooks.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "testing/CashBookLines.h"

namespace cash_books_test {

using testkit::CashLine;

class CashBooks : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> n{0};
        dir_ = core::TempRoot() + "/pelva-cash-books-" + std::to_string(::getpid()) + "-" +
               std::to_string(n++);
        std::filesystem::remove_all(dir_);
        data::DatabaseOptions options;
        options.Durable = false; // the folder does not outlive the test
        session_ = std::make_unique<data::Session>(dir_, options);
        data::ApplyRegisteredMigrations(*session_);
        Db().Execute("INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (24, 'ПКО'), "
                     "(25, 'РКО')");
    }
    void TearDown() override {
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    data::Database& Db() { return session_->Db(); }
    void Add(const std::vector<CashLine>& lines) {
        for (const auto& l : lines)
            testkit::AddCashLine(Db(), l);
    }

    cash::CashBookQuery Day(const std::string& day) {
        cash::CashBookQuery q;
        q.Account = "501";
        q.From = q.To = core::StrToDate(day);
        return q;
    }

    // "kind|number|date|text|receipt|payment|KWidDoc|NNDoc|correspondent" per row.
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        for (rows_.First(); !rows_.Eof(); rows_.Next())
            out.push_back(rows_.FieldByName("MD_Text").AsString() + "|" +
                          rows_.FieldByName("NDoc").AsString() + "|" +
                          core::DateToStr(rows_.FieldByName("Data").AsDateTime()) + "|" +
                          rows_.FieldByName("StopText").AsString() + "|" +
                          core::FormatFloat("0.00", rows_.FieldByName("Prihod").AsFloat()) + "|" +
                          core::FormatFloat("0.00", rows_.FieldByName("Razhod").AsFloat()) + "|" +
                          rows_.FieldByName("KWidDoc").AsString() + "|" +
                          rows_.FieldByName("NNDoc").AsString() + "|" +
                          rows_.FieldByName("Smetka").AsString());
        return out;
    }
    std::string Figures() const {
        return core::FormatFloat("0.00", f_.SaldoPrihod) + " " +
               core::FormatFloat("0.00", f_.SaldoRazhod) + " " +
               core::FormatFloat("0.00", f_.PrihodDay) + " " +
               core::FormatFloat("0.00", f_.RazhodDay);
    }

    std::string dir_;
    std::unique_ptr<data::Session> session_;
    data::MemTable rows_;
    cash::CashBookFigures f_;
};

TEST_F(CashBooks, DayBookOpensWithEverythingBeforeTheDayAndListsItsLines) {
    testkit::AddTurnover(Db(), 2012, "501", "", "", 0, 100, 0);
    testkit::AddTurnover(Db(), 2012, "501", "", "", 2, 300, 0);
    Add({
        {.Day = "2012-02-10", .Debit = 300, .NDoc = "1", .Archive = true}, // an earlier month
        {.Day = "2012-03-14", .Credit = 50, .KWidDoc = 25, .NDoc = "2"},   // the day before
        {.Day = "2012-03-15",
         .Credit = 120,
         .KWidDoc = 25,
         .NDoc = "12",
         .StopOp = "Заплати",
         .TextSt = "аванс",
         .KorSm = "421",
         .KorAn1 = "7"},
        {.Day = "2012-03-15", .Debit = 200, .NDoc = "9", .StopOp = "Продажба", .Archive = true},
        {.Day = "2012-03-15", .Debit = 100, .NDoc = "10", .StopOp = "Продажба"},
        {.Day = "2012-03-16", .Debit = 1000, .NDoc = "11"}, // the day after
        {.Account = "503", .Day = "2012-03-15", .Debit = 7, .NDoc = "1"},
    });
    ASSERT_TRUE(cash::BuildCashBook(*session_, Day("15.03.2012"), f_, rows_));
    EXPECT_EQ(Figures(), "350.00 0.00 300.00 120.00");
    // By kind, then by number as a number: 9 before 10.
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "ПКО|9|15.03.2012|Продажба|200.00|0.00|24|9|/////",
                          "ПКО|10|15.03.2012|Продажба|100.00|0.00|24|10|/////",
                          "РКО|12|15.03.2012|Заплати - аванс|0.00|120.00|25|12|421/7////",
                      }));
}

TEST_F(CashBooks, CodesNarrowTheLevelsAndReversalsCanBeLeftOut) {
    Add({
        {.An1 = "7", .An2 = "2", .Day = "2012-03-15", .Debit = 10, .NDoc = "1"},
        {.An1 = "7", .An2 = "3", .Day = "2012-03-15", .Debit = 20, .NDoc = "2"},
        {.An1 = "8", .An2 = "2", .Day = "2012-03-15", .Debit = 40, .NDoc = "3"},
        {.An1 = "7", .An2 = "2", .Day = "2012-03-15", .Debit = 80, .NDoc = "4", .BelStorno = 1},
        {.An1 = "7", .An2 = "2", .Day = "2012-03-15", .Debit = -80, .NDoc = "4", .BelStorno = 9},
    });
    struct Case {
        int option;
        std::string code1, code2;
        bool withoutReversals;
        std::string figures;
    } cases[] = {
        {0, "", "", false, "0.00 0.00 70.00 0.00"},   {1, "7", "", false, "0.00 0.00 30.00 0.00"},
        {2, "7", "2", false, "0.00 0.00 10.00 0.00"}, {3, "8", "2", false, "0.00 0.00 40.00 0.00"},
        {2, "7", "2", true, "0.00 0.00 10.00 0.00"},  {0, "", "", true, "0.00 0.00 70.00 0.00"},
    };
    for (const auto& c : cases) {
        auto q = Day("15.03.2012");
        ASSERT_TRUE(cash::LevaCashLevels(c.option, c.code1, c.code2, q.Levels));
        q.WithoutReversals = c.withoutReversals;
        cash::BuildCashBook(*session_, q, f_, rows_);
        EXPECT_EQ(Figures(), c.figures) << c.option << " " << c.code1 << "/" << c.code2;
    }
    // With every document the reversed one and its reversal are both listed.
    auto q = Day("15.03.2012");
    cash::BuildCashBook(*session_, q, f_, rows_);
    EXPECT_EQ(rows_.RecordCount(), 5);
    q.WithoutReversals = true;
    cash::BuildCashBook(*session_, q, f_, rows_);
    EXPECT_EQ(rows_.RecordCount(), 3);

    std::vector<std::string> levels;
    for (int option : {-1, 4, 5})
        EXPECT_FALSE(cash::LevaCashLevels(option, "7", "2", levels)) << option;
}

TEST_F(CashBooks, CreditOpeningGoesToThePaymentSideAndAnEmptyBookIsNoBook) {
    Add({{.Day = "2012-03-01", .Credit = 50, .KWidDoc = 25, .NDoc = "1"}});
    ASSERT_TRUE(cash::BuildCashBook(*session_, Day("15.03.2012"), f_, rows_));
    EXPECT_EQ(Figures(), "0.00 50.00 0.00 0.00");
    EXPECT_EQ(rows_.RecordCount(), 0);
    EXPECT_FALSE(cash::BuildCashBook(*session_, Day("15.02.2012"), f_, rows_));
}

TEST_F(CashBooks, PeriodTakesEveryDayBetweenItsEnds) {
    Add({
        {.Day = "2012-03-09", .Debit = 5, .NDoc = "1"},
        {.Day = "2012-03-10", .Debit = 10, .NDoc = "2"},
        {.Day = "2012-03-11", .Credit = 4, .KWidDoc = 25, .NDoc = "3"},
        {.Day = "2012-03-12", .Debit = 20, .NDoc = "4", .Archive = true},
        {.Day = "2012-03-13", .Debit = 100, .NDoc = "5"},
    });
    auto q = Day("10.03.2012");
    q.To = core::StrToDate("12.03.2012");
    ASSERT_TRUE(cash::BuildCashBook(*session_, q, f_, rows_));
    EXPECT_EQ(Figures(), "5.00 0.00 30.00 4.00");
    EXPECT_EQ(rows_.RecordCount(), 3);
}

TEST_F(CashBooks, CurrencyBookCountsTheCurrencyAndMarksReceiptsAndPayments) {
    Add({
        {.Account = "502", .An1 = "USD", .Day = "2012-03-01", .Debit = 190, .QtyDebit = 100},
        {.Account = "502",
         .An1 = "USD",
         .Day = "2012-03-15",
         .Debit = 95,
         .KWidDoc = 7,
         .NDoc = "3",
         .KorSm = "411",
         .QtyDebit = 50},
        {.Account = "502",
         .An1 = "USD",
         .Day = "2012-03-15",
         .Credit = 475,
         .KWidDoc = 7,
         .NDoc = "4",
         .QtyCredit = 250},
        {.Account = "502", .An1 = "EUR", .Day = "2012-03-15", .Debit = 195, .QtyDebit = 100},
    });
    auto q = Day("15.03.2012");
    q.Account = "502";
    q.Levels = {"USD"};
    q.Currency = true;
    ASSERT_TRUE(cash::BuildCashBook(*session_, q, f_, rows_));
    EXPECT_EQ(Figures(), "100.00 0.00 50.00 250.00");
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "|3|15.03.2012||50.00|0.00|24|3|411/////",
                          "|4|15.03.2012||0.00|250.00|25|4|/////",
                      }));
}

} // namespace cash_books_test
