// The second invoice's family saved through the server in both modes: the excise invoice's
// excise postings, the first-unit quantity and the cash row at the document's rate, the other
// types on the same rules with their register rows, and the goods receipt that posts nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/SecondInvoiceRowViews.h"
#include "sales/posting/tests/SalesPostingFixture.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace second_invoice_posting_test {

namespace sr = second_invoice_rows;

constexpr const char* kNumber = "0000000201";

// The rows of a document in their order, numbered from 1.
using Rows = postingtest::WriterRows<sr::HeaderWriter, sr::ReceiptHeaderWriter, sr::GoodsWriter,
                                     sr::BillaGoodsWriter, sr::ExciseWriter, sr::TextWriter,
                                     sr::ReceiptTextWriter, sr::VatLedgerWriter, sr::CashWriter>;

template <class Header>
void SetHeader(Header& h, const std::string& currency, const std::string& rate) {
    h.SetSchDate("15.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc(kNumber);
    h.SetDocDate("14.03.2024").SetValuta(currency).SetRateText(rate);
    h.SetGSmetka("411").SetGAn1("15").SetCustId("15").SetCustName("Алфа ООД");
    h.SetDescription("Продажба - Стока 100");
}

// Goods values shared by the goods and excise rows: article 100 from 304/1/100, sold to
// 702/1/100, book value 60.00; the quantity is the caller's.
template <class Goods> void SetGoods(Goods& g, const std::string& suma) {
    g.SetSkld("1").SetMat_Usl("100").SetSumaText(suma);
    g.SetSmetka("304").SetAn1("1").SetAn2("100");
    g.SetSmetka_Pr("702").SetAn1_Pr("1").SetAn2_Pr("100");
    g.SetCenaSchText("60").SetOrdinal("1");
}

void AddVat(Rows& d, const std::string& base, const std::string& vat, const std::string& total) {
    auto& v = d.Add<sr::VatLedgerWriter>();
    v.SetSchDate("15.03.2024").SetOne("1").SetENDoc(kNumber);
    v.SetBaseText(base).SetVATText(vat).SetTotalText(total);
    v.SetVatAccount("4532").SetVatGroup("0#" + base + "#" + vat);
}

// The excise invoice: one excise-goods line of 2 pieces for 100.00 with excise 12.50 on the
// excise path 4539/100; VAT 20 % of 112.50.
Rows ExciseFixture() {
    Rows d;
    auto& h = d.Add<sr::HeaderWriter>();
    SetHeader(h, "BGN", "1");
    h.SetSumText("100").SetDDSText("22.5").SetSumDDSText("135").SetSumAkcizText("12.5");
    auto& g = d.Add<sr::ExciseWriter>();
    SetGoods(g, "100");
    g.SetKol1Text("2").SetAkcizSmetka("4539").SetAkcizAn1("100").SetAkcizText("12.5");
    AddVat(d, "112.5", "22.5", "135");
    return d;
}

// The goods line of GoodsFixture: 2 pieces in the first unit, 20 in the second.
template <class Goods> void AddGoods(Rows& d, Goods g) {
    SetGoods(g, "100");
    g.SetFirstKolText("2").SetSecMqrkaFlagText("1").SetKol1Text("20");
    d.Add(std::move(g));
}

// A goods line of the given kind: 2 pieces in the first unit (20 in the second) for 100 in the
// document's currency, VAT 20, a text line, the VAT row and the cash row of the total.
Rows GoodsFixture(int goodsKind, const std::string& currency, const std::string& rate) {
    Rows d;
    auto& h = d.Add<sr::HeaderWriter>();
    SetHeader(h, currency, rate);
    h.SetSumText("100").SetDDSText("20").SetSumDDSText("120");
    if (sr::BillaGoodsRow::IsKind(goodsKind))
        AddGoods(d, sr::BillaGoodsWriter(goodsKind));
    else
        AddGoods(d, sr::GoodsWriter(goodsKind));
    d.Add<sr::TextWriter>().SetText("Доставка до склада");
    AddVat(d, "100", "20", "120");
    auto& c = d.Add<sr::CashWriter>();
    c.SetCashSmetka("501").SetZero7("0").SetSmetka("411").SetAn1("15").SetZero14("0");
    c.SetSumDDSText("120");
    return d;
}

// The goods receipt: one goods line (in consumer and dispatch units) and one text line.
Rows ReceiptFixture(const std::string& number) {
    Rows d;
    auto& h = d.Add<sr::ReceiptHeaderWriter>();
    SetHeader(h, "", "");
    h.SetENDoc(number);
    auto& g = d.Add(sr::BillaGoodsWriter(sr::kReceiptGoods));
    SetGoods(g, "48");
    g.SetFirstKolText("24").SetPE_DEText("12").SetDEText("2");
    d.Add<sr::ReceiptTextWriter>().SetText("Палет 1").SetOrdinal("2");
    return d;
}

class SecondInvoicePosting : public postingtest::BgnFirm {
protected:
    bool Save(int ned, const Rows& d, std::int64_t& sar1, std::string* why = nullptr) {
        std::int64_t sar2 = 0;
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
                     "FROM DBSys.F_stokBilla)");
    }
};

