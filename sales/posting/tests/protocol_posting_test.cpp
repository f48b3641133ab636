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
#include "sales/posting/ProtocolRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace protocol_posting_test {

namespace pr = protocol_rows;

// The header (row 1), a goods row (2) and a text row (3), then any other rows; the plain
// protocol's header and goods rows keep their first values only.
struct Rows {
    int ned = kProtocolNed;
    bool withHeader = true;
    pr::HeaderWriter header;
    pr::GoodsWriter goods;
    pr::TextWriter text;
    std::vector<testkit::ScreenRow> more;

    std::vector<testkit::ScreenRow> Screen() const {
        const bool plain = ned == kPlainProtocolNed;
        std::vector<testkit::ScreenRow> out;
        const auto add = [&out](std::int64_t no, const data::RowWriter& r) {
            out.push_back({no, r.TipRec(), r.Sud()});
        };
        if (withHeader && plain)
            add(1, pr::PlainHeaderWriter(header));
        else if (withHeader)
            add(1, header);
        if (plain)
            add(2, pr::PlainGoodsWriter(goods));
        else
            add(2, goods);
        add(3, text);
        out.insert(out.end(), more.begin(), more.end());
        return out;
    }
};

// Customer 15: 3 pieces of article 100 from warehouse 1, sold at 10.00 a piece, book value
// 6.00; a text line.
Rows Fixture(int ned, const std::string& number) {
    Rows d;
    d.ned = ned;
    d.header.SetSchDate("15.03.2024").SetENDoc(number).SetDocDate("14.03.2024");
    d.header.SetDueDate("21.03.2024").SetValuta("BGN");
    d.header.SetDescription("Издаване на протокол - Стока 100");
    d.header.SetCustId("15").SetCustName("Алфа ООД");
    d.header.SetSumText("30").SetDDSText("6").SetSumDDSText("36").SetRateText("1").SetIban("0");

    d.goods.SetSkld("1").SetMat_Usl("100").SetKol1Text("3").SetEdCenaText("10");
    d.goods.SetSumaText("30").SetDDSText("6").SetSmetka("304").SetAn1("1").SetAn2("100");
    d.goods.SetCenaSchText("6").SetWath("205").SetOrdinal("1");

    d.text.SetText("По Заявка №:41 От 10.03.2024").SetOrdinal("2");
    return d;
}

class ProtocolPosting : public testkit::BothModes {
protected:
    bool Save(const Rows& d, std::int64_t& sar1, std::int64_t& sar2, std::string* why = nullptr) {
        return testkit::SaveThroughSobra(Ws().Proxy(), d.ned, testkit::DocumentStream(d.Screen()),
                                         sar1, sar2, why);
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
    ASSERT_TRUE(Save(Fixture(kProtocolNed, "12"), sar1, sar2));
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
    EXPECT_FALSE(Save(Fixture(kPlainProtocolNed, "12"), again1, again2, &why));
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
    auto d = Fixture(kProtocolNed, "P7");
    d.header.SetValuta("2");
    d.goods.SetKol1Text("10").SetEdCenaText("2.5").SetSumaText("25").SetCenaSchText("30");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(d, sar1, sar2));
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 304/15-15/100/P7/2/2.5 Kt 304/1/100 30.00 x10/10"}));
}

TEST_P(ProtocolPosting, PlainProtocolPostsItsShorterGoodsRows) {
    Server().FirmExec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (1, "
                      "971, 9723, 100, '1')");
    auto d = Fixture(kPlainProtocolNed, "12/3");
    ASSERT_EQ(d.Screen().at(1).Sud, pr::PlainGoodsWriter(d.goods).Sud());
    ASSERT_EQ(pr::PlainGoodsRow::kSize, 19u);
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(d, sar1, sar2));
    // A customer number longer than the setting's length is its own consignee analytic.
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 304/15/100/12/3/BGN/10 Kt 304/1/100 6.00 x3/3"}));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.S_ProtVal WHERE NProt = '12/3'"), 1);
}

// A length of "9.6" is 10: a customer number of ten characters is still doubled, as the
// invoice and proforma windows double it when they look its goods up.
TEST_P(ProtocolPosting, TheLengthSettingIsTakenToTheNearestInteger) {
    Server().FirmExec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (1, "
                      "971, 9723, 100, '9.6')");
    auto d = Fixture(kProtocolNed, "14");
    d.header.SetCustId("1234567890");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(d, sar1, sar2));
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{
                  "Dt 304/1234567890-1234567890/100/14/BGN/10 Kt 304/1/100 6.00 x3/3"}));
}

TEST_P(ProtocolPosting, LinesFromAProtocolMoveBetweenTheirTwoPaths) {
    auto d = Fixture(kProtocolNed, "13");
    pr::FromProtocolWriter f;
    f.SetKol1Text("2").SetCenaSchText("4.006").SetSmetka("304").SetAn1("15-15").SetAn2("100");
    f.SetSmetka_Pr("304").SetAn1_Pr("1").SetAn2_Pr("100");
    d.more.push_back({4, f.TipRec(), f.Sud()});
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
        {"no customer", 9716, [](Rows& d) { d.header.SetCustId(" "); },
         "Липсва код на клиента на ред 1"},
        {"no number", 9716, [](Rows& d) { d.header.SetENDoc(""); },
         "Липсва номер на документа на ред 1"},
        {"stock account not in the chart", 9716, [](Rows& d) { d.goods.SetSmetka("3999"); },
         "Несъществуваща сметка 3999 на ред 2"},
        {"goods without an account", 9711, [](Rows& d) { d.goods.SetSmetka(""); },
         "Липсва сметка на ред 2"},
        {"book value that is no number", 9716, [](Rows& d) { d.goods.SetCenaSchText("6..0"); },
         "Невалидно число \"6..0\" на ред 2, вид 97, стойност CenaSch"},
        {"quantity beyond any stock", 9716, [](Rows& d) { d.goods.SetKol1Text("1e300"); },
         "Числото \"1e300\" е извън допустимите граници на ред 2, вид 97, стойност Kol1"},
        {"rate that is no number", 9711, [](Rows& d) { d.header.SetRateText("1,9,5"); },
         "Невалидно число \"1,9,5\" на ред 1, вид 96, стойност Rate"},
        {"a protocol line on the plain protocol", 9711,
         [](Rows& d) {
             const pr::FromProtocolWriter f;
             d.more.push_back({4, f.TipRec(), f.Sud()});
         },
         "Недопустим тип запис 51 при обработка на екранен документ 9711!"},
        {"an invoice goods row", 9716,
         [](Rows& d) {
             std::string sud; // the 62 empty values of the invoice's goods row
             for (int i = 0; i < 62; ++i)
                 sud += "\r\n";
             d.more.push_back({4, 22, sud});
         },
         "Недопустим тип запис 22 при обработка на екранен документ 9716!"},
        {"no header", 9716, [](Rows& d) { d.withHeader = false; },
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
