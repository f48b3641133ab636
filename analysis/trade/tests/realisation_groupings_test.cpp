// The realisation's groupings over a loaded realisation table: goods sold and transferred under
// one article, the documents with their totals in leva, the counter option, a selection's bound
// condition and the groupings that hide the quantities.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/LevelQuery.h"
#include "analysis/trade/RealisationGroupings.h"
#include "analysis/trade/RowCondition.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"

namespace analysis {
namespace realisation_groupings_test {

struct RealisedLine {
    int Ned;
    std::string NoDok, Sklad, Mat;
    double Kol, Cena, Dds, Kurs;
    int Broia4 = 0;
    int Storno = 0;
};

class RealisationLevels : public ::testing::Test {
protected:
    void SetUp() override {
        table_.FieldDefs() =
            SalesAnalysisFields(core::EncodeDate(2024, 3, 1), core::EncodeDate(2024, 3, 31));
        table_.CreateDataSet();
        sql_.Register(kSalesAnalysisSource, table_);
    }
    void Add(const RealisedLine& l) {
        table_.Append();
        table_.FieldByName("Data").SetValue(data::Value(*core::FromIso("2024-03-12")));
        table_.FieldByName("NED").SetValue(data::Value(static_cast<std::int64_t>(l.Ned)));
        table_.FieldByName("No_Dok").SetAsString(l.NoDok);
        table_.FieldByName("Sar1").SetValue(data::Value(std::int64_t{1}));
        table_.FieldByName("Sar2").SetValue(data::Value(static_cast<std::int64_t>(++sar2_)));
        table_.FieldByName("ID_Sklad").SetAsString(l.Sklad);
        table_.FieldByName("ImeSklad").SetAsString("Склад " + l.Sklad);
        table_.FieldByName("ID_Mat").SetAsString(l.Mat);
        table_.FieldByName("ImeMat").SetAsString("Стока " + l.Mat);
        table_.FieldByName("RKol").SetAsFloat(l.Kol);
        table_.FieldByName("REd_Cena").SetAsFloat(l.Cena);
        table_.FieldByName("RDDS").SetAsFloat(l.Dds);
        table_.FieldByName("RStoinost").SetAsFloat(l.Cena + l.Dds);
        table_.FieldByName("Kurs").SetAsFloat(l.Kurs);
        table_.FieldByName("Broia4").SetValue(data::Value(static_cast<std::int64_t>(l.Broia4)));
        table_.FieldByName("BelStorno").SetValue(data::Value(static_cast<std::int64_t>(l.Storno)));
        table_.Post();
    }
    std::unique_ptr<data::Query> Level(int grouping, int broia4 = 0,
                                       std::vector<DrillStep> path = {}) {
        LevelQuery q = BuildRealisationLevelQuery(grouping, broia4);
        q.From = "2024-03-01";
        q.To = "2024-03-31";
        q.Path = std::move(path);
        auto out = std::make_unique<data::Query>(sql_);
        RunRendered(*out, Render(q));
        return out;
    }
    void Seed() {
        Add({789, "0000000101", "1", "M1", 2, 20, 4, 1});
        Add({301, "17", "1", "M1", 5, 30, 0, 1});
        Add({789, "0000000102", "2", "M2", 1, 100, 20, 1.95583, 1});
        Add({789, "0000000103", "1", "M1", 9, 90, 18, 1, 0, 1}); // reversed: left out
    }

    data::MemTable table_;
    data::LocalSql sql_;
    int sar2_ = 0;
};

TEST_F(RealisationLevels, GoodsSoldAndTransferredStandUnderTheirArticle) {
    Seed();
    auto goods = Level(2);
    ASSERT_EQ(goods->RecordCount(), 2);
    goods->First();
    EXPECT_EQ(goods->FieldByName("ID_Mat").AsString(), "M1");
    EXPECT_DOUBLE_EQ(goods->FieldByName("RKol").AsFloat(), 7);
    EXPECT_DOUBLE_EQ(goods->FieldByName("Obshto").AsFloat(), 54);
    EXPECT_DOUBLE_EQ(goods->FieldByName("EdCena").AsFloat(), 50.0 / 7);
}

TEST_F(RealisationLevels, DocumentsShowTheirTotalsInLevaAndTheTransferWithoutVat) {
    Seed();
    auto docs = Level(0);
    ASSERT_EQ(docs->RecordCount(), 3);
    for (docs->First(); !docs->Eof(); docs->Next()) {
        const std::string no = docs->FieldByName("No_Dok").AsString();
        if (no == "0000000101")
            EXPECT_DOUBLE_EQ(docs->FieldByName("Obshto").AsFloat(), 24);
        else if (no == "17")
            EXPECT_DOUBLE_EQ(docs->FieldByName("DDS").AsFloat(), 0);
        else
            EXPECT_NEAR(docs->FieldByName("Obshto").AsFloat(), 120 * 1.95583, 1e-9);
    }
}

TEST_F(RealisationLevels, CounterOptionKeepsTheDocumentsOfItsCounter) {
    Seed();
    struct Case {
        int broia4;
        int rows;
    };
    for (const Case& c : {Case{0, 3}, Case{1, 2}, Case{2, 1}})
        EXPECT_EQ(Level(0, c.broia4)->RecordCount(), c.rows) << c.broia4;
}

TEST_F(RealisationLevels, SelectedWarehouseBecomesABoundConditionAndNoneAddsNothing) {
    Seed();
    auto warehouses = Level(1);
    std::vector<data::DataSet::Bookmark> rows;
    for (warehouses->First(); !warehouses->Eof(); warehouses->Next())
        if (warehouses->FieldByName("ID_Sklad").AsString() == "2")
            rows.push_back(warehouses->GetBookmark());
    const RowSelection sel = SelectRows(RealisationGrouping(1), *warehouses, rows, 0, 0);
    ASSERT_EQ(sel.Path.size(), 1u);
    EXPECT_EQ(sel.Words, "Име склад: Склад 2,");
    auto goods = Level(2, 0, sel.Path);
    ASSERT_EQ(goods->RecordCount(), 1);
    EXPECT_EQ(goods->FieldByName("ID_Mat").AsString(), "M2");
    EXPECT_TRUE(SelectRows(RealisationGrouping(1), *warehouses, {}, 0, 0).Path.empty());
}

TEST_F(RealisationLevels, GroupingsByTheirItemsAndQuantityTotals) {
    struct Case {
        int index;
        const char* item;
        QtyTotals totals;
    };
    for (const Case& c :
         {Case{0, "Документи", QtyTotals::Shown}, Case{6, "Направление", QtyTotals::Shown},
          Case{8, "Превозно средство", QtyTotals::Hidden}, Case{9, "Дилър", QtyTotals::Hidden},
          Case{10, "Док.-Стока", QtyTotals::Shown}}) {
        EXPECT_EQ(RealisationGrouping(c.index).Item, c.item);
        EXPECT_EQ(RealisationGrouping(c.index).Totals, c.totals) << c.index;
    }
    EXPECT_THROW(RealisationGrouping(11), core::Error);
    // Every grouping's level runs on the table.
    Seed();
    for (int i = 0; i < kRealisationGroupingCount; ++i)
        EXPECT_NO_THROW(Level(i)) << i;
}

} // namespace realisation_groupings_test
} // namespace analysis
