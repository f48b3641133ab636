// The second invoice's family saved through the server in both modes: the excise invoice's
// excise postings, the first-unit quantity and the cash row at the document's rate, the other
// types on the same rules with their register rows, and the goods receipt that posts nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/SecondInvoiceRows.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace second_invoice_posting_test {

namespace sr = second_invoice_rows;
using invoice_rows::InvoiceRow;

constexpr const char* kNumber = "0000000201";

struct Rows {
    std::vector<std::pair<std::int64_t, InvoiceRow>> rows; // No, row
    InvoiceRow& Add(int tipRec) {
        rows.emplace_back(static_cast<std::int64_t>(rows.size() + 1), sr::MakeRow(tipRec));
        return rows.back().second;
    }
    InvoiceRow& At(std::int64_t no) { return rows.at(static_cast<std::size_t>(no - 1)).second; }
};

void SetHeader(InvoiceRow& h, const std::string& currency, const std::string& rate) {
    h.Set(sr::Header::SchDate, "15.03.2024");
    h.Set(sr::Header::Sdel, "1");
    h.Set(sr::Header::WidDoc, "1");
    h.Set(sr::Header::ENDoc, kNumber);
    h.Set(sr::Header::DocDate, "14.03.2024");
    h.Set(sr::Header::Valuta, currency);
    h.Set(sr::Header::Rate, rate);
    h.Set(sr::Header::GSmetka, "411");
    h.Set(sr::Header::GAn1, "15");
    h.Set(sr::Header::CustId, "15");
    h.Set(sr::Header::CustName, "Алфа ООД");
    h.Set(sr::Header::Description, "Продажба - Стока 100");
}

// Goods values shared by the goods and excise rows: article 100 from 304/1/100, sold to
// 702/1/100, book value 60.00.
void SetGoods(InvoiceRow& g, const std::string& qty, const std::string& suma) {
    g.Set(sr::Goods::Skld, "1");
    g.Set(sr::Goods::Mat_Usl, "100");
    g.Set(sr::Goods::FirstKol, qty);
    g.Set(sr::Goods::Suma, suma);
    g.Set(sr::Goods::Smetka, "304");
    g.Set(sr::Goods::An1, "1");
    g.Set(sr::Goods::An2, "100");
    g.Set(sr::Goods::Smetka_Pr, "702");
    g.Set(sr::Goods::An1_Pr, "1");
    g.Set(sr::Goods::An2_Pr, "100");
    g.Set(sr::Goods::CenaSch, "60");
    g.Set(sr::Goods::Ordinal, "1");
}

void AddVat(Rows& d, const std::string& base, const std::string& vat, const std::string& total) {
    auto& v = d.Add(sr::kVatLedger);
    v.Set(sr::VatLedger::SchDate, "15.03.2024");
    v.Set(sr::VatLedger::ENDoc, kNumber);
    v.Set(sr::VatLedger::Base, base);
    v.Set(sr::VatLedger::VAT, vat);
    v.Set(sr::VatLedger::Total, total);
    v.Set(sr::VatLedger::VatAccount, "4532");
    v.Set(sr::VatLedger::VatGroup, "0#" + base + "#" + vat);
}

// The excise invoice: one excise-goods line of 2 pieces for 100.00 with excise 12.50 on the
// excise path 4539/100; VAT 20 % of 112.50.
Rows ExciseFixture() {
    Rows d;
    auto& h = d.Add(sr::kHeader);
    SetHeader(h, "BGN", "1");
    h.Set(sr::Header::Sum, "100");
    h.Set(sr::Header::DDS, "22.5");
    h.Set(sr::Header::SumDDS, "135");
    h.Set(sr::Header::SumAkciz, "12.5");
    auto& g = d.Add(sr::kExcise);
    SetGoods(g, "2", "100");
    g.Set(sr::Excise::AkcizSmetka, "4539");
    g.Set(sr::Excise::AkcizAn1, "100");
    g.Set(sr::Excise::Akciz, "12.5");
    AddVat(d, "112.5", "22.5", "135");
    return d;
}

