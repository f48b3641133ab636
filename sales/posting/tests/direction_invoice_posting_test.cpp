// The direction-based invoices saved through the server in both modes: 727 and 9712 post by the
// sales invoice's rules with their VAT on the firm's VAT account and the cash row at the
// document's rate, 9712's protocol goods leave the account they stood on, and the proforma 728
// posts nothing and keeps its register row until reversed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/Session.h"
#include "sales/posting/DirectionInvoiceRowViews.h"
#include "sales/posting/tests/SalesPostingFixture.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace direction_invoice_posting_test {

namespace dr = direction_invoice_rows;

// The header (row 1), a goods row (2), a text row (3), the VAT-ledger row (4) and, when asked,
// the cash row (5).
struct Rows {
    dr::HeaderWriter header;
    dr::GoodsWriter goods;
    dr::TextWriter text;
    dr::VatLedgerWriter vat;
    bool withCash = false;
    dr::CashWriter cash;

    std::vector<testkit::ScreenRow> Screen() const {
        std::vector<testkit::ScreenRow> out;
        for (const data::RowWriter* r : {static_cast<const data::RowWriter*>(&header),
                                         static_cast<const data::RowWriter*>(&goods),
                                         static_cast<const data::RowWriter*>(&text),
                                         static_cast<const data::RowWriter*>(&vat)})
            out.push_back({static_cast<std::int64_t>(out.size() + 1), r->TipRec(), r->Sud()});
        if (withCash)
            out.push_back({5, cash.TipRec(), cash.Sud()});
        return out;
    }
};

// One goods line of 2 pieces for 100 in the document's currency, VAT 20, book value 60, a text
// line and the VAT-ledger row as the window writes it (no account); a cash row when asked.
Rows Fixture(const std::string& number, int goodsKind, const std::string& currency,
             const std::string& rate, bool cash) {
    Rows d;
    auto& h = d.header;
    h.SetSchDate("15.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc(number);
    h.SetDocDate("14.03.2024").SetValuta(currency).SetRateText(rate);
    h.SetGSmetka("411").SetGAn1("15").SetGVari("20").SetCustId("15").SetCustName("Алфа ООД");
    h.SetSumText("100").SetDDSText("20").SetSumDDSText("120");
    h.SetDescription("Продажба - Стока 100");
    d.goods = dr::GoodsWriter(goodsKind);
    auto& g = d.goods;
    g.SetSkld("1").SetMat_Usl("100").SetKol1Text("2").SetEdCenaText("50").SetSumaText("100");
    g.SetDDSText("20").SetSmetka("304").SetAn1("1").SetAn2("100").SetSmetka_Pr("702");
    g.SetAn1_Pr("1").SetAn2_Pr("100").SetCenaSchText("60").SetOrdinal("1").SetWath("205");
    d.text.SetText("Доставка до склада").SetOrdinal("2");
    auto& v = d.vat;
    v.SetSchDate("15.03.2024").SetDDSRejim("999").SetOne("1").SetENDoc(number);
    v.SetBaseText("100").SetVATText("20").SetTotalText("120");
    v.SetZero19("0").SetZero20("0").SetZero21("0").SetZero22("0").SetZero23("0").SetZero24("0");
    d.withCash = cash;
    d.cash.SetCashSmetka("501").SetZero7("0").SetSmetka("411").SetAn1("15").SetZero14("0");
    d.cash.SetSumDDSText("120");
    return d;
}

// A goods row as the window wrote it before the views (the stored form) reads back by name, and
// the writer writes it again byte for byte.
TEST(DirectionInvoiceRows, AStoredGoodsRowReadsBackByName) {
    const char* stored =
        "1@@100@@@@@@@@2@@@@50@@100@@20@@304@@1@@100@@@@@@@@@@702@@1@@100@@@@@@@@@@"
        "60@@1@@205";
    const auto g = dr::GoodsRow::FromSud(dr::kGoodsFromProtocol, 2, stored);
    EXPECT_EQ(g.Values().size(), dr::GoodsRow::kSize);
    EXPECT_EQ(g.Skld(), "1");
    EXPECT_EQ(g.Mat_Usl(), "100");
    EXPECT_EQ(g.Kol1(), 2);
    EXPECT_EQ(g.Kol2(), 0);
    EXPECT_EQ(g.EdCena(), 50);
    EXPECT_EQ(g.Suma(), 100);
    EXPECT_EQ(g.DDS(), 20);
    EXPECT_EQ(g.SmetkaPath().An, (std::array<std::string, 5>{"1", "100", "", "", ""}));
    EXPECT_EQ(g.Smetka_Pr(), "702");
    EXPECT_EQ(g.An2_Pr(), "100");
    EXPECT_EQ(g.CenaSch(), 60);
    EXPECT_EQ(g.Ordinal(), "1");
    EXPECT_EQ(g.Wath(), "205");
    std::string sent = stored;
    data::ReplaceAtAtWithCRLF(sent);
    EXPECT_EQ(Fixture("1", dr::kGoodsFromProtocol, "BGN", "1", false).goods.Sud(), sent + "\r\n");
}

class DirectionInvoicePosting : public postingtest::BgnFirm {
protected:
    bool Save(int ned, const Rows& d, std::int64_t& sar1, std::int64_t& sar2,
              std::string* why = nullptr) {
        return testkit::SaveThroughSobra(Ws().Proxy(), ned, testkit::DocumentStream(d.Screen()),
                                         sar1, sar2, why);
    }

    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }

    // The postings of a document: "Dt path Kt path amount [qty on the credit side]", in order.
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingLines(testkit::StoredPostings(*Firm(), sar1), true);
    }
    std::int64_t Count(const std::string& sql, const std::vector<data::Value>& params = {}) {
        return Firm()->Db().QueryValue(sql, params).AsLargeInt();
    }
    std::int64_t Stored() {
        return Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VS_D) + (SELECT count(*) FROM DBSys.F_PROD) + (SELECT count(*) "
                     "FROM DBSys.F_Proformi)");
    }
};

