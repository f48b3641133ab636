// The stock levels over a small loaded stock table: the conditions of the check boxes, the
// drill from a material without batches, bound values, the totals with values and a price
// list, and the cross table's columns.
#include <gtest/gtest.h>

#include "analysis/trade/StockLevels.h"
#include "platform/core/Error.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"

// The table's columns.
#include "analysis/trade/posting/StockAnalysisFill.h"

namespace analysis {
namespace stock_levels_test {

class StockLevels : public ::testing::Test {
protected:
    void SetUp() override {
        table_.ReplaceContents(StockAnalysisFields(), {}, std::vector<data::MemTable::Row>{});
        // Warehouse, material, type, opening, receipt, issue, opening value, price-list value.
        Row("1", "M1", "S", 10, 5, 3, 20, 7);
        Row("1", "M1.7", "S", 1, 0, 0, 2, 0);
        Row("2", "M1.7", "S", 0, 0, 0, 0, 0);
        Row("2", "O'1", "M", 0, 4, 6, 0, 0);
        sql_.Register(kStockSource, table_);
    }
    void Row(const std::string& skl, const std::string& mat, const std::string& tip, double nk,
             double prk, double rzk, double ns, double suma) {
        table_.Append();
        table_.FieldByName("ID_Sklad").SetAsString(skl);
        table_.FieldByName("Name_Sklad").SetAsString("Склад " + skl);
        table_.FieldByName("ID_Mat").SetAsString(mat);
        table_.FieldByName("ID_Mat_No_Part").SetAsString(StripBatch(mat));
        table_.FieldByName("Name_Mat").SetAsString("Име " + mat);
        table_.FieldByName("Tip").SetAsString(tip);
        table_.FieldByName("Smetka").SetAsString(tip == "S" ? "304" : "302");
        table_.FieldByName("KorSm").SetAsString("401");
        for (const auto& [f, v] : {std::pair{"NK", nk},
                                   {"PrK", prk},
                                   {"RzK", rzk},
                                   {"KrK", nk + prk - rzk},
                                   {"NS", ns},
                                   {"PrS", 0.0},
                                   {"RzS", 0.0},
                                   {"KrS", ns},
                                   {"Suma", suma}})
            table_.FieldByName(f).SetAsFloat(v);
        table_.Post();
    }
    int Count(const RenderedSql& sql) {
        data::Query q(sql_);
        RunRendered(q, sql);
        return q.RecordCount();
    }

    data::MemTable table_;
    data::LocalSql sql_;
};

TEST_F(StockLevels, ConditionsOfTheCheckBoxesAndTheTypeSelectTheirRows) {
    struct Case {
        const char* what;
        StockLevelOptions o;
        int rows; // materials
    } cases[] = {
        {"every row", {}, 3},
        {"goods only", {.Tip = 1}, 2},
        {"without zero quantities", {.Kol0 = true}, 3},
        {"without zero quantities and sums", {.Kol0 = true, .Sum0 = true}, 2},
        {"negative stock", {.KolMin = true}, 1},
        {"without internal turnover and its type", {.Tip = 0, .VOborot = true}, 1},
        {"warehouses of the user", {.Warehouses = {"2"}}, 2},
        {"code filter as typed", {.CodeFilter = 1, .CodeText = "M1%"}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Count(StockLevelSql(kStockMaterial, c.o, {})), c.rows) << c.what;
}

TEST_F(StockLevels, MaterialWithoutBatchesDrillsIntoTheCodeAndItsBatches) {
    StockLevelOptions o;
    o.Partidi = true;
    data::Query level(sql_);
    RunRendered(level, StockLevelSql(kStockMaterial, o, {}, {{"ID_Mat", false}}));
    ASSERT_EQ(level.RecordCount(), 2);
    EXPECT_EQ(level.FieldByName("ID_Mat").AsString(), "M1");
    EXPECT_DOUBLE_EQ(level.FieldByName("KKol").AsFloat(), 13);
    const StockSelection sel = SelectStockRows(kStockMaterial, true, level, {});
    ASSERT_EQ(sel.Path.size(), 1u);
    EXPECT_EQ(sel.Path[0].Column, "ID_Mat_No_Part");
    EXPECT_EQ(sel.Words, "Материал: Име M1");
    // The plain code and its batch, in both warehouses.
    EXPECT_EQ(Count(StockLevelSql(kStockWarehouse, {}, sel.Path)), 2);

    level.Last();
    const StockSelection quoted = SelectStockRows(kStockMaterial, false, level, {});
    EXPECT_EQ(quoted.Material, "O'1");
    EXPECT_EQ(Count(StockLevelSql(kStockWarehouse, {}, quoted.Path)), 1);
}

TEST_F(StockLevels, TotalsSumTheLevelsRowsWithValuesAndThePriceList) {
    StockLevelOptions o;
    o.PriceList = true;
    data::Query totals(sql_);
    RunRendered(totals, StockTotalsSql(kStockMaterial, o, {}));
    EXPECT_DOUBLE_EQ(totals.FieldByName("NK").AsFloat(), 11);
    EXPECT_DOUBLE_EQ(totals.FieldByName("KK").AsFloat(), 11);
    EXPECT_DOUBLE_EQ(totals.FieldByName("KS").AsFloat(), 22);
    EXPECT_DOUBLE_EQ(totals.FieldByName("CLista").AsFloat(), 7);
    o.Sums = false;
    RunRendered(totals, StockTotalsSql(kStockWarehouse, o, {}));
    EXPECT_EQ(totals.FindField("KS"), nullptr);
    EXPECT_EQ(totals.FindField("CLista"), nullptr);
    EXPECT_THROW(StockLevelSql(kStockWarehouse, {}, {}, {{"Nope", false}}), core::Error);
}

TEST_F(StockLevels, CrossTableColumnsAreTheWarehousesOfTheRows) {
    auto cross = BuildStockCrossTable(sql_, {}, {}, "0.000");
    ASSERT_EQ(cross->FieldCount(), 5);
    EXPECT_EQ(cross->Fields(3).FieldName(), "Skl_1");
    EXPECT_EQ(cross->Fields(4).FieldName(), "Skl_2");
    // M1 (12 in 1), M1.7 (1 in 1, none left in 2), O'1 (-2 in 2).
    ASSERT_EQ(cross->RecordCount(), 3);
    cross->First();
    EXPECT_EQ(cross->FieldByName("Skl_1").AsString(), "12.000");
    EXPECT_EQ(cross->FieldByName("Skl_2").AsString(), "");
    cross->Next();
    EXPECT_EQ(cross->FieldByName("Skl_2").AsString(), "0.000");
    StockLevelOptions batches;
    batches.Partidi = true;
    EXPECT_EQ(BuildStockCrossTable(sql_, batches, {}, "0.000")->RecordCount(), 2);

    table_.Append();
    table_.FieldByName("ID_Sklad").SetAsString("4 OR 1");
    table_.FieldByName("ID_Mat").SetAsString("M9");
    table_.Post();
    sql_.Sync();
    EXPECT_THROW(BuildStockCrossTable(sql_, {}, {}, "0.000"), core::Error);
}

} // namespace stock_levels_test
} // namespace analysis
