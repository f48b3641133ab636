// The month-end stock list's server operation on both roads: stock and value at the end of a
// month from posted movements, the warehouse kept on either level, lots merged, minimums,
// exact sums, hidden values for the calling user, and refused parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "reports/stock/posting/StockListRules.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/StockMovements.h"

namespace stock {
namespace stock_list_operation_test {

struct Row {
    std::string Sklad, NoMat, MatName, Grupa;
    double Amount = 0;
    bool ValueNull = false;
    double Value = 0, MinKol = 0, Amount2 = 0;
};

struct Call {
    int Month = 4, Subject = 2, Kind = 1, Mfl = 0;
    std::string Warehouse;
    bool MergeLots = false;
    std::string Group, Subgroup, PriceList;
};

class StockListOperation : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        Server().FirmExec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) "
                          "VALUES ('304', 'S', 1, 2)");
        Server().FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr, Koef) "
                          "VALUES ('A', 'Артикул А', '5', '1', '2.5')");
        Server().FirmExec(
            "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('2', 'Склад 2')");
    }
    void Move(const testkit::StockPath& dt, const testkit::StockPath& kt, double sum, double qty,
              const std::string& date) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), dt, kt, sum, qty, date, &why)) << why;
    }
    // Receipts of 7 (70.00) and 3 (36.00) of "A" into warehouse 2 in March, an issue of 4
    // (42.40) in April.
    void MarchAndApril() {
        Move({"304", "2", "A"}, {"401", "", ""}, 70, 7, "05.03.2024");
        Move({"304", "2", "A"}, {"401", "", ""}, 36, 3, "12.03.2024");
        Move({"702", "", ""}, {"304", "2", "A"}, 42.40, 4, "10.04.2024");
    }
    bool List(const Call& c, std::vector<Row>& rows) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        rows.clear();
        if (!Ws().Proxy().S9S717C(2024, c.Month, c.Subject, c.Warehouse, "S", "1", "стоки", "",
                                  stream, size, idx, 1, c.Kind, c.MergeLots, 1, c.PriceList, c.Mfl,
                                  c.Group, c.Subgroup))
            return false;
        std::unique_ptr<data::MemTable> t;
        EXPECT_TRUE(data::StreamToClientDataSet(stream, t, size, idx, true));
        for (t->First(); !t->Eof(); t->Next()) {
            Row r;
            r.Sklad = t->FieldByName("Sklad").AsString();
            r.NoMat = t->FieldByName("NoMat").AsString();
            r.MatName = t->FieldByName("MatName").AsString();
            r.Grupa = t->FieldByName("Grupa").AsString();
            r.Amount = t->FieldByName("Amount").AsFloat();
            r.ValueNull = t->FieldByName("Value").IsNull();
            r.Value = r.ValueNull ? 0 : t->FieldByName("Value").AsFloat();
            r.MinKol = t->FieldByName("MinKol").AsFloat();
            r.Amount2 = t->FieldByName("Amount2").AsFloat();
            rows.push_back(r);
        }
        return true;
    }
};

