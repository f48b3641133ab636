// Batches added to a customer order as the server answers it in both modes: the order's line
// split over two batches and reposted under its number, the second run refused, and the
// refusals that leave the order as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/trade/posting/OrderBatches.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "sales/posting/ProformaRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/CustomerOrders.h"
#include "testing/FirmModes.h"

namespace analysis {
namespace order_batches_test {

namespace pr = sales::proforma_rows;

// One row to send: the article and quantity wanted, then the order line it is taken from. The
// defaults name the line that Prepare stores, so {"M1.1", 6} moves 6 of M1 to a batch, and a test
// overrides the last two to point at another line. The braces fill the members by position, so
// their order matters.
struct Line {
    std::string Article;
    double Qty;
    std::string OldMat = "M1";
    std::int64_t OldSarN = 2;
};

class OrderBatchesModes : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // Both customers and both batches exist in the catalogues, so a refusal for K2 comes from
        // the order belonging to K1, not from an unknown customer. M9 is not added, as one case
        // needs a missing article.
        server.FirmExec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', "
                        "'Клиент едно'), ('K2', 'Клиент две');"
                        "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Стока "
                        "едно'), ('M1.1', 'Стока едно, партида 1'), ('M1.2', 'Стока едно, "
                        "партида 2')");
        testkit::StoreCustomerOrder(server, "20", "K1", core::EncodeDate(2024, 3, 5),
                                    {{"01", "M1", "304", 10, 2.5, "бр"}});
        // User 12 gets a single right and is used by the last test alone; the others run under the
        // fixture's usual login.
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 3, 310, 3104)");
    }
    std::int64_t Sar(int i, const std::string& order = "20") {
        return Value(std::string("SELECT Sar") + (i == 1 ? "1" : "2") +
                         " FROM DBSys.F_Zaiavki WHERE NDoc = ?",
                     {data::Value(order)})
            .AsLargeInt();
    }
    // The order's header and the lines, as the window sends them.
    data::Bytes Rows(const std::vector<Line>& lines, const std::string& customer = "K1") {
        // The header goes first as record type 20 and each goods line follows as type 22, with its
        // details packed into the SUD text. The original article and line number travel beside it
        // in their own columns.
        data::MemTable t;
        t.AddFieldDef("No", data::FieldType::LargeInt);
        t.AddFieldDef("TipRec", data::FieldType::LargeInt);
        t.AddFieldDef("SUD", data::FieldType::Memo, 2000);
        t.AddFieldDef("OldMat", data::FieldType::String, 20);
        t.AddFieldDef("OldSarN", data::FieldType::String, 20);
        t.CreateDataSet();
        pr::HeaderWriter head;
        head.SetSchDate("05.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc("20").SetNachPl("2");
        head.SetCustId(customer).SetSum(0).SetDDS(0).SetSumDDS(0);
        t.AppendRecord({data::Value(std::int64_t{1}), data::Value(std::int64_t{20}),
                        data::Value(head.Sud()), data::Value("0"), data::Value("1")});
        for (const Line& l : lines) {
            pr::GoodsWriter g;
            g.SetSkld("01").SetMat_Usl(l.Article).SetKol1(l.Qty).SetEdCena(2.5);
            // The amount follows the quantity, so 6 at 2.5 gives 15. An2 keeps the order's own
            // code M1 even when the article sent is a batch.
            g.SetSuma(l.Qty * 2.5).SetDDS(0).SetSmetka("304").SetAn1("01").SetAn2("M1");
            g.SetMrka1("бр").SetWath("205");
            t.AppendRecord({data::Value(std::int64_t{0}), data::Value(std::int64_t{22}),
                            data::Value(g.Sud()), data::Value(l.OldMat),
                            data::Value(std::to_string(l.OldSarN))});
        }
        return data::SaveDataSetToBytes(t);
    }
    // The refusal's text, empty when the call went through (the archive numbers then new).
    std::string Send(const std::vector<Line>& lines, const std::string& customer = "K1") {
        const data::Bytes rows = Rows(lines, customer);
        // The numbers are read just before the call because the server takes the current ones and
        // hands back the new ones through the same variables. After success they must equal what
        // the database now holds. A refusal returns earlier and skips that check.
        std::int64_t sar1 = Sar(1), sar2 = Sar(2);
        try {
            EXPECT_TRUE(Ws().Proxy().Zaqvka2Partidi(rows, static_cast<std::int64_t>(rows.size()),
                                                    customer, "20", "05.03.2024", 2024, 3, sar1,
                                                    sar2));
        } catch (const core::Error& e) {
            return e.what();
        }
        EXPECT_EQ(sar1, Sar(1));
        EXPECT_EQ(sar2, Sar(2));
        return "";
    }
    // The order's lines: "St ZKol DKol" each, by article.
    std::string Lines() {
        // The inner ORDER BY gives the joined text a fixed order, with M1 ahead of M1.1.
        // Quantities are stored as reals, hence 6.0 in the expected strings.
        return Value("SELECT group_concat(r, '; ') FROM (SELECT St || ' ' || ZKol || ' ' || DKol "
                     "AS r FROM DBSys.ZaiaveniKol WHERE NDoc = '20' ORDER BY St)")
            .AsString();
    }
};