// The VAT-ledger row names no account: the VAT goes to parameter account 1 (4532 in the demo
// firm); the cash row's total is in the document's currency, posted at its rate.
TEST_P(DirectionInvoicePosting, InvoicesPostByTheSalesRulesWithTheFirmsVatAccount) {
    const struct {
        int ned, goodsKind;
        const char* number;
    } cases[] = {{727, dr::kGoods, "0000000301"}, {9712, dr::kGoodsFromProtocol, "0000000302"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ned);
        std::int64_t sar1 = 0, sar2 = 0;
        ASSERT_TRUE(Save(c.ned, Fixture(c.number, c.goodsKind, "EUR", "2", true), sar1, sar2));
        EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                      "Dt 411/15 Kt 702/1/100 200.00 x2",
                                      "Dt 702/1/100 Kt 304/1/100 60.00 x2",
                                      "Dt 411/15 Kt 4532 40.00",
                                      "Dt 501 Kt 411/15 240.00",
                                  }));
        EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = ? AND NCUST = '15' AND "
                        "Sar1 = ? AND ObSuma = 120",
                        {c.number, sar1}),
                  1);
        EXPECT_EQ(
            Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE SAR1 = ? AND NED = ?", {sar1, c.ned}),
            1);
    }
}

// 1000.03 EUR at 20 % without VAT groups: the whole base is one entry, and the VAT of its leva
// base, 391.18, goes to 4532 and to the ledger row alike (200.01 EUR converted is 391.19).
TEST_P(DirectionInvoicePosting, ForeignVatIsTheRateOfTheLevaBase) {
    auto d = Fixture("0000000311", dr::kGoods, "EUR", "1.95583", false);
    d.header.SetSumText("1000.03").SetDDSText("200.01").SetSumDDSText("1200.04");
    d.goods.SetSumaText("1000.03");
    d.vat.SetBaseText("1000.03").SetVATText("200.01").SetTotalText("1200.04");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(727, d, sar1, sar2));
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 411/15 Kt 702/1/100 1955.89 x2",
                                  "Dt 702/1/100 Kt 304/1/100 60.00 x2",
                                  "Dt 411/15 Kt 4532 391.18",
                              }));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO WHERE Sar1 = ? AND DDS20 = 391.18 AND "
                    "DanOsn20 = 1955.89 AND ObDDS = 391.18",
                    {sar1}),
              1);
}

