// The protocols of returned goods (9755, 9719) and of goods issued by invoice (9723) saved
// through the server in both modes: their postings, their registers of numbers, and the quantity
// an invoice 9721 leaves to issue taken off by the protocol.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/SalesInvoices9721.h"
#include "testing/SavedDocuments.h"
#include "warehouse/posting/IssueByInvoicePosting.h"
#include "warehouse/posting/IssueByInvoiceRowViews.h"
#include "warehouse/posting/ReturnedGoodsPosting.h"
#include "warehouse/posting/ReturnedGoodsRowViews.h"
#include "warehouse/posting/tests/WarehousePostingTest.h"

namespace warehouse {
namespace returned_and_issued_posting_test {

namespace rg = returned_goods_rows;
namespace ir = issue_by_invoice_rows;

struct Document {
    std::vector<testkit::ScreenRow> rows;
    Document& Add(const data::RowWriter& row) {
        rows.push_back({static_cast<std::int64_t>(rows.size()) + 1, row.TipRec(), row.Sud()});
        return *this;
    }
};

template <class Head> Head ReturnHead(const std::string& number, const std::string& skld) {
    Head h;
    h.SetSchDate("15.03.2024").SetNProt(number).SetDocDate("15.03.2024").SetSkld(skld);
    h.SetCustId("15").SetCustName("Алфа ООД");
    return h;
}

// 3 pieces of article 100 at 2.00 a piece standing at client 15 on 304/15-15/100/P7/2/2.5, back
// to 304/1/100 at the book value 6.00.
rg::LineWriter ConsignedLine(int kind) {
    rg::LineWriter l;
    l.SetMat_Usl("100").SetKol1Text("3").SetEdCenaText("2.5").SetSumaText("7.5");
    l.SetSmetkaPath({"304", {"15-15", "100", "P7", "2", "2.5"}});
    l.SetSmetka_PrPath({"304", {"1", "100", "", "", ""}});
    l.SetCenaSch("6").SetCustId("15").SetProtocol("P7");
    return rg::LineWriter(rg::LineRow(kind, 0, l.Values()));
}

class ReturnedAndIssuedPosting : public WarehousePostingTest {
protected:
    bool Save(int ned, const Document& d, std::int64_t& sar1, std::string* why = nullptr,
              std::int64_t* stored2 = nullptr) {
        std::int64_t sar2 = 0;
        const bool saved = SaveRows(ned, d.rows, sar1, sar2, why);
        if (stored2)
            *stored2 = sar2;
        return saved;
    }
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingLines(testkit::StoredPostings(*Firm(), sar1), true);
    }
    std::vector<testkit::StoredPosting> Stored(std::int64_t sar1) {
        return testkit::StoredPostings(*Firm(), sar1);
    }
    std::int64_t Count(const std::string& sql, const std::vector<data::Value>& params = {}) {
        return Firm()->Db().QueryValue(sql, params).AsLargeInt();
    }
    double Value(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsFloat(); }
};

TEST_P(ReturnedAndIssuedPosting, AConsignmentReturnPostsTheBookValueBackToTheWarehouse) {
    Document d;
    d.Add(ReturnHead<rg::ConsignmentReturnHeadWriter>("K7", "15").SetValuta("BGN"));
    d.Add(ConsignedLine(rg::kConsignmentLine));
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(kConsignmentReturnNed, d, sar1, &why, &sar2)) << why;
    const auto postings = Stored(sar1);
    ASSERT_EQ(postings.size(), 1u);
    EXPECT_EQ(testkit::PostingLines(postings),
              (std::vector<std::string>{"Dt 304/1/100 Kt 304/15-15/100/P7/2/2.5 6.00"}));
    EXPECT_EQ(postings[0].KolDt, 3);
    EXPECT_EQ(postings[0].KolKt, 3);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ConsiProtBAck WHERE Nprot = 'K7' AND Godina = "
                    "2024 AND Mesec = 3 AND SAR1 = ?",
                    {sar1}),
              1);

    // The number stays used after a reversal.
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kConsignmentReturnNed, sar1, sar2, rev1, rev2));
    std::int64_t again = 0;
    EXPECT_FALSE(Save(kConsignmentReturnNed, d, again, &why));
    EXPECT_EQ(why, "Съществува документ с номер K7");
}

TEST_P(ReturnedAndIssuedPosting, AReturnPostsLinesByProtocolAndByConsignmentAlike) {
    Document d;
    d.Add(ReturnHead<rg::ReturnHeadWriter>("8", "1"));
    d.Add(ConsignedLine(rg::kLineByProtocol));
    rg::LineWithAnalyticsWriter byConsignment{
        rg::LineWithAnalyticsRow(rg::kLineByConsignmentProtocol, 0, ConsignedLine(0).Values())};
    byConsignment.SetKol1Text("1").SetCenaSch("2").SetD1("x");
    d.Add(byConsignment);
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kReturnedGoodsNed, d, sar1, &why)) << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 304/1/100 Kt 304/15-15/100/P7/2/2.5 6.00 x3",
                                  "Dt 304/1/100 Kt 304/15-15/100/P7/2/2.5 2.00 x1",
                              }));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.S_ProtBack WHERE NProt = '8' AND NCust = '15' "
                    "AND Sar1 = ?",
                    {sar1}),
              1);
}

