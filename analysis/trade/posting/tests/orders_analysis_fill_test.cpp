// The orders analysis table and the closing by hand on the server: the supplier orders' lines,
// the names of a batch's article, the warehouse filter with a code that is no warehouse, the
// stock beside the lines and the closing of a supplier order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/trade/posting/OrdersAnalysisFill.h"
#include "platform/core/Error.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

namespace analysis {
namespace orders_analysis_fill_test {

class OrdersAnalysisFill : public testkit::BothModes {
protected:
    void SetUp() override {
        testkit::BothModes::SetUp();
        Server().FirmExec(
            "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('D1', 'Доставчик');"
            "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Стока едно');"
            "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('01', 'Централен'), "
            "('02', 'Втори');"
            "INSERT INTO DBSys.F_Zaiavki (NDoc, Data, NCust, Sar1, Sar2) VALUES ('15', "
            "'2024-03-05', 'D1', 1, 15);"
            "INSERT INTO DBSys.ZaiaveniKol (NDoc, Cust, Skl, Sm, St, ZKol, ZSt) VALUES ('15', "
            "'D1', '01', '304', 'M1', 10, 25), ('15', 'D1', '02', '304', 'M1', 1, 2);"
            "INSERT INTO DBSys.F_DostZaiavki (NDoc, Data, NCust, Sar1, Sar2) VALUES ('7', "
            "'2024-03-06', 'D1', 1, 7);"
            "INSERT INTO DBSys.DostaveniKol (NDoc, Skl, Sm, St, ZKol, ZSt, DKol, DSt) VALUES "
            "('7', '01', '304', 'M1.B7', 5, 10, 2, 4), ('7', '01', '304', 'M1', 1, 2, 1, 2);");
    }
    std::unique_ptr<data::MemTable> Fill(int vid, const std::string& warehouses) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        std::unique_ptr<data::MemTable> rows;
        if (!Ws().Proxy().Popylvane_Tabl_IntrktvZaqvka("01.03.2024", "31.03.2024", "Zaiavka1", 1,
                                                       vid, warehouses, false, stream, size, idx) ||
            !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true))
            return nullptr;
        return rows;
    }
};

TEST_P(OrdersAnalysisFill, SupplierOrdersGiveTheirLinesWithTheBatchArticlesNames) {
    auto t = Fill(2, "");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 2);
    ASSERT_TRUE(t->Locate("St", {data::Value(std::string("M1.B7"))}));
    EXPECT_EQ(t->FieldByName("Ndoc").AsString(), "7");
    EXPECT_EQ(t->FieldByName("IDDost").AsString(), "D1");
    EXPECT_EQ(t->FieldByName("ImeDost").AsString(), "Доставчик");
    EXPECT_EQ(t->FieldByName("ImeMat").AsString(), "Стока едно");
    EXPECT_DOUBLE_EQ(t->FieldByName("ZKol").AsFloat(), 5);
    EXPECT_DOUBLE_EQ(t->FieldByName("DKol").AsFloat(), 2);
    EXPECT_EQ(t->FieldByName("Sar2").AsLargeInt(), 7);
}

TEST_P(OrdersAnalysisFill, WarehouseFilterLeavesOutCodesThatAreNoWarehouse) {
    struct {
        const char* Filter;
        int Lines;
    } const cases[] = {{"", 2}, {"'01'", 1}, {"'02','99'", 1}, {"'99'", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Filter);
        auto t = Fill(1, c.Filter);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->RecordCount(), c.Lines);
    }
    auto firm = Server().OpenFirm();
    OrdersFillRequest r;
    r.From = core::EncodeDate(2024, 3, 1);
    r.To = core::EncodeDate(2024, 3, 31);
    r.Warehouses = {"99"};
    const OrdersFill fill = FillOrdersAnalysisTable(*firm, r);
    ASSERT_EQ(fill.Messages.size(), 1u);
    EXPECT_EQ(fill.Messages[0], "Склад 99 от филтъра не съществува и не е приложен.");
    // A list beyond its bounds is refused.
    std::string many;
    for (int i = 0; i <= static_cast<int>(kMaxOrderWarehouses); ++i)
        many += "'" + std::to_string(i) + "',";
    EXPECT_THROW(ParseWarehouseList(many), core::Error);
    EXPECT_ANY_THROW(Fill(1, many));
}

TEST_P(OrdersAnalysisFill, ClosingASupplierOrderMarksItsLinesAndHeaderOnce) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const bool closed = Ws().Proxy().CloseOrderByHand(2, 0, "7", "");
        EXPECT_EQ(closed, round == 0);
        auto firm = Server().OpenFirm();
        EXPECT_DOUBLE_EQ(firm->Db()
                             .QueryValue("SELECT DKol FROM DBSys.DostaveniKol WHERE St = 'M1.B7'")
                             .AsFloat(),
                         5);
        // The line already delivered keeps what delivered it.
        EXPECT_EQ(firm->Db()
                      .QueryValue("SELECT PoFakt FROM DBSys.DostaveniKol WHERE St = 'M1'")
                      .AsString(),
                  "");
        EXPECT_EQ(firm->Db()
                      .QueryValue("SELECT UsedInFakt FROM DBSys.F_DostZaiavki WHERE NDoc = '7'")
                      .AsString(),
                  kManualClosingMark);
    }
    // The customers' order of the same number is another table's.
    EXPECT_EQ(Server()
                  .OpenFirm()
                  ->Db()
                  .QueryValue("SELECT UsedInFakt FROM DBSys.F_Zaiavki WHERE NDoc = '15'")
                  .AsString(),
              "");
    EXPECT_THROW(Ws().Proxy().CloseOrderByHand(1, 3, "15", ""), std::exception);
}

TEST_P(OrdersAnalysisFill, ProductionQuantitiesReadOneOrderOfItsCustomerAndMonth) {
    Server().FirmExec("UPDATE DBSys.ZaiaveniKol SET God = 2024, Mes = 3, DKol = 4, "
                      "ZaProizvodstvo = 9 WHERE NDoc = '15' AND Skl = '01'");
    const auto read = [this](int god, int mes, const std::string& cust, const std::string& no,
                             std::unique_ptr<data::MemTable>& rows) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool found =
            Ws().Proxy().OrderProductionQuantities(god, mes, cust, no, stream, size, idx);
        EXPECT_TRUE(stream && data::StreamToClientDataSet(stream, rows, size, idx, true));
        return found;
    };
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(read(2024, 3, "D1", "15", rows));
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("SKL").AsString(), "01");
    EXPECT_EQ(rows->FieldByName("Mat_Name").AsString(), "Стока едно");
    EXPECT_DOUBLE_EQ(rows->FieldByName("NdKol").AsFloat(), 6);
    EXPECT_DOUBLE_EQ(rows->FieldByName("FreeKol").AsFloat(), 3);
    // Another month or customer is another order.
    EXPECT_FALSE(read(2024, 4, "D1", "15", rows));
    EXPECT_FALSE(read(2024, 3, "K9", "15", rows));
    EXPECT_EQ(rows->RecordCount(), 0);
    // Values out of range are refused before anything is read.
    struct {
        int God, Mes;
        std::string No;
    } const bad[] = {
        {0, 3, "15"}, {2024, 13, "15"}, {2024, 3, ""}, {2024, 3, std::string(21, '1')}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.No);
        EXPECT_ANY_THROW(read(b.God, b.Mes, "D1", b.No, rows));
    }
}

PELVA_BOTH_MODES(OrdersAnalysisFill);

} // namespace orders_analysis_fill_test
} // namespace analysis