TEST_P(SecondInvoicePosting, ExciseInvoicePostsTheExciseToItsPath) {
    std::int64_t sar1 = 0;
    ASSERT_TRUE(Save(787, ExciseFixture(), sar1));
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 411/15 Kt 702/1/100 100.00 x2",
                                  "Dt 702/1/100 Kt 304/1/100 60.00 x2",
                                  "Dt 411/15 Kt 4539/100 12.50",
                                  "Dt 411/15 Kt 4532 22.50",
                              }));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = ? AND Sar1 = ? AND ObSuma = "
                    "135",
                    {kNumber, sar1}),
              1);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE SAR1 = ? AND NED = 787", {sar1}),
              1);
}

// The first-unit quantity moves the stock; the cash row's total is in the document's currency.
TEST_P(SecondInvoicePosting, EachTypeOnTheSameRulesInForeignCurrency) {
    const struct {
        int ned, goodsKind;
        const char* number;
    } cases[] = {{788, sr::kGoods, "0000000301"},
                 {788, sr::kGoodsMarked, "0000000302"},
                 {799, sr::kGoodsBilla, "0000000303"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ned) + "/" + std::to_string(c.goodsKind));
        auto d = GoodsFixture(c.goodsKind, "EUR", "2");
        d.At<sr::HeaderWriter>(1).SetENDoc(c.number);
        std::int64_t sar1 = 0;
        ASSERT_TRUE(Save(c.ned, d, sar1));
        EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                      "Dt 411/15 Kt 702/1/100 200.00 x2",
                                      "Dt 702/1/100 Kt 304/1/100 60.00 x2",
                                      "Dt 411/15 Kt 4532 40.00",
                                      "Dt 501 Kt 411/15 240.00",
                                  }));
        EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = ? AND Sar1 = ?",
                        {c.number, sar1}),
                  1);
        EXPECT_EQ(
            Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE SAR1 = ? AND NED = ?", {sar1, c.ned}),
            1);
    }
}

TEST_P(SecondInvoicePosting, ForeignVatIsTheRateOfTheLevaBase) {
    // 1000.03 EUR at 20 %: the VAT of the leva base 1955.89 is 391.18, on 4532 and in the ledger
    // row alike (200.01 EUR converted would be 391.19).
    auto d = GoodsFixture(sr::kGoods, "EUR", "1.95583");
    d.At<sr::HeaderWriter>(1).SetSumText("1000.03").SetDDSText("200.01").SetSumDDSText("1200.04");
    d.At<sr::GoodsWriter>(2).SetSumaText("1000.03");
    d.rows.erase(d.rows.begin() + 3, d.rows.end());
    AddVat(d, "1000.03", "200.01", "1200.04");
    std::int64_t sar1 = 0;
    ASSERT_TRUE(Save(788, d, sar1));
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 411/15 Kt 702/1/100 1955.89 x2",
                                  "Dt 702/1/100 Kt 304/1/100 60.00 x2",
                                  "Dt 411/15 Kt 4532 391.18",
                              }));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO WHERE Sar1 = ? AND DDS20 = 391.18 AND "
                    "DanOsn20 = 1955.89",
                    {sar1}),
              1);
}