TEST_P(ReturnedAndIssuedPosting, RefusalsStoreNothingAndSayWhy) {
    const struct {
        const char* what;
        int ned;
        std::string skld, number;
        rg::LineWriter line;
        std::string why;
    } cases[] = {
        {"no receiving account", kConsignmentReturnNed, "15", "K1",
         ConsignedLine(rg::kConsignmentLine).SetSmetka_Pr(""), "Липсва сметка на ред 2"},
        {"unreadable book value", kConsignmentReturnNed, "15", "K1",
         ConsignedLine(rg::kConsignmentLine).SetCenaSch("шест"),
         "Невалидно число \"шест\" на ред 2, вид 97552, стойност CenaSch"},
        {"a line of the other protocol", kReturnedGoodsNed, "1", "9",
         ConsignedLine(rg::kConsignmentLine), "Недопустим тип запис 97552 на ред 2"},
        {"no number", kReturnedGoodsNed, "1", " ", ConsignedLine(rg::kLineByProtocol),
         "Липсва номер на документа"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Document d;
        if (c.ned == kConsignmentReturnNed)
            d.Add(ReturnHead<rg::ConsignmentReturnHeadWriter>(c.number, c.skld));
        else
            d.Add(ReturnHead<rg::ReturnHeadWriter>(c.number, c.skld));
        d.Add(c.line);
        std::int64_t sar1 = 0;
        std::string why;
        EXPECT_FALSE(Save(c.ned, d, sar1, &why));
        EXPECT_EQ(why, c.why);
    }
    EXPECT_EQ(Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                    "DBSys.ConsiProtBAck) + (SELECT count(*) FROM DBSys.S_ProtBack)"),
              0);
}

// An invoice 9721 of 5 pieces of article 100 for client 15, number 1500: settlement account 3043
// (parameter 33), correction account 3042 (parameter 39).
Document Invoice1500() {
    Document d;
    d.rows = testkit::Invoice9721Rows({});
    return d;
}

// The protocol's line issuing `quantity` of article 100 from warehouse 1 against invoice 1500.
ir::LineWriter IssueLine(const std::string& quantity, const std::string& value) {
    ir::LineWriter l;
    l.SetSkld("1").SetMat_Usl("100").SetKol1Text(quantity).SetSumaText(value);
    l.SetSmetkaPath({"304", {"1", "100", "", "", ""}});
    l.SetSmetka_PrPath({"702", {"1", "100", "", "", ""}});
    l.SetSmetka_XPath({"3043", {"15", "1500", "100", "0", "0"}});
    l.SetSmetka_YPath({"3042", {"0", "0", "0", "0", "0"}});
    l.SetSign("97231").SetWath("220").SetAvFl("_").SetProdCenText("10");
    return l;
}

TEST_P(ReturnedAndIssuedPosting, TheIssueTakesOffWhatTheInvoiceLeftToIssue) {
    Server().FirmExec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm, An1, An2, An3, An4, An5) "
                      "VALUES (33, '3043', '', '', '', '', ''), (39, '3042', '', '', '', '', '')");
    const std::string toIssue =
        "SELECT COALESCE(SUM(KolDt - KolKt), 0) FROM DbSysD.S_MST_D WHERE Smetka = '3043' AND "
        "An1 = '15' AND An2 = '1500' AND An3 = '100'";
    std::int64_t invoice = 0;
    std::string why;
    ASSERT_TRUE(Save(9721, Invoice1500(), invoice, &why)) << why;
    EXPECT_EQ(Value(toIssue), 5);

    Document d;
    ir::HeadWriter head;
    head.SetSchDate("15.03.2024").SetENDoc("31").SetDocDate("15.03.2024");
    d.Add(head).Add(IssueLine("5", "25"));
    std::int64_t sar1 = 0;
    ASSERT_TRUE(Save(kIssueByInvoiceNed, d, sar1, &why)) << why;
    const auto postings = Stored(sar1);
    EXPECT_EQ(testkit::PostingLines(postings, true),
              (std::vector<std::string>{"Dt 702/1/100 Kt 304/1/100 25.00 x5",
                                        "Dt 3042/0/0/0/0/0 Kt 3043/15/1500/100/0/0 0.00 x5"}));
    ASSERT_EQ(postings.size(), 2u);
    // The book value carries the quantity on the sale side too.
    EXPECT_EQ(postings[0].KolDt, 5);
    EXPECT_EQ(postings[0].KolKt, 5);
    EXPECT_EQ(Value("SELECT COALESCE(SUM(KolDt), 0) FROM DbSysD.S_MST_D WHERE Smetka = '702' AND "
                    "An1 = '1' AND An2 = '100'"),
              5);
    EXPECT_EQ(Value(toIssue), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.S_ProtIzp WHERE NProt = '31' AND Sar1 = ?", {sar1}),
              1);
}

PELVA_BOTH_MODES(ReturnedAndIssuedPosting);

} // namespace returned_and_issued_posting_test
} // namespace warehouse
