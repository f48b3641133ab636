// The movement of a stock account (DvijMat) on both roads: opening, receipts, issues and closing
// of a month or a range from posted movements, the balance filters, the warehouses summed, lots
// merged, the group filter, the second measure and refused parameters.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/StockMovements.h"

namespace stock {
namespace material_movement_operation_test {

struct Row {
    std::string AnSklad, Sklad, Mat, Miarka2, IdGr;
    bool KolMr2 = false;
    double Koef = 0;
    double Open = 0, OpenValue = 0, In = 0, InValue = 0, Out = 0, OutValue = 0, Close = 0,
           CloseValue = 0;
};

struct Call {
    int Month = 5, MonthTo = 0, Filter = 1, Order = 0;
    std::string Warehouse;
    bool MergeLots = false, ByWarehouse = true;
    std::string Group;
    std::string Sid = "1";
};

class MaterialMovementOperation : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        Server().FirmExec("INSERT OR REPLACE INTO DBKart.MatGr (Id, Text_Text) VALUES ('5', "
                          "'Метали')");
        Server().FirmExec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
                          "('кг', 'килограм', 'кг')");
        Server().FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, SecondMr, Koef) "
                          "VALUES ('A', 'Ламарина', '5', 'кг', '2.5')");
        Server().FirmExec(
            "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен')");
    }
    void Move(const testkit::StockPath& dt, const testkit::StockPath& kt, double sum, double qty,
              const std::string& date) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), dt, kt, sum, qty, date, &why)) << why;
    }
    void Receive(const std::string& warehouse, const std::string& article, double qty, double sum,
                 const std::string& date) {
        Move({"302", warehouse, article}, {"401", "", ""}, sum, qty, date);
    }
    void Issue(const std::string& warehouse, const std::string& article, double qty, double sum,
               const std::string& date) {
        Move({"702", "", ""}, {"302", warehouse, article}, sum, qty, date);
    }
    // Opening 10 / 100.00 of "A" in warehouse 1 for May; a receipt of 5 / 60.00 and an issue
    // of 8 / 85.33 in May.
    void May() {
        Receive("1", "A", 10, 100, "10.04.2013");
        Receive("1", "A", 5, 60, "08.05.2013");
        Issue("1", "A", 8, 85.33, "20.05.2013");
    }
    // The rows by "warehouse/article".
    bool Movement(const Call& c, std::map<std::string, Row>& rows) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        rows.clear();
        if (!Ws().Proxy().DvijMat(2013, c.Month, c.Filter, c.Warehouse, "302", c.Sid, c.Order, 1,
                                  stream, size, idx, c.MergeLots, c.ByWarehouse, true, c.Group, "",
                                  c.MonthTo))
            return false;
        std::unique_ptr<data::MemTable> t;
        EXPECT_TRUE(data::StreamToClientDataSet(stream, t, size, idx, true));
        for (t->First(); !t->Eof(); t->Next()) {
            const auto f = [&t](const char* name) { return t->FieldByName(name).AsFloat(); };
            Row r;
            r.AnSklad = t->FieldByName("AnSklad").AsString();
            r.Sklad = t->FieldByName("Sklad").AsString();
            r.Mat = t->FieldByName("Mat").AsString();
            r.Miarka2 = t->FieldByName("Mqrka2").AsString();
            r.IdGr = t->FieldByName("IdGr").AsString();
            r.KolMr2 = t->FieldByName("KolMr2").AsBoolean();
            r.Koef = f("Koef");
            r.Open = f("DtK1") - f("KtK1");
            r.OpenValue = f("DtS1") - f("KtS1");
            r.In = f("DtK3");
            r.InValue = f("DtS3");
            r.Out = f("KtK3");
            r.OutValue = f("KtS3");
            r.Close = f("DtK4") - f("KtK4");
            r.CloseValue = f("DtS4") - f("KtS4");
            EXPECT_EQ(t->FieldByName("Godina").AsInteger(), 2013);
            EXPECT_EQ(t->FieldByName("Smetka").AsString(), "302");
            rows[r.AnSklad + "/" + t->FieldByName("AnMat").AsString()] = r;
        }
        return true;
    }
};

TEST_P(MaterialMovementOperation, OpeningReceiptsIssuesAndClosingOfTheMonth) {
    May();
    std::map<std::string, Row> rows;
    ASSERT_TRUE(Movement({}, rows));
    ASSERT_EQ(rows.size(), 1u);
    const Row& a = rows["1/A"];
    EXPECT_EQ(a.Sklad, "Централен");
    EXPECT_EQ(a.Mat, "Ламарина");
    EXPECT_EQ(a.IdGr, "5");
    EXPECT_NEAR(a.Open, 10, 1e-9);
    EXPECT_NEAR(a.OpenValue, 100, 1e-9);
    EXPECT_NEAR(a.In, 5, 1e-9);
    EXPECT_NEAR(a.InValue, 60, 1e-9);
    EXPECT_NEAR(a.Out, 8, 1e-9);
    EXPECT_NEAR(a.OutValue, 85.33, 1e-9);
    EXPECT_NEAR(a.Close, 7, 1e-9);
    EXPECT_NEAR(a.CloseValue, 74.67, 1e-9);

    // April to May: nothing before April, both receipts in the range.
    Call range;
    range.Month = 4;
    range.MonthTo = 5;
    ASSERT_TRUE(Movement(range, rows));
    EXPECT_NEAR(rows["1/A"].Open, 0, 1e-9);
    EXPECT_NEAR(rows["1/A"].In, 15, 1e-9);
    EXPECT_NEAR(rows["1/A"].Close, 7, 1e-9);

    // March: the year has a row, but the month shows nothing moved yet.
    Call march;
    march.Month = 3;
    ASSERT_TRUE(Movement(march, rows));
    EXPECT_NEAR(rows["1/A"].Close, 0, 1e-9);
    march.Filter = 2;
    EXPECT_FALSE(Movement(march, rows));
}

