// The consignment protocols saved through the server in both modes: the goods posted to the
// customer's consignee analytic at their book value, the register row, the reversal, and the
// refusals that store nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/ProtocolPosting.h"
#include "sales/posting/ProtocolRows.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace protocol_posting_test {

namespace pr = protocol_rows;
using invoice_rows::InvoiceRow;

struct Rows {
    int ned = pr::kProtocolNed;
    std::vector<std::pair<std::int64_t, InvoiceRow>> rows; // No, row
    InvoiceRow& Add(int tipRec) {
        rows.emplace_back(static_cast<std::int64_t>(rows.size() + 1), pr::MakeRow(ned, tipRec));
        return rows.back().second;
    }
    InvoiceRow& At(std::int64_t no) { return rows.at(static_cast<std::size_t>(no - 1)).second; }
};

// Customer 15: 3 pieces of article 100 from warehouse 1, sold at 10.00 a piece, book value
// 6.00; a text line.
Rows Fixture(int ned, const std::string& number) {
    Rows d;
    d.ned = ned;
    auto& h = d.Add(pr::kHeader);
    h.Set(pr::Header::SchDate, "15.03.2024");
    h.Set(pr::Header::ENDoc, number);
    h.Set(pr::Header::DocDate, "14.03.2024");
    h.Set(pr::Header::DueDate, "21.03.2024");
    h.Set(pr::Header::Valuta, "BGN");
    h.Set(pr::Header::Description, "Издаване на протокол - Стока 100");
    h.Set(pr::Header::CustId, "15");
    h.Set(pr::Header::CustName, "Алфа ООД");
    h.Set(pr::Header::Sum, "30");
    h.Set(pr::Header::DDS, "6");
    h.Set(pr::Header::SumDDS, "36");
    h.Set(pr::Header::Rate, "1");
    if (ned == pr::kProtocolNed)
        h.Set(pr::Header::Iban, "0");

    auto& g = d.Add(pr::kGoods);
    g.Set(pr::Goods::Skld, "1");
    g.Set(pr::Goods::Mat_Usl, "100");
    g.Set(pr::Goods::Kol1, "3");
    g.Set(pr::Goods::EdCena, "10");
    g.Set(pr::Goods::Suma, "30");
    g.Set(pr::Goods::DDS, "6");
    g.Set(pr::Goods::Smetka, "304");
    g.Set(pr::Goods::An1, "1");
    g.Set(pr::Goods::An2, "100");
    g.Set(pr::Goods::CenaSch, "6");
    g.Set(pr::Goods::Wath, "205");
    g.Set(pr::Goods::Ordinal, "1");

    auto& t = d.Add(pr::kText);
    t.Set(pr::Text::Text, "По Заявка №:41 От 10.03.2024");
    t.Set(pr::Text::Ordinal, "2");
    return d;
}

class ProtocolPosting : public testkit::BothModes {
protected:
    bool Save(const Rows& d, std::int64_t& sar1, std::int64_t& sar2, std::string* why = nullptr) {
        return testkit::SaveThroughSobra(Ws().Proxy(), d.ned, testkit::DocumentStream(d.rows), sar1,
                                         sar2, why);
    }

    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }

    // "Dt path Kt path amount xDt/xKt", in order.
    std::vector<std::string> Postings(std::int64_t sar1) {
        std::vector<std::string> out;
        for (const auto& p : testkit::StoredPostings(*Firm(), sar1)) {
            EXPECT_EQ(p.SumDt, p.SumKt);
            out.push_back(
                "Dt " + testkit::AccountPath(p.Debit) + " Kt " + testkit::AccountPath(p.Credit) +
                " " + core::FormatFloat("0.00", p.SumDt) + " x" +
                core::FormatFloat("0.###", p.KolDt) + "/" + core::FormatFloat("0.###", p.KolKt));
        }
        return out;
    }
    std::int64_t Count(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsLargeInt(); }
    std::int64_t Stored() {
        return Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VS_D) + (SELECT count(*) FROM DbSysD.S_AMS_D) + (SELECT "
                     "count(*) FROM DBSys.S_ProtVal)");
    }
};

TEST_P(ProtocolPosting, GoodsGoToTheConsigneeAtBookValueAndTheNumberIsKept) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(Fixture(pr::kProtocolNed, "12"), sar1, sar2));
    // No revenue, no VAT: one posting between the stock and the consignee analytic, held under
    // the protocol, its currency and the unit price.
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 304/15-15/100/12/BGN/10 Kt 304/1/100 6.00 x3/3"}));
    {
        auto db = Firm();
        auto st = db->Db().Prepare(
            "SELECT NProt, NCust, Godina, Mesec, Sar1, Sar2, DataDoc, Padej FROM DBSys.S_ProtVal");
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.ColumnText(0), "12");
        EXPECT_EQ(st.ColumnText(1), "15");
        EXPECT_EQ(st.ColumnInt(2), 2024);
        EXPECT_EQ(st.ColumnInt(3), 3);
        EXPECT_EQ(st.ColumnInt(4), sar1);
        EXPECT_EQ(st.ColumnInt(5), sar2);
        EXPECT_EQ(st.ColumnText(6), "2024-03-14");
        EXPECT_EQ(st.ColumnText(7), "2024-03-21");
        EXPECT_FALSE(st.Step());
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NDoc = '12' AND NED = 9716 AND "
                    "DataSch = '2024-03-15' AND DataDoc = '2024-03-14'"),
              1);

    // The plain protocol shares the register: its number 12 is taken.
    std::int64_t again1 = 0, again2 = 0;
    std::string why;
    EXPECT_FALSE(Save(Fixture(pr::kPlainProtocolNed, "12"), again1, again2, &why));
    EXPECT_EQ(why, "Съществуващ номер протокол!");

    // The reversal takes the postings off; the register row stays, its number used.
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 9716, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Postings(rev1).size(), 1u);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.S_AMS_D WHERE DtM3 <> 0 OR KtM3 <> 0"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.S_ProtVal WHERE NProt = '12'"), 1);
}

