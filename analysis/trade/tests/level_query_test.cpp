// The level engine over a loaded analysis table: the groupings' levels and totals, the bound
// values of a selected row's condition, percent columns over a zero total, refused orders and
// groupings, and the history of the level cycle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/DrillHistory.h"
#include "analysis/trade/LevelQuery.h"
#include "analysis/trade/RowCondition.h"
#include "analysis/trade/SalesGroupings.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"

namespace analysis {
namespace level_query_test {

// Tests fill this by position, so the order of the members matters. {"K2", "K2 name", "M2", 999,
// 0, 1, "2024-03-11", 1} sets Kurs to 1, then the date, then Storno to 1, and leaves Kol at 1.
struct Line {
    std::string Klient, Ime, Mat;
    double Cena, Dds, Kurs;
    std::string Date = "2024-03-10";
    int Storno = 0;
    double Kol = 1;
};

class LevelEngine : public ::testing::Test {
protected:
    // The table's columns depend on the period: Add writes M3_2024 and DM3_2024 by name, so the
    // definitions have to be made for March 2024. The table is registered while still empty, and
    // the queries see the rows that Add posts later.
    void SetUp() override {
        const core::DateTime from = core::EncodeDate(2024, 3, 1),
                             to = core::EncodeDate(2024, 3, 31);
        table_.FieldDefs() = SalesAnalysisFields(from, to);
        table_.CreateDataSet();
        sql_.Register(kSalesAnalysisSource, table_);
    }
    // Posts one row, with ID and No_Dok both taken from the same counter, so the first line gets 1
    // in both. RStoinost is price plus tax before the rate, while the month columns are multiplied
    // by Kurs. For 50, 10 and 1.95583 that gives RStoinost 60, M3_2024 117.3498 and DM3_2024
    // 97.7915.
    void Add(const Line& l) {
        table_.Append();
        table_.FieldByName("ID").SetValue(data::Value(static_cast<std::int64_t>(++id_)));
        table_.FieldByName("Data").SetValue(data::Value(*core::FromIso(l.Date)));
        table_.FieldByName("No_Dok").SetAsString(std::to_string(id_));
        table_.FieldByName("ID_Klient").SetAsString(l.Klient);
        table_.FieldByName("Ime_Klient").SetAsString(l.Ime);
        table_.FieldByName("ID_Mat").SetAsString(l.Mat);
        table_.FieldByName("ImeMat").SetAsString("Стока " + l.Mat);
        table_.FieldByName("REd_Cena").SetAsFloat(l.Cena);
        table_.FieldByName("RDDS").SetAsFloat(l.Dds);
        table_.FieldByName("RStoinost").SetAsFloat(l.Cena + l.Dds);
        table_.FieldByName("Kurs").SetAsFloat(l.Kurs);
        table_.FieldByName("RKol").SetAsFloat(l.Kol);
        table_.FieldByName("BelStorno").SetValue(data::Value(static_cast<std::int64_t>(l.Storno)));
        // Both March columns are filled whatever l.Date says, so a line dated in April carries
        // amounts here too.
        table_.FieldByName("M3_2024").SetAsFloat((l.Cena + l.Dds) * l.Kurs);
        table_.FieldByName("DM3_2024").SetAsFloat(l.Cena * l.Kurs);
        table_.Post();
    }
    // Options come in by value and their MonthList is overwritten with March 2024, the month whose
    // columns Add fills. A month list set by a test would therefore be lost.
    LevelQuery Level(int grouping, LevelOptions o = {}) {
        o.MonthList = {{3, 2024}};
        LevelQuery q = BuildLevelQuery(grouping, o);
        q.From = "2024-03-01";
        q.To = "2024-03-31";
        return q;
    }
    // The caller owns the opened query. It is built on sql_, so it should be dropped before the
    // fixture is.
    std::unique_ptr<data::Query> Run(const RenderedSql& r) {
        auto q = std::make_unique<data::Query>(sql_);
        RunRendered(*q, r);
        return q;
    }

