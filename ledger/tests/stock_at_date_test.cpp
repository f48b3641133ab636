// The stock at a date on both roads: the year's opening and the journal lines up to the day,
// by article or for every article of a warehouse, with names and units when asked.
#include <gtest/gtest.h>

#include <cstdio>

#include "common/ServerAccess.h"
#include "ledger/StockAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"
#include "testing/StockMovements.h"

namespace ledger {
namespace stock_at_date_test {

// Posts stock movements through the server, asks LoadStockAtDate for the stock at a day and
// compares the returned rows as one string. SetUp gives the tests a shared start, article 100 with
// a receipt and an issue in March 2012. Query builds a request for warehouse 1 whose fields a test
// may then change, and Rows prints path, quantity, amount and unit price.
class StockAtDate : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The forGroup30 row puts the warehouse at level 1 and the article at level 2 of account
        // 304, matching paths such as 304/1/100 used below.
        Exec("INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('7', 'брой', 'бр');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Gr) VALUES ('100', 'Болт М8', '7', "
             "'1'), ('200', 'Шайба', '7', '2');"
             "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('304', 'S', 1, 2);");
        // Article 100: 10 received at 2.00 on 01.03.2012, 4 issued on 20.03.2012.
        Move({"304", "1", "100"}, {"401", "", ""}, 20, 10, "01.03.2012");
        Move({"702", "", ""}, {"304", "1", "100"}, 8, 4, "20.03.2012");
    }
    void Move(const testkit::StockPath& dt, const testkit::StockPath& kt, double sum, double qty,
              const std::string& date) {
        std::string why;
        // ASSERT_TRUE returns from Move only, so after a failed posting the calling test is marked
        // failed but runs on.
        ASSERT_TRUE(
            testkit::PostStockMovement(common::ConnectedServer(), dt, kt, sum, qty, date, &why))
            << why;
    }
    StockAtDateQuery Query(const std::string& article, int day) {
        StockAtDateQuery q;
        q.Subject = "S";
        q.Warehouse = "1";
        q.Article = article;
        q.Date = core::EncodeDate(2012, 3, day);
        return q;
    }
    static std::string Rows(data::MemTable& t, bool names = false) {
        std::string s;
        for (t.First(); !t.Eof(); t.Next()) {
            char buf[200];
            std::snprintf(
                buf, sizeof buf, "%s/%s/%s %g %.2f %g", t.FieldByName("Smetka").AsString().c_str(),
                t.FieldByName("An1").AsString().c_str(), t.FieldByName("An2").AsString().c_str(),
                t.FieldByName("NalKol").AsFloat(), t.FieldByName("NalSum").AsFloat(),
                t.FieldByName("NalEdc").AsFloat());
            s += buf;
            if (names)
                s += " " + t.FieldByName("Text_Text").AsString() + " " +
                     t.FieldByName("TextS_Text").AsString();
            s += ";";
        }
        return s;
    }
};

TEST_P(StockAtDate, OpeningAndLinesUpToTheDay) {
    data::MemTable t;
    // The issue of the 20th lies after day 15, so all 10 are still there; by day 31 it leaves 10 -
    // 4 = 6 and 20 - 8 = 12.00.
    ASSERT_TRUE(LoadStockAtDate(Query("100", 15), t));
    EXPECT_EQ(Rows(t), "304/1/100 10 20.00 2;");
    ASSERT_TRUE(LoadStockAtDate(Query("100", 31), t));
    EXPECT_EQ(Rows(t), "304/1/100 6 12.00 2;");
    // Before the first receipt there is nothing.
    auto before = Query("100", 1);
    // Day 1 would already include the receipt of 01.03, so the date is moved back into February.
    before.Date = core::EncodeDate(2012, 2, 28);
    EXPECT_FALSE(LoadStockAtDate(before, t));
}

TEST_P(StockAtDate, EveryArticleOfTheWarehouseWithNamesAndBatches) {
    Move({"304", "1", "200"}, {"401", "", ""}, 3, 1, "05.03.2012");
    Move({"304", "1", "100.1"}, {"401", "", ""}, 9, 3, "05.03.2012");
    Move({"304", "2", "200"}, {"401", "", ""}, 5, 5, "05.03.2012"); // another warehouse
    // The year's opening of article 300.
    Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach) VALUES (2012, '304', "
         "'1', '300', 2); INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach) VALUES "
         "(2012, '304', '1', '300', 6)");
    data::MemTable t;
    auto q = Query("", 31);
    q.WithNames = true;
    ASSERT_TRUE(LoadStockAtDate(q, t));
    // Without batches 100.1 counts into 100: 6 + 3 = 9 and 12 + 9 = 21.00, with the price 21 / 9
    // expected as 2.3334. Article 300 has no DBKart.Mat row, hence the bare spaces where name and
    // unit would stand.
    EXPECT_EQ(
        Rows(t, true),
        "304/1/100 9 21.00 2.3334 Болт М8 бр;304/1/200 1 3.00 3 Шайба бр;304/1/300 2 6.00 3  ;");
    q.ByBatches = true;
    q.Article = "100";
    ASSERT_TRUE(LoadStockAtDate(q, t));
    EXPECT_EQ(Rows(t), "304/1/100 6 12.00 2;304/1/100.1 3 9.00 3;");
    // The one account of the kind, named after "S:".
    q = Query("", 31);
    q.Subject = "S:304";
    ASSERT_TRUE(LoadStockAtDate(q, t));
    // The query was built anew, so batches are merged again and the rows are 100, 200 and 300.
    EXPECT_EQ(t.RecordCount(), 3);
}

TEST_P(StockAtDate, NothingOrABadRequestGivesFalse) {
    data::MemTable t;
    auto q = Query("", 31);
    q.Warehouse = "9";
    EXPECT_FALSE(LoadStockAtDate(q, t));
    q = Query("'); DROP TABLE Mat; --", 31);
    EXPECT_FALSE(LoadStockAtDate(q, t));
    q = Query("", 31);
    q.Subject = std::string(40, 'M');
    EXPECT_FALSE(LoadStockAtDate(q, t));
    EXPECT_FALSE(driver_.LastMessage().empty());
    // Both articles from SetUp must still be there after the SQL text was sent as an article code.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.Mat"), 2);
}

PELVA_BOTH_MODES(StockAtDate);

} // namespace stock_at_date_test
} // namespace ledger