// The consigned path keeps the price as the row gives it, next to the protocol and currency.
TEST_P(ProtocolPosting, ConsignedPathNamesProtocolCurrencyAndPrice) {
    auto d = Fixture(pr::kProtocolNed, "P7");
    d.At(1).Set(pr::Header::Valuta, "2");
    auto& g = d.At(2);
    g.Set(pr::Goods::Kol1, "10");
    g.Set(pr::Goods::EdCena, "2.5");
    g.Set(pr::Goods::Suma, "25");
    g.Set(pr::Goods::CenaSch, "30");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(d, sar1, sar2));
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 304/15-15/100/P7/2/2.5 Kt 304/1/100 30.00 x10/10"}));
}

TEST_P(ProtocolPosting, PlainProtocolPostsItsShorterGoodsRows) {
    Server().FirmExec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (1, "
                      "971, 9723, 100, '1')");
    auto d = Fixture(pr::kPlainProtocolNed, "12/3");
    ASSERT_EQ(d.At(2).Count(), 19u);
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(d, sar1, sar2));
    // A customer number longer than the setting's length is its own consignee analytic.
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 304/15/100/12/3/BGN/10 Kt 304/1/100 6.00 x3/3"}));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.S_ProtVal WHERE NProt = '12/3'"), 1);
}

TEST_P(ProtocolPosting, LinesFromAProtocolMoveBetweenTheirTwoPaths) {
    auto d = Fixture(pr::kProtocolNed, "13");
    auto& f = d.Add(pr::kFromProtocol);
    namespace fp = pr::FromProtocol;
    f.Set(fp::Kol1, "2");
    f.Set(fp::CenaSch, "4.006");
    f.Set(fp::Smetka, "304");
    f.Set(fp::An1, "15-15");
    f.Set(fp::An2, "100");
    f.Set(fp::Smetka_Pr, "304");
    f.Set(fp::An1_Pr, "1");
    f.Set(fp::An2_Pr, "100");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(d, sar1, sar2));
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 304/15-15/100/13/BGN/10 Kt 304/1/100 6.00 x3/3",
                                  "Dt 304/1/100 Kt 304/15-15/100 4.01 x2/2",
                              }));
}

TEST_P(ProtocolPosting, RefusalsStoreNothingAndSayWhy) {
    const struct {
        const char* what;
        int ned;
        std::function<void(Rows&)> change;
        std::string why;
    } cases[] = {
        {"no customer", 9716, [](Rows& d) { d.At(1).Set(pr::Header::CustId, " "); },
         "Липсва код на клиента на ред 1"},
        {"no number", 9716, [](Rows& d) { d.At(1).Set(pr::Header::ENDoc, ""); },
         "Липсва номер на документа на ред 1"},
        {"stock account not in the chart", 9716,
         [](Rows& d) { d.At(2).Set(pr::Goods::Smetka, "3999"); },
         "Несъществуваща сметка 3999 на ред 2"},
        {"goods without an account", 9711, [](Rows& d) { d.At(2).Set(pr::Goods::Smetka, ""); },
         "Липсва сметка на ред 2"},
        {"book value that is no number", 9716,
         [](Rows& d) { d.At(2).Set(pr::Goods::CenaSch, "6..0"); },
         "Невалидно число \"6..0\" на ред 2"},
        {"quantity that did not read", 9716,
         [](Rows& d) { d.At(2).Set(pr::Goods::Kol1, "999999999"); },
         "Невалидно число \"999999999\" на ред 2"},
        {"a protocol line on the plain protocol", 9711,
         [](Rows& d) { d.rows.emplace_back(4, InvoiceRow(pr::kFromProtocol, 30)); },
         "Недопустим тип запис 51 при обработка на екранен документ 9711!"},
        {"an invoice goods row", 9716, [](Rows& d) { d.rows.emplace_back(4, InvoiceRow(22)); },
         "Недопустим тип запис 22 при обработка на екранен документ 9716!"},
        {"no header", 9716, [](Rows& d) { d.rows.erase(d.rows.begin()); },
         "Липсва заглавната част на документа"},
    };
    const auto before = Stored();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = Fixture(c.ned, "14");
        c.change(d);
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        EXPECT_FALSE(Save(d, sar1, sar2, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(sar1, 0);
        EXPECT_EQ(Stored(), before);
    }
}

PELVA_BOTH_MODES(ProtocolPosting);

} // namespace protocol_posting_test
} // namespace sales