    // Declared before sql_ and so destroyed after it, which keeps the registered table alive for
    // as long as the engine that refers to it.
    data::MemTable table_;
    data::LocalSql sql_;
    int id_ = 0;
};

// Totals are sums of amount times rate, rounded at the end: 100 + 50 * 1.95583 = 197.7915 gives
// 197.79, the tax 20 + 10 * 1.95583 = 39.5583 gives 39.56, and both together 237.3498 give 237.35.
// Either of the 999 lines would show at once in these figures or in the row count.
TEST_F(LevelEngine, CustomersLevelAndItsTotalsInLeva) {
    Add({"K1", "K1 name", "M1", 100.00, 20.00, 1});
    Add({"K2", "K2 name", "M2", 50.00, 10.00, 1.95583});
    Add({"K2", "K2 name", "M2", 999, 0, 1, "2024-03-11", 1}); // reversed: left out
    Add({"K3", "K3 name", "M2", 999, 0, 1, "2024-04-01"});    // after the period
    auto level = Run(Render(Level(3)));
    ASSERT_EQ(level->RecordCount(), 2);
    // The query stands on its first row once it is run, so K1 is read without a call to First.
    EXPECT_EQ(level->FieldByName("ID_Klient").AsString(), "K1");
    EXPECT_NEAR(level->FieldByName("Suma").AsFloat(), 100.0, 1e-9);
    auto totals = Run(RenderTotals(Level(3)));
    EXPECT_EQ(TotalText(totals->FieldByName("Suma").AsValue(), 2, "0.00"), "197.79");
    EXPECT_EQ(TotalText(totals->FieldByName("DDS").AsValue(), 2, "0.00"), "39.56");
    EXPECT_EQ(TotalText(totals->FieldByName("Obshto").AsValue(), 2, "0.00"), "237.35");
    // Here the text passed as the third argument comes back as it is. It is no pattern for
    // ordinary numbers: the next test passes "0.00" and still gets "100" for 100.0.
    EXPECT_EQ(TotalText(totals->FieldByName("Kol2").AsValue(), 4, "0.000"), "0.000");
}

// 0.125 and 2.5 are exact in binary, so they are true ties and go to the even neighbour, 0.12 and
// 2, where rounding half up would give 0.13 and 3. Trailing zeros are dropped, and -0.001 becomes
// "0" with no minus sign left over.
TEST_F(LevelEngine, TotalsRoundHalfToEvenInTheShortestForm) {
    struct Case {
        double v;
        int decimals;
        const char* text;
    };
    for (const Case& c : {Case{0.125, 2, "0.12"}, Case{0.135, 2, "0.14"}, Case{100.0, 2, "100"},
                          Case{1.23456, 4, "1.2346"}, Case{2.5, 0, "2"}, Case{-0.001, 2, "0"}})
        EXPECT_EQ(TotalText(data::Value(c.v), c.decimals, "0.00"), c.text) << c.v;
}

// Codes and names with an apostrophe, a double quote and a comma would break a condition pasted
// together as text. The selection is taken from the customers level and handed to the goods level,
// whose rows must add up to those two customers.
TEST_F(LevelEngine, AQuotedPartnerDrillsThroughBoundValues) {
    Add({"O'Neil", "O'Neil Ltd", "M1", 10, 2, 1});
    Add({"A\",B", "Quote\"s", "M2", 20, 4, 1});
    Add({"K3", "Other", "M2", 30, 6, 1});
    auto level = Run(Render(Level(3)));
    std::vector<data::DataSet::Bookmark> rows;
    // Rows are picked by code and kept as bookmarks, so the test does not depend on their
    // positions in the level.
    for (level->First(); !level->Eof(); level->Next())
        if (level->FieldByName("ID_Klient").AsString() != "K3")
            rows.push_back(level->GetBookmark());
    const RowSelection sel = SelectRows(SalesGrouping(3, 1), *level, rows, 0, 0);
    // Two selected rows make one IN condition, not two conditions. In Words each name is followed
    // by a comma, the last one too.
    ASSERT_EQ(sel.Path.size(), 1u);
    EXPECT_EQ(sel.Path[0].Op, "IN");
    EXPECT_EQ(sel.Name, "Контрагент");
    EXPECT_EQ(sel.Words, "Име контрагент: O'Neil Ltd,Quote\"s,");
    LevelQuery goods = Level(5);
    goods.Path = sel.Path;
    const RenderedSql r = Render(goods);
    // The customer's code may not appear in the statement's text, because it travels as a bound
    // value.
    EXPECT_EQ(r.Sql.find("O'Neil"), std::string::npos);
    auto next = Run(r);
    double sum = 0;
    for (next->First(); !next->Eof(); next->Next())
        sum += next->FieldByName("Suma").AsFloat();
    // 10 + 20 = 30. Without the condition K3 would be counted too and the sum would be 60.
    EXPECT_NEAR(sum, 30.0, 1e-9);
}

// The line carries a quantity of 1, yet with QtyTotal at zero its share must read as 0 instead of
// failing on the division. The same holds for the amount with SumTotal at zero.
TEST_F(LevelEngine, PercentColumnsOverAZeroTotalAreZero) {
    Add({"K1", "K1 name", "M1", 0, 0, 1});
    LevelOptions o;
    o.SumPct = true;
    o.QtyPct = true;
    LevelQuery q = Level(3, o);
    q.SumTotal = 0;
    q.QtyTotal = 0;
    auto level = Run(Render(q));
    ASSERT_EQ(level->RecordCount(), 1);
    EXPECT_EQ(level->FieldByName("PrSuma").AsFloat(), 0.0);
    EXPECT_EQ(level->FieldByName("PrKol").AsFloat(), 0.0);
    // A total that is small but not zero: the amount 0 over 0.5 is still 0.
    q.SumTotal = 0.5;
    // The temporary query lives until the end of this full expression, long enough for its field
    // to be read.
    EXPECT_EQ(Run(Render(q))->FieldByName("PrSuma").AsFloat(), 0.0);
}

// An order column cannot be bound like a value, so Render accepts it by name and throws on a name
// it does not know, which also stops "Suma; DROP". Assigning OrderBy checks nothing; the refusal
// comes at rendering. A grouping number out of range is refused earlier, in BuildLevelQuery.
TEST_F(LevelEngine, RefusesAnUnknownOrderColumnAndGrouping) {
    LevelQuery q = Level(3);
    q.OrderBy = {{"Suma", true}};
    EXPECT_NO_THROW(Render(q));
    q.OrderBy = {{"Nope", false}};
    EXPECT_THROW(Render(q), core::Error);
    q.OrderBy = {{"Suma; DROP", false}};
    EXPECT_THROW(Render(q), core::Error);
    EXPECT_THROW(BuildLevelQuery(31, {}), core::Error);
    EXPECT_THROW(BuildLevelQuery(-1, {}), core::Error);
}

// Each combination is rendered and really run, so a column that the statement names and the table
// lacks shows up here. Only the absence of an exception is checked, not the figures.
TEST_F(LevelEngine, EveryGroupingRunsWithEveryOption) {
    Add({"K1", "K1 name", "M1", 100.00, 20.00, 1});
    for (int vid : {1, 2})
        for (int i = 0; i < kGroupingCount; ++i)
            for (bool all : {false, true}) {
                // Some options follow the grouping's number to vary the mixtures. With all set and
                // i = 4, StKol is on, PaidKind is 1 and ByDate is 1; with i = 5, StKol is off,
                // PaidKind is 2 and ByDate is 2.
                LevelOptions o;
                o.Vid = vid;
                o.Qty = all;
                o.Months = all;
                o.StKol = all && i % 2 == 0;
                o.Paid = all;
                o.PaidKind = i % 3;
                o.Profit = all;
                o.SumPct = o.QtyPct = o.DiscPct = all;
                o.Weights = all;
                o.Division = all;
                o.AnNivo = o.AnNivoDt = all ? 5 : 0;
                o.ByDate = all ? 1 + i % 2 : 0;
                o.Broia4 = all ? 1 : 0;
                SCOPED_TRACE("grouping " + std::to_string(i) + " vid " + std::to_string(vid));
                EXPECT_NO_THROW(Run(Render(Level(i, o))));
            }
}

// AnNivo is a bit mask: 5 is binary 101, so the first and third analytic levels are on and the
// second is off. Each level that is on adds its code to the grouping, after the account. The query
// is only built here, never run, so no rows are needed.
TEST_F(LevelEngine, AnalyticLevelsOfTheMask) {
    LevelOptions o;
    o.AnNivo = 5;
    const LevelQuery q = BuildLevelQuery(1, o);
    std::vector<std::string> names;
    for (const SelectItem& s : q.Select)
        names.push_back(s.Name);
    EXPECT_NE(std::find(names.begin(), names.end(), "RAn1"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "ImeAn3"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "RAn2"), names.end());
    EXPECT_EQ(q.GroupBy, (std::vector<std::string>{"RSmetka", "RAn1", "RAn3"}));
    // With default options the mask adds nothing and the account stands alone.
    EXPECT_EQ(BuildLevelQuery(1, {}).GroupBy, std::vector<std::string>{"RSmetka"});
}

// The first argument picks sales (1) or purchases (2), and an item's place in the list is what
// callers index by. Purchases have 30 items, so 29 is the last index. Sales reach index 30 with
// the flag on and stop at 29 with it off.
TEST_F(LevelEngine, PurchasesNameTheAccountItemsTheOtherWay) {
    const auto items = GroupingItems(2, true);
    EXPECT_EQ(items[1], "Сметки DT");
    EXPECT_EQ(items[2], "Сметки KT");
    EXPECT_EQ(items[29], "Д-к вх. контрол");
    EXPECT_EQ(items.size(), 30u);
    const auto sales = GroupingItems(1, true);
    EXPECT_EQ(sales[29], "По Заявки");
    EXPECT_EQ(sales[30], "№ договор");
    EXPECT_EQ(GroupingItems(1, false).size(), 30u);
}

// The level cycle: a selection drills down and pushes one entry; Back restores the level left.
TEST(DrillHistoryCycle, DrillAndBack) {
    // In this test each Request is followed by AfterLevel, which tells the history that the level
    // has been shown. The first Request pushes no entry and only sets Na4alo, the level that the
    // last Back returns to.
    DrillHistory h;
    h.Request("3", {});
    EXPECT_EQ(h.Na4alo, "3");
    h.AfterLevel();
    h.Select({{"ID_Klient", "IN", {data::Value("K1")}}}, "Име контрагент: K1 name,", "Контрагент");
    EXPECT_EQ(h.PendingWords(), "Име контрагент: K1 name,");
    // The second argument describes the level being left, here grouping 3, and not the one asked
    // for. It comes back in Left when the last Back returns to 3.
    h.Request("5", {"Suma desc", "Order By Suma DESC", 1});
    ASSERT_EQ(h.Entries().size(), 1u);
    EXPECT_EQ(h.Entries()[0].Grouping, "5");
    EXPECT_EQ(h.Entries()[0].Names, "Контрагент");
    h.AfterLevel();
    // Regrouping without a selection pushes a copy of the top.
    h.Request("4", {"", "", 0});
    EXPECT_EQ(h.Entries().size(), 2u);
    h.AfterLevel();
    // A second drill joins the paths.
    h.Select({{"ID_Sklad", "IN", {data::Value("S1")}}}, "Име склад: S,", "Склад");
    h.Request("0", {});
    ASSERT_EQ(h.Entries().size(), 3u);
    // Both conditions are now in force, K1 from the first selection and S1 from the second. Words
    // are joined by one backslash (written as two in the literal) and names by "->".
    EXPECT_EQ(h.Filtar.size(), 2u);
    EXPECT_EQ(h.Entries()[2].Words, "Име контрагент: K1 name,\\Име склад: S,");
    EXPECT_EQ(h.Entries()[2].Names, "Контрагент->Склад");
    h.AfterLevel();
    // The entries stand for 5, 4 and 0, so the steps back lead to 4, then 5, then to the starting
    // level 3. A fourth call finds nothing and returns an empty result.
    auto back = h.Back();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Grouping, "4");
    h.AfterBack();
    h.Back();
    auto first = h.Back();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Grouping, "3");
    EXPECT_EQ(first->Left, (LeftLevel{"Suma desc", "Order By Suma DESC", 1}));
    EXPECT_TRUE(h.Filtar.empty());
    EXPECT_FALSE(h.Back());
}