TEST_P(SecondInvoicePosting, RefusalsStoreNothingAndSayWhy) {
    const struct {
        const char* what;
        int ned;
        std::function<Rows()> fixture;
        std::function<void(Rows&)> change;
        std::string why;
    } cases[] = {
        {"excise left out of the header", 787, ExciseFixture,
         [](Rows& d) { d.At<sr::HeaderWriter>(1).SetSumAkcizText("0"); },
         "Сумата на документа не съответства на редовете"},
        {"excise without its account", 787, ExciseFixture,
         [](Rows& d) { d.At<sr::ExciseWriter>(2).SetAkcizSmetka(""); }, "Липсва сметка на ред 2"},
        {"excise account not in the chart", 787, ExciseFixture,
         [](Rows& d) { d.At<sr::ExciseWriter>(2).SetAkcizSmetka("4599"); },
         "Несъществуваща сметка 4599 на ред 2"},
        {"excise that is no number", 787, ExciseFixture,
         [](Rows& d) { d.At<sr::ExciseWriter>(2).SetAkcizText("12,5,0"); },
         "Невалидно число \"12,5,0\" на ред 2, вид 59, стойност Akciz"},
        {"cash amount that is no number", 788, [] { return GoodsFixture(22, "BGN", "1"); },
         [](Rows& d) { d.At<sr::CashWriter>(5).SetSumDDSText("1..2"); },
         "Невалидно число \"1..2\" на ред 5, вид 29, стойност SumDDS"},
        {"cash without its account", 799, [] { return GoodsFixture(49, "BGN", "1"); },
         [](Rows& d) { d.At<sr::CashWriter>(5).SetCashSmetka(""); }, "Липсва сметка на ред 5"},
        {"receipt without a number", 3039, [] { return ReceiptFixture(""); }, [](Rows&) {},
         "Липсва номер на документа на ред 1"},
        {"receipt with a VAT row", 3039, [] { return ReceiptFixture("7"); },
         [](Rows& d) { AddVat(d, "48", "9.6", "57.6"); }, "Непознат вид ред 3 на ред 4"},
    };
    const auto before = Stored();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = c.fixture();
        c.change(d);
        std::int64_t sar1 = 0;
        std::string why;
        EXPECT_FALSE(Save(c.ned, d, sar1, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(Stored(), before);
    }
}

TEST_P(SecondInvoicePosting, GoodsReceiptStoresItsRowsAndPostsNothing) {
    std::int64_t sar1 = 0;
    ASSERT_TRUE(Save(3039, ReceiptFixture("0000000007"), sar1));
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE SAR1 = ?", {sar1}), 0);
    {
        auto db = Firm();
        auto st = db->Db().Prepare("SELECT BelR FROM DbSysD.SYS_VR_D WHERE SAR1 = ? ORDER BY SARN");
        st.Bind({sar1});
        std::vector<std::int64_t> kinds;
        while (st.Step())
            kinds.push_back(st.ColumnInt(0));
        EXPECT_EQ(kinds, (std::vector<std::int64_t>{303920, 303949, 303924}));
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_stokBilla WHERE NDoc = '0000000007' AND Sar1 = "
                    "? AND NCust = '15' AND Godina = 2024 AND Mesec = 3",
                    {sar1}),
              1);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD"), 0);

    // The same number again is refused and stores nothing.
    const auto before = Stored();
    std::string why;
    EXPECT_FALSE(Save(3039, ReceiptFixture("0000000007"), sar1, &why));
    EXPECT_EQ(why, "Съществува документ с номер 0000000007");
    EXPECT_EQ(Stored(), before);
}

PELVA_BOTH_MODES(SecondInvoicePosting);

} // namespace second_invoice_posting_test
} // namespace sales
