// The receipts from suppliers (Spr725) on both roads: the receiving lines of purchase documents
// in the period, the supplier, warehouse and article filters, the orders of the kinds and refused
// parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

namespace stock {
namespace receipts_operation_test {

struct Line {
    std::string Account, Warehouse, Article, Supplier, Day; // Day ISO
    int Ned = 303;
    double Qty = 0, Sum = 0;
    bool Archive = true;
    std::string NDoc = "1";
};

struct Row {
    std::string Data, Dostav, DostName, NDoc, Sklad, NoMat, NameMat;
    double Price = 0, Amount = 0, Value = 0;
};

struct Call {
    std::string From = "01.03.2013", To = "31.03.2013", Supplier, Warehouse, Article;
    int Language = 1, Kind = 3;
};

class ReceiptsOperation : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        Server().FirmExec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) "
                          "VALUES ('302', 'M', 1, 2), ('304', 'S', 1, 2)");
        Server().FirmExec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES "
                          "('15', 'Доставчик Петров'), ('16', 'Метал АД')");
        Server().FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Text_EngText) "
                          "VALUES ('C', 'Цимент', 'Cement'), ('D', 'Дъски', 'Boards')");
    }
    // The receiving (debit) line of the stock account and its credit twin on the supplier.
    void Post(const Line& l) {
        static int no = 0;
        ++no;
        const std::string table = l.Archive ? "DbSysA.S_MST_A" : "DbSysD.S_MST_D";
        const std::string year = l.Day.substr(0, 4),
                          month = std::to_string(std::stoi(l.Day.substr(5, 2)));
        Server().FirmExec("INSERT INTO " + table +
                          " (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc, DataSch, SAR1, "
                          "SAR2, SARN, NStat, SumDt, KolDt, KorSm, KorAn1) VALUES ('" +
                          l.Account + "', '" + l.Warehouse + "', '" + l.Article + "', " + year +
                          ", " + month + ", " + std::to_string(2 * no) + ", " +
                          std::to_string(l.Ned) + ", '" + l.NDoc + "', '" + l.Day + "', " +
                          std::to_string(no) + ", 1, 1, 1, " + std::to_string(l.Sum) + ", " +
                          std::to_string(l.Qty) + ", '401', '" + l.Supplier + "')");
        Server().FirmExec("INSERT INTO " + table +
                          " (Smetka, An1, Godina, Mesec, \"No\", NED, NDoc, DataSch, SAR1, SAR2, "
                          "SARN, NStat, SumKt, KorSm, KorAn1, KorAn2) VALUES ('401', '" +
                          l.Supplier + "', " + year + ", " + month + ", " +
                          std::to_string(2 * no + 1) + ", " + std::to_string(l.Ned) + ", '" +
                          l.NDoc + "', '" + l.Day + "', " + std::to_string(no) + ", 1, 1, 2, " +
                          std::to_string(l.Sum) + ", '" + l.Account + "', '" + l.Warehouse +
                          "', '" + l.Article + "')");
    }
    bool Receipts(const Call& c, std::vector<Row>& rows) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        rows.clear();
        if (!Ws().Proxy().Spr725(c.From, c.To, c.Supplier, stream, size, idx, c.Warehouse,
                                 c.Language, c.Kind, c.Article))
            return false;
        std::unique_ptr<data::MemTable> t;
        EXPECT_TRUE(data::StreamToClientDataSet(stream, t, size, idx, true));
        for (t->First(); !t->Eof(); t->Next()) {
            const auto s = [&t](const char* f) { return t->FieldByName(f).AsString(); };
            const auto f = [&t](const char* n) { return t->FieldByName(n).AsFloat(); };
            rows.push_back({core::DateToStr(t->FieldByName("Data").AsDateTime()), s("Dostav"),
                            s("DOSTName"), s("NDoc"), s("Sklad"), s("NoMat"), s("NameMat"),
                            f("Price"), f("Amount"), f("Value")});
        }
        return true;
    }
};