TEST_P(StockListOperation, StockAndValueAtTheEndOfTheMonth) {
    MarchAndApril();
    std::vector<Row> rows;
    ASSERT_TRUE(List({}, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Sklad, "2");
    EXPECT_EQ(rows[0].NoMat, "A");
    EXPECT_EQ(rows[0].MatName, "Артикул А");
    EXPECT_EQ(rows[0].Grupa, "5");
    EXPECT_DOUBLE_EQ(rows[0].Amount, 6);
    EXPECT_DOUBLE_EQ(rows[0].Value, 63.60);
    EXPECT_DOUBLE_EQ(rows[0].Amount2, 15); // 2.5 x 6

    Call march;
    march.Month = 3;
    ASSERT_TRUE(List(march, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].Amount, 10);
    EXPECT_DOUBLE_EQ(rows[0].Value, 106);

    // Nothing before the first receipt; the group filter keeps only group 5.
    Call february;
    february.Month = 2;
    EXPECT_FALSE(List(february, rows));
    Call otherGroup;
    otherGroup.Group = "6";
    EXPECT_FALSE(List(otherGroup, rows));
    otherGroup.Group = "5";
    ASSERT_TRUE(List(otherGroup, rows));
    EXPECT_EQ(rows.size(), 1u);
}

TEST_P(StockListOperation, SumsAreExactInTenThousandths) {
    Move({"304", "2", "A"}, {"401", "", ""}, 10.5, 1, "05.03.2024");
    Move({"304", "2", "A"}, {"401", "", ""}, 2.25, 1, "06.03.2024");
    Move({"702", "", ""}, {"304", "2", "A"}, 1.1, 1, "07.03.2024");
    std::vector<Row> rows;
    ASSERT_TRUE(List({}, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Value, 11.65);
    EXPECT_EQ(rows[0].Amount, 1);
}

// An account that keeps the article on level 1 and the warehouse on level 2 reports its stock,
// and the warehouse filter reads its own level.
TEST_P(StockListOperation, WarehouseOnTheAccountsOwnLevel) {
    Server().FirmExec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) "
                      "VALUES ('304', 'S', 2, 1)");
    Move({"304", "A", "2"}, {"401", "", ""}, 30, 3, "05.03.2024");
    Move({"304", "A", "7"}, {"401", "", ""}, 10, 1, "05.03.2024");
    Call c;
    c.Warehouse = "2";
    std::vector<Row> rows;
    ASSERT_TRUE(List(c, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Sklad, "2");
    EXPECT_EQ(rows[0].NoMat, "A");
    EXPECT_DOUBLE_EQ(rows[0].Amount, 3);
    c.Warehouse = "A";
    EXPECT_FALSE(List(c, rows));
}

TEST_P(StockListOperation, LotsMergeIntoTheirArticle) {
    Move({"304", "2", "A.1"}, {"401", "", ""}, 10, 1, "05.03.2024");
    Move({"304", "2", "A.2"}, {"401", "", ""}, 20, 2, "05.03.2024");
    Move({"304", "2", "B.1"}, {"401", "", ""}, 5, 1, "05.03.2024");
    std::vector<Row> rows;
    ASSERT_TRUE(List({}, rows));
    EXPECT_EQ(rows.size(), 3u);
    Call merged;
    merged.MergeLots = true;
    ASSERT_TRUE(List(merged, rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].NoMat, "A");
    EXPECT_DOUBLE_EQ(rows[0].Amount, 3);
    EXPECT_DOUBLE_EQ(rows[0].Value, 30);
    EXPECT_EQ(rows[1].NoMat, "B");
}

TEST_P(StockListOperation, MinimumsAndOnlyTheMissing) {
    Server().FirmExec(
        "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr) VALUES ('B', 'Б', '5')");
    Server().FirmExec("INSERT INTO DBKart.kartminkols (ID, Sklad, Stoka) VALUES ('A', '2', 10), "
                      "('B', '2', 2)");
    Move({"304", "2", "A"}, {"401", "", ""}, 40, 4, "05.03.2024");
    Move({"304", "2", "B"}, {"401", "", ""}, 50, 5, "05.03.2024");
    Call all;
    all.Kind = 3;
    all.Mfl = 2;
    std::vector<Row> rows;
    ASSERT_TRUE(List(all, rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].MinKol, 10);
    EXPECT_DOUBLE_EQ(rows[1].MinKol, 2);
    Call missing = all;
    missing.Mfl = 1;
    ASSERT_TRUE(List(missing, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].NoMat, "A");
}

TEST_P(StockListOperation, SalePricesOfTheList) {
    Server().FirmExec("INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('A', '1', 12.5)");
    Move({"304", "2", "A"}, {"401", "", ""}, 40, 4, "05.03.2024");
    Move({"304", "2", "C"}, {"401", "", ""}, 9, 3, "05.03.2024");
    Call c;
    c.Kind = 6;
    c.PriceList = "1";
    std::vector<Row> rows;
    ASSERT_TRUE(List(c, rows));
    ASSERT_EQ(rows.size(), 2u);
    // "C" has no catalogue row, so no group, and comes first.
    EXPECT_EQ(rows[0].NoMat, "C"); // no price: 0, never -1
    EXPECT_DOUBLE_EQ(rows[0].Value, 0);
    EXPECT_EQ(rows[1].NoMat, "A");
    EXPECT_DOUBLE_EQ(rows[1].Value, 50);
}

TEST_P(StockListOperation, ValuesHiddenFromTheUsersTheFirmHidesThemFrom) {
    MarchAndApril();
    Server().FirmExec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                      "VALUES (4, 702, 800, 10, 'True')");
    struct Case {
        const char* Exempt;
        bool Hidden;
    };
    for (const Case& c : {Case{"", true}, Case{"3,12", true}, Case{"3, 1", false}}) {
        Server().FirmExec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, "
                          "Nastr) VALUES (1, 705, 301, 327, '" +
                          std::string(c.Exempt) + "')");
        std::vector<Row> rows;
        ASSERT_TRUE(List({}, rows));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].ValueNull, c.Hidden) << c.Exempt;
        EXPECT_DOUBLE_EQ(rows[0].Amount, 6) << c.Exempt;
    }
}