// The firm's VAT account has analytic levels: the posting carries them; without a cash row
// there is no cash posting.
TEST_P(DirectionInvoicePosting, VatAccountLevelsAndNoCashRow) {
    Server().FirmExec("UPDATE DBSys.ParamAcc SET An1 = '7' WHERE No = 1");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(727, Fixture("0000000401", dr::kGoods, "BGN", "1", false), sar1, sar2));
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 411/15 Kt 702/1/100 100.00 x2",
                                  "Dt 702/1/100 Kt 304/1/100 60.00 x2",
                                  "Dt 411/15 Kt 4532/7 20.00",
                              }));
}

TEST_P(DirectionInvoicePosting, ProformaPostsNothingAndKeepsItsRegisterRowUntilReversed) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(728, Fixture("0000000050", dr::kGoods, "EUR", "2", false), sar1, sar2));
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE SAR1 = ?", {sar1}), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_Proformi WHERE NDoc = '0000000050' AND NCust = "
                    "'15' AND Used = 0 AND Suma = 120 AND VidVal = 'EUR' AND Data = '2024-03-14' "
                    "AND Godina = 2024 AND Mesec = 3 AND Sar1 = ? AND Sar2 = ?",
                    {sar1, sar2}),
              1);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD"), 0);

    std::int64_t again1 = 0, again2 = 0;
    std::string why;
    EXPECT_FALSE(
        Save(728, Fixture("0000000050", dr::kGoods, "EUR", "2", false), again1, again2, &why));
    EXPECT_EQ(why, "Съществуващ номер проформа-фактура!");

    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 728, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_Proformi"), 0);
}

TEST_P(DirectionInvoicePosting, RefusalsStoreNothingAndSayWhy) {
    const struct {
        const char* what;
        int ned;
        std::function<void(Rows&)> change;
        std::string firmSql;
        std::string why;
    } cases[] = {
        {"no VAT account in the firm", 727, [](Rows&) {}, "DELETE FROM DBSys.ParamAcc WHERE No = 1",
         "Липсва сметка на ред 4"},
        {"totals that do not match the lines", 9712, [](Rows& d) { d.header.SetSumText("90"); }, "",
         "Сумата на документа не съответства на редовете"},
        {"cash amount that is no number", 727, [](Rows& d) { d.cash.SetSumDDSText("1..2"); }, "",
         "Невалидно число \"1..2\" на ред 5, вид 29, стойност SumDDS"},
        {"proforma rate that is no number", 728, [](Rows& d) { d.header.SetRateText("2..5"); }, "",
         "Невалидно число \"2..5\" на ред 1, вид 20, стойност Rate"},
        {"proforma without a number", 728, [](Rows& d) { d.header.SetENDoc(""); }, "",
         "Липсва номер на документа на ред 1"},
    };
    const auto before = Stored();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.firmSql.empty())
            Server().FirmExec(c.firmSql);
        auto d = Fixture("0000000501", dr::kGoods, "BGN", "1", true);
        c.change(d);
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        EXPECT_FALSE(Save(c.ned, d, sar1, sar2, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(Stored(), before);
        Server().FirmExec("INSERT OR IGNORE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532')");
    }
}

PELVA_BOTH_MODES(DirectionInvoicePosting);

} // namespace direction_invoice_posting_test
} // namespace sales