TEST_P(ReceiptsOperation, TheReceiptOfASupplierUnderItsDateOnce) {
    Post({"302", "1", "C", "15", "2013-03-05", 303, 12, 120});
    std::vector<Row> rows;
    ASSERT_TRUE(Receipts({}, rows));
    ASSERT_EQ(rows.size(), 1u); // the supplier's credit line is no receipt
    EXPECT_EQ(rows[0].Data, "05.03.2013");
    EXPECT_EQ(rows[0].Dostav, "15");
    EXPECT_EQ(rows[0].DostName, "Доставчик Петров");
    EXPECT_EQ(rows[0].Sklad, "1");
    EXPECT_EQ(rows[0].NoMat, "C");
    EXPECT_EQ(rows[0].NameMat, "Цимент");
    EXPECT_NEAR(rows[0].Amount, 12, 1e-9);
    EXPECT_NEAR(rows[0].Value, 120, 1e-9);
    EXPECT_NEAR(rows[0].Price, 10, 1e-9);
}

TEST_P(ReceiptsOperation, FiltersOfThePeriodSupplierWarehouseArticleAndKind) {
    Post({"302", "1", "C", "15", "2013-03-05", 303, 12, 120});
    Post({"304", "2", "D", "16", "2013-03-20", 725, 5, 40, false, "7"});
    Post({"302", "1", "D", "16", "2013-03-06", 9750, 1, 9, true, "8"});
    Post({"302", "1", "C", "15", "2013-04-01", 303, 3, 30}); // after the period
    Post({"302", "1", "C", "15", "2013-03-07", 301, 2, 20}); // a transfer, no purchase
    Post({"302", "1", "C", "15", "2013-03-08", 303, 0, 0});  // nothing received

    struct Case {
        const char* Name;
        Call C;
        std::vector<std::string> Expected; // "supplier/warehouse/article" in order
    };
    Call bySupplier;
    bySupplier.Supplier = "16";
    Call byWarehouse;
    byWarehouse.Warehouse = "2";
    Call byArticle;
    byArticle.Article = "D";
    Call summary;
    summary.Kind = 1;
    Call supplierKind;
    supplierKind.Kind = 2;
    const Case cases[] = {
        {"by date", {}, {"15/1/C", "16/1/D", "16/2/D"}},
        {"supplier", bySupplier, {"16/1/D", "16/2/D"}},
        {"warehouse", byWarehouse, {"16/2/D"}},
        {"article", byArticle, {"16/1/D", "16/2/D"}},
        {"summary by warehouse", summary, {"15/1/C", "16/1/D", "16/2/D"}},
        {"by supplier", supplierKind, {"15/1/C", "16/1/D", "16/2/D"}},
    };
    for (const Case& c : cases) {
        std::vector<Row> rows;
        ASSERT_TRUE(Receipts(c.C, rows)) << c.Name;
        std::vector<std::string> got;
        for (const Row& r : rows)
            got.push_back(r.Dostav + "/" + r.Sklad + "/" + r.NoMat);
        EXPECT_EQ(got, c.Expected) << c.Name;
    }

    Call english;
    english.Language = 2;
    english.Article = "D";
    std::vector<Row> rows;
    ASSERT_TRUE(Receipts(english, rows));
    EXPECT_EQ(rows[0].NameMat, "Boards");
}

TEST_P(ReceiptsOperation, RefusedParametersAndNoRows) {
    Post({"302", "1", "C", "15", "2013-03-05", 303, 12, 120});
    std::vector<Row> rows;
    Call reversed;
    reversed.From = "31.03.2013";
    reversed.To = "01.03.2013";
    EXPECT_FALSE(Receipts(reversed, rows));
    Call badDate;
    badDate.From = "32.13.2013";
    EXPECT_FALSE(Receipts(badDate, rows));
    Call badKind;
    badKind.Kind = 4;
    EXPECT_FALSE(Receipts(badKind, rows));
    Call other;
    other.Supplier = "99";
    EXPECT_FALSE(Receipts(other, rows));
    // A code quoted as SQL is only a code that matches nothing.
    Call quoted;
    quoted.Supplier = "' OR '1'='1";
    EXPECT_FALSE(Receipts(quoted, rows));
}

PELVA_BOTH_MODES(ReceiptsOperation);

} // namespace receipts_operation_test
} // namespace stock
