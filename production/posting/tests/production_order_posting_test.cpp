// The production order and its correction saved through the server in both modes: the records
// in their order, Prod_Plan written with the number checked in the save, the customer's order
// lines marked as gone to production, and a correction refused over another user's change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/ProductionOrderPosting.h"
#include "production/posting/ProductionOrderRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"

namespace production {
namespace production_order_posting_test {

namespace por = order_rows;

struct Order : testkit::ScreenDocument<por::HeaderWriter, Order> {
    explicit Order(const std::string& number, const std::string& customerOrder = "") {
        header.SetData("10.03.2024").SetNDoc(number).SetZveno("1").SetZNum(customerOrder);
    }
    Order& Row(const std::string& item, double kol, const std::string& perfo = "") {
        por::ProductWriter w;
        w.SetNoRed(std::to_string(rows.size() + 1)).SetIzdelieID(item).SetPartida("C-" + item);
        w.SetReceptaID("3").SetKol(kol).SetPerforation(perfo).SetBBinSet("4");
        w.SetHotFoil("True").SetPackKode("PAC1").SetDoubleBobbin("False").SetNewProduct("False");
        return Add(w);
    }
    Order& Instruction(const std::string& text) {
        por::InstructionWriter w;
        w.SetText(text);
        return Add(w);
    }
};

class ProductionOrderPosting : public testkit::BothModes {
protected:
    bool Save(int ned, const std::vector<testkit::ScreenRow>& rows, std::string* why = nullptr) {
        std::int64_t sar1 = 0, sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), ned, testkit::DocumentStream(rows), sar1,
                                         sar2, why);
    }
    bool SaveCorrection(const std::string& number, const std::string& perfo,
                        const std::string& oldPerfo, std::string* why) {
        por::CorrectionWriter c;
        c.SetData("11.03.2024").SetNDoc(number).SetIzdelieID("A100").SetCuItemID("C-A100");
        c.SetPerfo(perfo).SetOldCuItemID("C-A100").SetOldPerfo(oldPerfo).SetHotFoil("False");
        return Save(kOrderCorrectionNed, {{1, c.TipRec(), c.Sud()}}, why);
    }
    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }
    std::string Text(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsString(); }
    std::int64_t Count(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsLargeInt(); }
};

TEST_P(ProductionOrderPosting, TheOrderIsStoredInItsRecordOrderAndRegistered) {
    Order o("71");
    o.Row("A100", 5, "P5").Row("B200", 2).Row("C300", 1).Instruction("Бързо^^до петък");
    std::string why;
    ASSERT_TRUE(Save(kProductionOrderNed, o.Screen(), &why)) << why;
    const auto rows = testkit::LastStoredRows(*Firm(), kProductionOrderNed);
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::int64_t> kinds = {4301, 4302, 4302, 4302, 4303};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].TipRec, kinds[i]) << "record " << i + 1;
    EXPECT_EQ(por::InstructionRow(rows[4]).Text(), "Бързо^^до петък");
    // The copies of the first row, its flags as values.
    EXPECT_EQ(Text("SELECT IzdelieID || '|' || Perfo || '|' || PackCode || '|' || HotFoil || '|' "
                   "|| CuItemId || '|' || BBInSet || '|' || Data FROM DBProd.Prod_Plan WHERE "
                   "NDoc = '71' AND Sar1 > 0"),
              "A100|P5|PAC1|1|C-A100|4|2024-03-10");
}

TEST_P(ProductionOrderPosting, ANumberStoredMeanwhileIsRefusedAndNothingIsStored) {
    std::string why;
    ASSERT_TRUE(Save(kProductionOrderNed, Order("77").Row("A100", 1).Screen(), &why)) << why;
    const auto docs = Count("SELECT count(*) FROM DbSysD.SYS_VD_D");
    // The plan shares the numbers of the orders.
    EXPECT_FALSE(Save(kProductionPlanNed, Order("77").Row("B200", 3).Screen(), &why));
    EXPECT_EQ(why, "Съществува документ с номер  77");
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D"), docs);
    EXPECT_EQ(Text("SELECT IzdelieID FROM DBProd.Prod_Plan WHERE NDoc = '77'"), "A100");
}

TEST_P(ProductionOrderPosting, RefusedDocumentsStoreNothing) {
    struct Case {
        const char* what;
        std::vector<testkit::ScreenRow> rows;
        const char* why;
    };
    Order bad("80");
    bad.header.SetData("31.02.2024");
    const std::vector<Case> cases = {
        {"no rows", Order("78").Screen(), "Няма въведени редове!"},
        {"no number", Order("").Row("A100", 1).Screen(), "Липсва номер на документа"},
        {"bad date", bad.Row("A100", 1).Screen(), "Некоректно въведена дата"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(Save(kProductionOrderNed, c.rows, &why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DBProd.Prod_Plan"), 0);
}

TEST_P(ProductionOrderPosting, RowsFromACustomerOrderMarkItsLinesAsGoneToProduction) {
    {
        auto firm = Firm();
        // Lines of two months: only the first month's are offered and marked.
        firm->Db().ExecuteScript(
            "INSERT INTO DBSys.ZaiaveniKol (God, Mes, NDoc, St, ZKol, ZaProizvodstvo) VALUES "
            "(2024, 3, '9001', 'A', 10, 4), (2024, 3, '9001', 'B', 5, NULL), "
            "(2024, 4, '9001', 'A', 7, NULL), (2024, 3, '9002', 'A', 8, NULL)");
    }
    std::string why;
    ASSERT_TRUE(
        Save(kProductionOrderNed, Order("81", "9001").Row("A", 6).Row("B", 5).Screen(), &why))
        << why;
    EXPECT_EQ(Text("SELECT group_concat(St || Mes || '=' || COALESCE(ZaProizvodstvo, '-'), ' ') "
                   "FROM (SELECT * FROM DBSys.ZaiaveniKol ORDER BY NDoc, Mes, St)"),
              "A3=10.0 B3=5.0 A4=- A3=-");
    EXPECT_EQ(Text("SELECT ZNum FROM DBProd.Prod_Plan WHERE NDoc = '81'"), "9001");
}

TEST_P(ProductionOrderPosting, ACorrectionChangesTheOrderUnlessItChangedSinceLoaded) {
    std::string why;
    ASSERT_TRUE(Save(kProductionOrderNed, Order("77").Row("A100", 1, "P5").Screen(), &why)) << why;
    ASSERT_TRUE(SaveCorrection("77", "P7", "P5", &why)) << why;
    EXPECT_EQ(Text("SELECT Perfo || '|' || HotFoil FROM DBProd.Prod_Plan WHERE NDoc = '77'"),
              "P7|0");
    // Loaded while it still showed P5.
    EXPECT_FALSE(SaveCorrection("77", "P9", "P5", &why));
    EXPECT_EQ(why, "Заповедта е променена от друг потребител!");
    EXPECT_EQ(Text("SELECT Perfo FROM DBProd.Prod_Plan WHERE NDoc = '77'"), "P7");
    EXPECT_FALSE(SaveCorrection("76", "P9", "", &why));
    EXPECT_EQ(why, "Не съществува документ с номер  76");
}

PELVA_BOTH_MODES(ProductionOrderPosting);

} // namespace production_order_posting_test
} // namespace production