TEST_P(StockListOperation, RefusedParameters) {
    MarchAndApril();
    std::vector<Row> rows;
    for (int month : {0, 13}) {
        Call c;
        c.Month = month;
        EXPECT_FALSE(List(c, rows)) << month;
    }
    Call c;
    c.Subject = 9;
    EXPECT_FALSE(List(c, rows));
    Call longCode;
    longCode.Warehouse = std::string(40, '7');
    EXPECT_ANY_THROW(List(longCode, rows));
}

TEST(StockListRules, HideStockValuesAndTheZeroTest) {
    EXPECT_FALSE(HideStockValues(false, "", 12));
    EXPECT_TRUE(HideStockValues(true, "", 12));
    EXPECT_TRUE(HideStockValues(true, "3,112", 12));
    EXPECT_FALSE(HideStockValues(true, "3, 12", 12));
    EXPECT_FALSE(HideStockValues(true, " 12 ", 12));
    EXPECT_TRUE(IsZeroUnderMask("#,##0.00", -0.001));
    EXPECT_TRUE(IsZeroUnderMask("#,##0.00", 0.004));
    EXPECT_FALSE(IsZeroUnderMask("#,##0.00", 0.005));
    EXPECT_FALSE(IsZeroUnderMask("#,##0", -0.6));
    // The same answer as the texts under the mask.
    for (const char* mask : {"#,##0", "#,##0.00", "#,##0.000", "0.##"})
        for (int i = -2000; i <= 2000; ++i) {
            const double v = i / 100000.0 * (i % 3 + 1);
            std::string text = core::FormatFloat(mask, v);
            if (!text.empty() && text.front() == '-')
                text.erase(0, 1);
            EXPECT_EQ(IsZeroUnderMask(mask, v), text == core::FormatFloat(mask, 0.0))
                << mask << " " << v;
        }
}

TEST_P(StockListOperation, AWarehouseOutsideTheUsersFilterIsRefused) {
    MarchAndApril();
    Server().FirmExec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL) VALUES (1, '1,3')");
    std::vector<Row> rows;
    Call second;
    second.Warehouse = "2";
    EXPECT_FALSE(List(second, rows));
    EXPECT_FALSE(List({}, rows)); // every warehouse: his list does not hold them all
    Server().FirmExec("UPDATE DBPelva.FiltUsrSkl SET SKL = '1,2' WHERE UsrId = 1");
    ASSERT_TRUE(List(second, rows));
    EXPECT_EQ(rows.size(), 1u);
}

PELVA_BOTH_MODES(StockListOperation);

} // namespace stock_list_operation_test
} // namespace stock