// A goods line of the given kind: 2 pieces in the first unit (20 in the second) for 100 in the
// document's currency, VAT 20, a text line, the VAT row and the cash row of the total.
Rows GoodsFixture(int goodsKind, const std::string& currency, const std::string& rate) {
    Rows d;
    auto& h = d.Add(sr::kHeader);
    SetHeader(h, currency, rate);
    h.Set(sr::Header::Sum, "100");
    h.Set(sr::Header::DDS, "20");
    h.Set(sr::Header::SumDDS, "120");
    auto& g = d.Add(goodsKind);
    SetGoods(g, "2", "100");
    g.Set(sr::Goods::SecMqrkaFlag, "1");
    g.Set(sr::Goods::Kol1, "20");
    d.Add(sr::kText).Set(sr::Text::Text, "Доставка до склада");
    AddVat(d, "100", "20", "120");
    auto& c = d.Add(sr::kCash);
    c.Set(sr::Cash::CashSmetka, "501");
    c.Set(sr::Cash::Zero7, "0");
    c.Set(sr::Cash::Smetka, "411");
    c.Set(sr::Cash::An1, "15");
    c.Set(sr::Cash::Zero14, "0");
    c.Set(sr::Cash::SumDDS, "120");
    return d;
}

// The goods receipt: one goods line (in consumer and dispatch units) and one text line.
Rows ReceiptFixture(const std::string& number) {
    Rows d;
    auto& h = d.Add(sr::kReceiptHeader);
    SetHeader(h, "", "");
    h.Set(sr::Header::ENDoc, number);
    auto& g = d.Add(sr::kReceiptGoods);
    SetGoods(g, "24", "48");
    g.Set(sr::Goods::PE_DE, "12");
    g.Set(sr::Goods::DE, "2");
    auto& t = d.Add(sr::kReceiptText);
    t.Set(sr::Text::Text, "Палет 1");
    t.Set(sr::Text::Ordinal, "2");
    return d;
}

class SecondInvoicePosting : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 "
                        "AND VidNastr = 5; INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, "
                        "VidNastr, Nastr) VALUES (4, 802, 700, 5, 'BGN')");
    }

    bool Save(int ned, const Rows& d, std::int64_t& sar1, std::string* why = nullptr) {
        std::int64_t sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), ned, testkit::DocumentStream(d.rows), sar1,
                                         sar2, why);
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
                                  "Dt 411/15 Kt 702/1/100 100.00",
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
        d.At(1).Set(sr::Header::ENDoc, c.number);
        std::int64_t sar1 = 0;
        ASSERT_TRUE(Save(c.ned, d, sar1));
        EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                      "Dt 411/15 Kt 702/1/100 200.00",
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

TEST_P(SecondInvoicePosting, RefusalsStoreNothingAndSayWhy) {
    const struct {
        const char* what;
        int ned;
        std::function<Rows()> fixture;
        std::function<void(Rows&)> change;
        std::string why;
    } cases[] = {
        {"excise left out of the header", 787, ExciseFixture,
         [](Rows& d) { d.At(1).Set(sr::Header::SumAkciz, "0"); },
         "Сумата на документа не съответства на редовете"},
        {"excise without its account", 787, ExciseFixture,
         [](Rows& d) { d.At(2).Set(sr::Excise::AkcizSmetka, ""); }, "Липсва сметка на ред 2"},
        {"excise account not in the chart", 787, ExciseFixture,
         [](Rows& d) { d.At(2).Set(sr::Excise::AkcizSmetka, "4599"); },
         "Несъществуваща сметка 4599 на ред 2"},
        {"excise that is no number", 787, ExciseFixture,
         [](Rows& d) { d.At(2).Set(sr::Excise::Akciz, "12,5,0"); },
         "Невалидно число \"12,5,0\" на ред 2"},
        {"cash amount that is no number", 788, [] { return GoodsFixture(22, "BGN", "1"); },
         [](Rows& d) { d.At(5).Set(sr::Cash::SumDDS, "1..2"); },
         "Невалидно число \"1..2\" на ред 5"},
        {"cash without its account", 799, [] { return GoodsFixture(49, "BGN", "1"); },
         [](Rows& d) { d.At(5).Set(sr::Cash::CashSmetka, ""); }, "Липсва сметка на ред 5"},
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