// ClearCurrent drops the condition with the next Request and leaves one entry instead of two.
// After ClearAll the next Request behaves like the very first: the history is empty and Na4alo
// becomes the new grouping, 6.
TEST(DrillHistoryCycle, ClearingCommands) {
    DrillHistory h;
    h.Request("3", {});
    h.AfterLevel();
    h.Select({{"ID_Klient", "IN", {data::Value("K1")}}}, "w,", "Контрагент");
    h.Request("5", {});
    h.AfterLevel();
    h.ClearCurrent("Филтър по: w,");
    h.Request("4", {});
    EXPECT_TRUE(h.Filtar.empty()); // the new grouping over the whole period
    EXPECT_EQ(h.Entries().size(), 1u);
    h.ClearAll();
    h.Request("6", {});
    EXPECT_TRUE(h.Empty());
    EXPECT_EQ(h.Na4alo, "6");
    int mask = 0;
    // An entry's text may carry a mask after a comma: "1,12" is grouping 1 with mask 12. Without a
    // comma the whole text is the grouping.
    EXPECT_EQ(EntryGrouping("1,12", mask), 1);
    EXPECT_EQ(mask, 12);
    EXPECT_EQ(EntryGrouping("2,5", mask), 2);
    EXPECT_EQ(mask, 5);
    EXPECT_EQ(EntryGrouping("7", mask), 7);
}

// The calendar years decide. 2018 to 2024 are six years apart and refused, while 2019 to 2024 and
// 2015 to 2020 are five apart and allowed, though each covers six full years.
TEST(AnalysisPeriod, SixCalendarYearsAreTooLong) {
    EXPECT_TRUE(PeriodTooLong(core::EncodeDate(2018, 1, 1), core::EncodeDate(2024, 12, 31)));
    EXPECT_FALSE(PeriodTooLong(core::EncodeDate(2019, 1, 1), core::EncodeDate(2024, 12, 31)));
    EXPECT_FALSE(PeriodTooLong(core::EncodeDate(2015, 1, 1), core::EncodeDate(2020, 12, 31)));
    // Months touched in part count whole: November, December, January and February make 4,
    // although the period starts on the 5th and ends on the 1st.
    EXPECT_EQ(AnalysisMonths(core::EncodeDate(2023, 11, 5), core::EncodeDate(2024, 2, 1)).size(),
              4u);
}

} // namespace level_query_test
} // namespace analysis