// 6 and 4 use up the 10 ordered, and both batch lines end with DKol equal to ZKol. Either archive
// number may change, so one difference is enough, while a single header must remain under number
// 20.
TEST_P(OrderBatchesModes, SplitsTheLineOverTwoBatchesUnderTheSameNumber) {
    const std::int64_t before1 = Sar(1), before2 = Sar(2);
    ASSERT_EQ(Send({{"M1.1", 6}, {"M1.2", 4}}), "");
    EXPECT_TRUE(Sar(1) != before1 || Sar(2) != before2);
    EXPECT_EQ(Lines(), "M1.1 6.0 6.0; M1.2 4.0 4.0");
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '20'").AsLargeInt(), 1);
    EXPECT_EQ(Value("SELECT NCust FROM DBSys.F_Zaiavki WHERE NDoc = '20'").AsString(), "K1");
    // The old order is reversed; the lines are now batches.
    EXPECT_EQ(Send({{"M1.1", 6, "M1.1", 2}}), kOrderDelivered);
}

// The 4 left on M1 keep DKol at 0, while the 6 moved to the batch are marked in full.
TEST_P(OrderBatchesModes, TheRestOnTheOrdersCodeStaysOpen) {
    ASSERT_EQ(Send({{"M1.1", 6}, {"M1", 4}}), "");
    EXPECT_EQ(Lines(), "M1 4.0 0.0; M1.1 6.0 6.0");
}

TEST_P(OrderBatchesModes, RefusalsLeaveTheOrderAsItWas) {
    const std::int64_t sar1 = Sar(1), sar2 = Sar(2);
    // Each case breaks one condition. In the first, 6 and 5 each fit the 10 ordered but make 11
    // together, so the limit has to be checked on the sum per original line. The next two name an
    // article and a line number that the order lacks.
    const struct {
        std::vector<Line> Lines;
        std::string Customer, Refusal;
    } cases[] = {
        {{{"M1.1", 6}, {"M1.2", 5}}, "K1", "Количеството за M1 е повече от заявеното"},
        {{{"M1.1", 6, "M2"}}, "K1", "Редът за M1.1 не е от заявката"},
        {{{"M1.1", 6, "M1", 7}}, "K1", "Редът за M1.1 не е от заявката"},
        {{{"M9", 6}}, "K1", "Няма такъв материал: M9"},
        {{{"M1.1", 0}}, "K1", "Невалидно количество за M1.1"},
        {{{"M1.1", 6}}, "K2", kOrderOtherCustomer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Refusal);
        EXPECT_EQ(Send(c.Lines, c.Customer), c.Refusal);
    }
    // The cases share one order, so these checks after the loop cover them all: a repost would
    // change a number even if the lines looked the same.
    EXPECT_EQ(Sar(1), sar1);
    EXPECT_EQ(Sar(2), sar2);
    EXPECT_EQ(Lines(), "M1 10.0 0.0");
    // Marks the line as delivered directly in the table, to show that the refusal depends on the
    // quantities and not on an earlier split. It comes last because it changes the line compared
    // above.
    Exec("UPDATE DBSys.ZaiaveniKol SET DKol = ZKol WHERE NDoc = '20'");
    EXPECT_EQ(Send({{"M1.1", 6}}), kOrderDelivered);
}

TEST_P(OrderBatchesModes, NeedsTheRightOfTheOrders) {
    // The login must change before sending. The same two lines are accepted in the split test, so
    // the user's rights are what differs.
    Relogin({12, "x1234", appserver::kDemoFirmId});
    EXPECT_EQ(Send({{"M1.1", 6}, {"M1.2", 4}}), kOrderNoRight);
    EXPECT_EQ(Lines(), "M1 10.0 0.0");
}

PELVA_BOTH_MODES(OrderBatchesModes);

} // namespace order_batches_test
} // namespace analysis