TEST_P(MaterialMovementOperation, BalanceFilters) {
    May();
    Receive("1", "B", 2, 20, "03.06.2013"); // no opening, nothing in May
    Receive("1", "C", 4, 40, "12.05.2013"); // no opening, moved in May
    Receive("1", "D", 3, 30, "12.05.2013"); // moved in May, nothing left
    Issue("1", "D", 3, 30, "13.05.2013");
    struct Case {
        int Filter;
        std::vector<std::string> Kept;
    };
    for (const Case& c : {Case{1, {"1/A", "1/B", "1/C", "1/D"}}, Case{2, {"1/A", "1/C", "1/D"}},
                          Case{3, {"1/A", "1/C"}}}) {
        Call call;
        call.Filter = c.Filter;
        std::map<std::string, Row> rows;
        ASSERT_TRUE(Movement(call, rows)) << c.Filter;
        std::vector<std::string> kept;
        for (const auto& [key, row] : rows)
            kept.push_back(key);
        EXPECT_EQ(kept, c.Kept) << c.Filter;
    }
}

TEST_P(MaterialMovementOperation, SummedWarehousesLotsAndGroups) {
    May();
    Receive("2", "A", 1, 12, "15.05.2013");
    Receive("2", "A.7", 2, 22, "15.05.2013");
    std::map<std::string, Row> rows;
    Call c;
    c.ByWarehouse = false;
    ASSERT_TRUE(Movement(c, rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(rows["/A"].Close, 8, 1e-9);
    EXPECT_NEAR(rows["/A.7"].Close, 2, 1e-9);

    c.MergeLots = true;
    ASSERT_TRUE(Movement(c, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NEAR(rows["/A"].Close, 10, 1e-9);
    EXPECT_NEAR(rows["/A"].CloseValue, 108.67, 1e-9);

    // One warehouse, summed: the row holds that warehouse.
    c.Warehouse = "2";
    ASSERT_TRUE(Movement(c, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NEAR(rows["2/A"].Close, 3, 1e-9);

    Call group;
    group.Group = "6";
    EXPECT_FALSE(Movement(group, rows));
    group.Group = "5";
    ASSERT_TRUE(Movement(group, rows));
    EXPECT_EQ(rows.size(), 2u); // A.7 has no catalogue row, so no group
    EXPECT_EQ(rows.count("2/A.7"), 0u);
}

TEST_P(MaterialMovementOperation, SecondMeasureOnlyWithUnitAndCoefficient) {
    May();
    Server().FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, SecondMr, Koef) "
                      "VALUES ('E', 'Винт', '5', 'кг', '0')");
    Receive("1", "E", 1, 1, "12.05.2013");
    std::map<std::string, Row> rows;
    ASSERT_TRUE(Movement({}, rows));
    EXPECT_TRUE(rows["1/A"].KolMr2);
    EXPECT_DOUBLE_EQ(rows["1/A"].Koef, 2.5);
    EXPECT_EQ(rows["1/A"].Miarka2, "кг");
    EXPECT_FALSE(rows["1/E"].KolMr2);
}

TEST_P(MaterialMovementOperation, RefusedParameters) {
    May();
    std::map<std::string, Row> rows;
    struct Case {
        int Month, MonthTo, Filter, Order;
    };
    for (const Case& c :
         {Case{0, 0, 1, 0}, Case{13, 0, 1, 0}, Case{5, 4, 1, 0}, Case{5, 13, 1, 0},
          Case{5, 0, 0, 0}, Case{5, 0, 4, 0}, Case{5, 0, 1, 1}, Case{5, 0, 1, -1}}) {
        Call call;
        call.Month = c.Month;
        call.MonthTo = c.MonthTo;
        call.Filter = c.Filter;
        call.Order = c.Order;
        EXPECT_FALSE(Movement(call, rows))
            << c.Month << " " << c.MonthTo << " " << c.Filter << " " << c.Order;
    }
    // A warehouse code is a bound value, never part of the statement.
    Call quoted;
    quoted.Warehouse = "1' OR '1' = '1";
    EXPECT_FALSE(Movement(quoted, rows));
    Call group;
    group.Group = "5' OR '1' = '1";
    EXPECT_FALSE(Movement(group, rows));
    // A session identifier is letters, digits and "_" only, as the workstations make it.
    Call sid;
    sid.Sid = "_SID1; DROP TABLE";
    EXPECT_FALSE(Movement(sid, rows));
    sid.Sid = "_SID1_2_3";
    EXPECT_TRUE(Movement(sid, rows));
}

PELVA_BOTH_MODES(MaterialMovementOperation);

} // namespace material_movement_operation_test
} // namespace stock
