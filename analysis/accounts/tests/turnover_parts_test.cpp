// The window's plain parts: the totals' texts and sums from field values, the packed and text
// forms of a level's state, the buttons of a level and the selection text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "analysis/accounts/TurnoverGridLayout.h"
#include "analysis/accounts/TurnoverNavigation.h"
#include "analysis/accounts/TurnoverTotals.h"
#include "platform/data/MemTable.h"

namespace analysis {
namespace turnover_parts_test {

TEST(TurnoverTotals, TextsRoundHalfToEvenInShortestForm) {
    const std::pair<std::optional<double>, const char*> cases[] = {
        {0.125, "0.12"}, {0.375, "0.38"},    {1200.0, "1200"},       {-45.5, "-45.5"},
        {0.0, "0"},      {1234.5, "1234.5"}, {std::nullopt, "0.00"}, {0.004, "0"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(TotalText(value), text) << (value ? *value : -1);
}

TEST(TurnoverTotals, SumsTakeFieldValuesOfTheColumnsTheLevelHas) {
    // An analytic level of a debit account without quantities: no credit balance columns.
    data::MemTable t;
    for (const char* f : {"DtNach", "SumDt", "SumKt", "DtEnd"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.CreateDataSet();
    t.AppendRecord({data::Value(100.10), data::Value(10.0), data::Value(2.5), data::Value(107.6)});
    t.AppendRecord({data::Value(200.20), data::Value(0.0), data::Value(), data::Value(200.2)});
    LevelTotals s = SumLevel(t, 12, 4, false, 1, false);
    EXPECT_EQ(s.Text[0], "300.3");
    EXPECT_EQ(s.Text[1], "0.00");
    EXPECT_EQ(s.Text[2], "10");
    EXPECT_EQ(s.Text[3], "2.5");
    EXPECT_EQ(s.Text[4], "307.8");
    EXPECT_EQ(s.Text[5], "0.00");
    EXPECT_TRUE(s.Shown[1]);
    EXPECT_FALSE(s.Shown[6]);
    // The account list under the user filter has only its turnovers: the rest stays "0.00".
    data::MemTable list;
    for (const char* f : {"DV_DT_St", "DV_KT_St"})
        list.AddFieldDef(f, data::FieldType::Float);
    list.CreateDataSet();
    list.AppendRecord({data::Value(5.0), data::Value(5.0)});
    s = SumLevel(list, 1, 0, false, 0, true);
    EXPECT_EQ(s.Text[0], "0.00");
    EXPECT_EQ(s.Text[2], "5");
    EXPECT_FALSE(s.Shown[0]);
    EXPECT_TRUE(s.Shown[8]);
    // Level 2 of an account in quantities shows them only beside another view.
    data::MemTable days;
    for (const char* f : {"SumDt", "SumKt", "KolDt", "KolKt"})
        days.AddFieldDef(f, data::FieldType::Float);
    days.CreateDataSet();
    days.AppendRecord({data::Value(1.0), data::Value(0.0), data::Value(3.0), data::Value(0.0)});
    EXPECT_FALSE(SumLevel(days, 2, 1, true, 1, false).Shown[8]);
    s = SumLevel(days, 2, 3, true, 1, false);
    EXPECT_TRUE(s.Shown[8]);
    EXPECT_EQ(s.Text[8], "3");
    // No rows: every sum "0.00".
    days.EmptyTable();
    EXPECT_EQ(SumLevel(days, 3, 0, false, 0, false).Text[2], "0.00");
}

TEST(TurnoverTotals, IssuedMaterialsSumTheirAmountAndQuantity) {
    data::MemTable t;
    for (const char* f : {"Suma", "RKol"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.CreateDataSet();
    t.AppendRecord({data::Value(10.0), data::Value(2.0)});
    // One row shows its own sum.
    LevelTotals s = SumLevel(t, 16, 0, false, 0, false);
    EXPECT_EQ(s.Text[2], "10");
    EXPECT_TRUE(s.Shown[2]);
    EXPECT_FALSE(s.Shown[3]);
    EXPECT_FALSE(s.Shown[8]);
    t.AppendRecord({data::Value(5.5), data::Value(1.5)});
    for (int level : {15, 16, 17, 18, 50}) {
        s = SumLevel(t, level, 4, true, 1, false);
        EXPECT_EQ(s.Text[2], "15.5") << level;
        EXPECT_EQ(s.Text[8], "3.5") << level;
        EXPECT_TRUE(s.Shown[8]) << level;
    }
    t.EmptyTable();
    EXPECT_EQ(SumLevel(t, 16, 0, false, 0, false).Text[2], "0.00");
}

TEST(TurnoverNavigation, StateFormsButtonsAndSelectionText) {
    EXPECT_EQ(PackLevel(12, 5, 3), "12460");
    int level = 0, flag = 0, an = 0;
    ASSERT_TRUE(UnpackLevel("12460", level, flag, an));
    EXPECT_EQ(level, 12);
    EXPECT_EQ(flag, 5);
    EXPECT_EQ(an, 3);
    EXPECT_FALSE(UnpackLevel("12x", level, flag, an));
    LevelState s;
    s.BData = "01.03.2024";
    s.EData = "31.03.2024";
    EXPECT_EQ(LevelStateText(s), "@@@01.03.2024@31.03.2024@@@");
    LevelState back;
    ReadLevelStateText("1/K1///@@501@01.03.2024@01.03.2024@@411@", back);
    EXPECT_EQ(back.SelSm, "411");
    EXPECT_EQ(SelectionText(back), "по сметка: 411/1/K1/// -> 501 за дата: 01.03.2024");
    // Level 1 under the user filter: no dates, months, ledger, analytic views.
    const LevelButtons b = ButtonsFor(1, 0, true, true, {});
    EXPECT_FALSE(b[Drill::Date]);
    EXPECT_FALSE(b[Drill::Month]);
    EXPECT_FALSE(b[Drill::Ledger]);
    EXPECT_FALSE(b[Drill::An]);
    EXPECT_FALSE(b[Drill::AnObo]);
    EXPECT_TRUE(b[Drill::Doc]);
    // "keep" cells carry the state before.
    LevelButtons before;
    before.On[static_cast<int>(Drill::Group)] = true;
    EXPECT_TRUE(ButtonsFor(20, 0, false, false, before)[Drill::Group]);
    EXPECT_TRUE(ButtonsFor(21, 0, false, false, {})[Drill::Ledger]);
}

// The depth of "Ан. оборотна": a whole number 0..5, anything else 0.
TEST(TurnoverNavigation, AnalyticDepthIsAWholeNumberUpToFiveOrElseZero) {
    const std::pair<const char*, int> cases[] = {{"4", 4},   {" 5 ", 5}, {"1", 1}, {"0", 0},
                                                 {"abc", 0}, {"", 0},    {"6", 0}, {"-1", 0},
                                                 {"2.5", 0}, {"3x", 0}};
    for (const auto& [answer, depth] : cases)
        EXPECT_EQ(AnalyticDepth(answer), depth) << "\"" << answer << "\"";
}

// A full-size figure fits its column: the account list's amounts in the firm's mask, a level's
// sums as they are; a small figure keeps the column's own width.
TEST(TurnoverGridLayout, AmountColumnsFitTheirWidestFigure) {
    for (const auto& [level, field, amount, text] :
         {std::tuple<int, const char*, double, const char*>{1, "DV_DT_St", 9999999999.99,
                                                            "9 999 999 999.99"},
          {3, "SumDt", -12345678901.5, "-12345678901.5"},
          {3, "SumDt", 1.5, ""}}) {
        data::MemTable t;
        t.AddFieldDef("Smetka", data::FieldType::String, 20);
        t.AddFieldDef(field, data::FieldType::Float);
        t.CreateDataSet();
        for (const double v : {1.0, amount, 2.0}) {
            t.Append();
            t.FieldByName("Smetka").SetAsString("411");
            t.FieldByName(field).SetAsFloat(v);
            t.Post();
        }
        const auto columns = TurnoverGridColumns(t, level, false, 1, "# ##0.00");
        for (const auto& c : columns)
            if (c.FieldName == field) {
                if (*text) {
                    EXPECT_GE(c.Width, (static_cast<int>(std::string(text).size()) + 2) * 7)
                        << text;
                } else {
                    EXPECT_EQ(c.Width, t.FieldDefs()[1].DisplayWidth);
                }
            }
        EXPECT_EQ(t.RecNo(), 1);
    }
}

} // namespace turnover_parts_test
} // namespace analysis
