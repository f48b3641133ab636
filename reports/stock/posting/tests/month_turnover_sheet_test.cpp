// The turnover sheet of a month over rows of yearly balances.
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "reports/stock/posting/MonthTurnoverSheet.h"

namespace stock {
namespace {

std::unique_ptr<data::MemTable> Balances() {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Sm", data::FieldType::String, 20);
    t->AddFieldDef("DtNach", data::FieldType::Float);
    t->AddFieldDef("KtNach", data::FieldType::Float);
    for (int m = 1; m <= 12; ++m) {
        t->AddFieldDef("DtM" + std::to_string(m), data::FieldType::Float);
        t->AddFieldDef("KtM" + std::to_string(m), data::FieldType::Float);
    }
    t->CreateDataSet();
    return t;
}

// A row: the account, the opening and the turnovers of the first months (debit, credit).
void Add(data::MemTable& t, const std::string& sm, double dt, double kt,
         const std::vector<std::pair<double, double>>& months) {
    std::vector<data::Value> row{sm, dt, kt};
    for (int m = 0; m < 12; ++m) {
        const auto p = m < static_cast<int>(months.size()) ? months[static_cast<std::size_t>(m)]
                                                           : std::pair<double, double>{};
        row.emplace_back(p.first);
        row.emplace_back(p.second);
    }
    t.AppendRecord(row);
}

double Get(data::MemTable& t, const std::string& sm, const std::string& f) {
    EXPECT_TRUE(t.Locate("Sm", {data::Value(sm)}));
    return t.FieldByName(f).AsFloat();
}

TEST(MonthTurnoverSheet, RowsAreRewrittenForTheMonth) {
    auto t = Balances();
    Add(*t, "a", 0, 40, {{10, 0}, {25, 5}, {7, 7}});
    Add(*t, "b", 100, 0, {{50, 20}, {0, 80}, {30, 10}});
    ComputeTurnoverSheet(*t, 2);
    const std::vector<std::pair<const char*, double>> a{
        {"DtNach", 0}, {"KtNach", 40}, {"DtM1", 0}, {"KtM1", 30}, {"DtM2", 35},
        {"KtM2", 5},   {"DtM3", 25},   {"KtM3", 5}, {"DtM4", 0},  {"KtM4", 10}};
    for (const auto& [f, v] : a)
        EXPECT_DOUBLE_EQ(Get(*t, "a", f), v) << f;
    EXPECT_DOUBLE_EQ(Get(*t, "a", "DtM5"), 0); // months after the fourth keep their turnovers
    EXPECT_EQ(t->FieldByName("Sm").AsString(), "a");

    auto u = Balances();
    Add(*u, "b", 100, 0, {{50, 20}, {0, 80}, {30, 10}});
    ComputeTurnoverSheet(*u, 3);
    const std::vector<std::pair<const char*, double>> b{{"DtM1", 50},  {"KtM1", 0},  {"DtM2", 80},
                                                        {"KtM2", 110}, {"DtM3", 30}, {"KtM3", 10},
                                                        {"DtM4", 70},  {"KtM4", 0}};
    for (const auto& [f, v] : b)
        EXPECT_DOUBLE_EQ(Get(*u, "b", f), v) << f;
}

TEST(MonthTurnoverSheet, ZeroOpeningAndJanuary) {
    auto t = Balances();
    Add(*t, "a", 100, 30, {{5, 0}});
    ComputeTurnoverSheet(*t, 1, true);
    EXPECT_DOUBLE_EQ(Get(*t, "a", "DtNach"), 0);
    EXPECT_DOUBLE_EQ(Get(*t, "a", "DtM1"), 0);
    EXPECT_DOUBLE_EQ(Get(*t, "a", "DtM4"), 5);
    auto u = Balances();
    Add(*u, "a", 100, 30, {{5, 0}});
    ComputeTurnoverSheet(*u, 1);
    EXPECT_DOUBLE_EQ(Get(*u, "a", "DtM1"), 70); // the start of January is the netted opening
}

TEST(MonthTurnoverSheet, AMonthOutsideTheYearChangesNoRow) {
    auto t = Balances();
    Add(*t, "a", 0, 40, {{10, 0}, {25, 5}});
    for (int month : {0, 13}) {
        EXPECT_THROW(ComputeTurnoverSheet(*t, month), core::Error) << month;
        EXPECT_DOUBLE_EQ(Get(*t, "a", "KtNach"), 40);
        EXPECT_DOUBLE_EQ(Get(*t, "a", "DtM1"), 10);
        EXPECT_DOUBLE_EQ(Get(*t, "a", "DtM2"), 25);
    }
}

} // namespace
} // namespace stock
