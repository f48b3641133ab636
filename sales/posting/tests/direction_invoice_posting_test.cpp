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
#include "platform/data/Session.h"
#include "sales/posting/DirectionInvoiceRows.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace direction_invoice_posting_test {

namespace dr = direction_invoice_rows;
using invoice_rows::InvoiceRow;

struct Rows {
    std::vector<std::pair<std::int64_t, InvoiceRow>> rows; // No, row
    InvoiceRow& Add(int tipRec) {
        rows.emplace_back(static_cast<std::int64_t>(rows.size() + 1), dr::MakeRow(tipRec));
        return rows.back().second;
    }
    InvoiceRow& At(std::int64_t no) { return rows.at(static_cast<std::size_t>(no - 1)).second; }
};

// One goods line of 2 pieces for 100 in the document's currency, VAT 20, book value 60, a text
// line and the VAT-ledger row as the window writes it (no account); a cash row when asked.
Rows Fixture(const std::string& number, int goodsKind, const std::string& currency,
             const std::string& rate, bool cash) {
    Rows d;
    auto& h = d.Add(dr::kHeader);
    h.Set(dr::Header::SchDate, "15.03.2024");
    h.Set(dr::Header::Sdel, "1");
    h.Set(dr::Header::WidDoc, "1");
    h.Set(dr::Header::ENDoc, number);
    h.Set(dr::Header::DocDate, "14.03.2024");
    h.Set(dr::Header::Valuta, currency);
    h.Set(dr::Header::Rate, rate);
    h.Set(dr::Header::GSmetka, "411");
    h.Set(dr::Header::GAn1, "15");
    h.Set(dr::Header::GVari, "20");
    h.Set(dr::Header::CustId, "15");
    h.Set(dr::Header::CustName, "Алфа ООД");
    h.Set(dr::Header::Sum, "100");
    h.Set(dr::Header::DDS, "20");
    h.Set(dr::Header::SumDDS, "120");
    h.Set(dr::Header::Description, "Продажба - Стока 100");
    auto& g = d.Add(goodsKind);
    g.Set(dr::Goods::Skld, "1");
    g.Set(dr::Goods::Mat_Usl, "100");
    g.Set(dr::Goods::Kol1, "2");
    g.Set(dr::Goods::EdCena, "50");
    g.Set(dr::Goods::Suma, "100");
    g.Set(dr::Goods::DDS, "20");
    g.Set(dr::Goods::Smetka, "304");
    g.Set(dr::Goods::An1, "1");
    g.Set(dr::Goods::An2, "100");
    g.Set(dr::Goods::Smetka_Pr, "702");
    g.Set(dr::Goods::An1_Pr, "1");
    g.Set(dr::Goods::An2_Pr, "100");
    g.Set(dr::Goods::CenaSch, "60");
    g.Set(dr::Goods::Ordinal, "1");
    g.Set(dr::Goods::Wath, "205");
    auto& t = d.Add(dr::kText);
    t.Set(dr::Text::Text, "Доставка до склада");
    t.Set(dr::Text::Ordinal, "2");
    auto& v = d.Add(dr::kVatLedger);
    v.Set(dr::VatLedger::SchDate, "15.03.2024");
    v.Set(dr::VatLedger::DDSRejim, "999");
    v.Set(dr::VatLedger::ENDoc, number);
    v.Set(dr::VatLedger::Base, "100");
    v.Set(dr::VatLedger::VAT, "20");
    v.Set(dr::VatLedger::Total, "120");
    for (std::size_t i = dr::VatLedger::Zero19; i <= dr::VatLedger::Zero24; ++i)
        v.Set(i, "0");
    if (cash) {
        auto& c = d.Add(dr::kCash);
        c.Set(dr::Cash::CashSmetka, "501");
        c.Set(dr::Cash::Zero7, "0");
        c.Set(dr::Cash::Smetka, "411");
        c.Set(dr::Cash::An1, "15");
        c.Set(dr::Cash::Zero14, "0");
        c.Set(dr::Cash::SumDDS, "120");
    }
    return d;
}

class DirectionInvoicePosting : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 "
                        "AND VidNastr = 5; INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, "
                        "VidNastr, Nastr) VALUES (4, 802, 700, 5, 'BGN')");
    }

    bool Save(int ned, const Rows& d, std::int64_t& sar1, std::int64_t& sar2,
              std::string* why = nullptr) {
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
                                      "Dt 411/15 Kt 702/1/100 200.00",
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

// The firm's VAT account has analytic levels: the posting carries them; without a cash row
// there is no cash posting.
TEST_P(DirectionInvoicePosting, VatAccountLevelsAndNoCashRow) {
    Server().FirmExec("UPDATE DBSys.ParamAcc SET An1 = '7' WHERE No = 1");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(727, Fixture("0000000401", dr::kGoods, "BGN", "1", false), sar1, sar2));
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 411/15 Kt 702/1/100 100.00",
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
        {"totals that do not match the lines", 9712,
         [](Rows& d) { d.At(1).Set(dr::Header::Sum, "90"); }, "",
         "Сумата на документа не съответства на редовете"},
        {"cash amount that is no number", 727,
         [](Rows& d) { d.At(5).Set(dr::Cash::SumDDS, "1..2"); }, "",
         "Невалидно число \"1..2\" на ред 5"},
        {"proforma without a number", 728, [](Rows& d) { d.At(1).Set(dr::Header::ENDoc, ""); }, "",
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
