// The invoices 729 and 9721 saved through the server in both modes: their row layouts; the VAT
// of a VAT-ledger row without an account posted to parameter 1; the typed totals checked against
// the lines; the advance goods row of 9721 credited to the advance account with the client and
// the invoice number, the plain one to its sales path, the parameter account posting nothing; the
// register row; the refusals that store nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/Invoice9721Rows.h"
#include "sales/posting/TypedTotalsRows.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace invoice_729_9721_posting_test {

namespace tr = typed_totals_rows;
namespace nr = invoice_9721_rows;
using invoice_rows::InvoiceRow;

constexpr const char* kNumber = "0000000301";

struct Rows {
    std::vector<std::pair<std::int64_t, InvoiceRow>> rows;
    InvoiceRow& Add(InvoiceRow row) {
        rows.emplace_back(static_cast<std::int64_t>(rows.size() + 1), std::move(row));
        return rows.back().second;
    }
};

// Header values shared by both layouts (the positions agree up to 38).
void SetHeader(InvoiceRow& h, const std::string& sum, const std::string& dds,
               const std::string& sumDds) {
    h.Set(tr::Header::SchDate, "15.03.2024");
    h.Set(tr::Header::Sdel, "1");
    h.Set(tr::Header::WidDoc, "1");
    h.Set(tr::Header::ENDoc, kNumber);
    h.Set(tr::Header::DocDate, "14.03.2024");
    h.Set(tr::Header::Valuta, "BGN");
    h.Set(tr::Header::Rate, "1");
    h.Set(tr::Header::GSmetka, "411");
    h.Set(tr::Header::GAn1, "15");
    h.Set(tr::Header::CustId, "15");
    h.Set(tr::Header::CustName, "Алфа ООД");
    h.Set(tr::Header::Sum, sum);
    h.Set(tr::Header::DDS, dds);
    h.Set(tr::Header::SumDDS, sumDds);
    h.Set(tr::Header::Description, "Продажба - Болт");
}

InvoiceRow VatRow(InvoiceRow v, const std::string& base, const std::string& vat,
                  const std::string& total) {
    v.Set(tr::VatLedger::SchDate, "15.03.2024");
    v.Set(tr::VatLedger::DDSRejim, "999");
    v.Set(tr::VatLedger::ENDoc, kNumber);
    v.Set(tr::VatLedger::Base, base);
    v.Set(tr::VatLedger::VAT, vat);
    v.Set(tr::VatLedger::Total, total);
    for (std::size_t i = tr::VatLedger::Zero19; i <= tr::VatLedger::Zero24; ++i)
        v.Set(i, "0");
    return v;
}

// 729: one goods line of 100.00 from 304/1/100 sold to 702/1/100 (book value 60.00), one
// service of 0, the typed totals and the VAT row without an account.
Rows TypedFixture(const std::string& typedSum) {
    Rows d;
    auto& h = d.Add(tr::MakeRow(tr::kHeader));
    SetHeader(h, typedSum, "20", "120");
    h.Set(tr::Header::ContractNom, "0");
    auto& g = d.Add(tr::MakeRow(tr::kGoods));
    g.Set(tr::Goods::Skld, "1");
    g.Set(tr::Goods::Mat_Usl, "100");
    g.Set(tr::Goods::Kol1, "2");
    g.Set(tr::Goods::Suma, "100");
    g.Set(tr::Goods::DDS, "20");
    g.Set(tr::Goods::Smetka, "304");
    g.Set(tr::Goods::An1, "1");
    g.Set(tr::Goods::An2, "100");
    g.Set(tr::Goods::Smetka_Pr, "702");
    g.Set(tr::Goods::An1_Pr, "1");
    g.Set(tr::Goods::An2_Pr, "100");
    g.Set(tr::Goods::CenaSch, "60");
    d.Add(tr::MakeRow(tr::kText)).Set(tr::Text::Text, "Доставка");
    d.Add(VatRow(tr::MakeRow(tr::kVatLedger), typedSum, "20", "120"));
    return d;
}

// 9721: one goods line of 100.00 at 20 % with the parameter account 304 of its kind, the sales
// path 702/1/100 and the advance marker.
Rows Fixture9721(const std::string& advance) {
    Rows d;
    auto& h = d.Add(nr::MakeRow(nr::kHeader));
    SetHeader(h, "100", "20", "120");
    h.Set(nr::Header::IbanFormat, "0");
    h.Set(nr::Header::Advance, advance);
    auto& g = d.Add(nr::MakeRow(nr::kGoods));
    g.Set(nr::Goods::Mat_Usl, "100");
    g.Set(nr::Goods::Kol1, "2");
    g.Set(nr::Goods::Suma, "100");
    g.Set(nr::Goods::DDS, "20");
    g.Set(nr::Goods::Smetka, "304");
    g.Set(nr::Goods::CustId, "15");
    g.Set(nr::Goods::ENDoc, kNumber);
    g.Set(nr::Goods::Zero15, "0");
    g.Set(nr::Goods::Zero16, "0");
    g.Set(nr::Goods::Smetka_Pr, "702");
    g.Set(nr::Goods::An1_Pr, "1");
    g.Set(nr::Goods::An2_Pr, "100");
    g.Set(nr::Goods::CenaSch, "60"); // carries no posting whatever it says
    g.Set(nr::Goods::Ordinal, "1");
    g.Set(nr::Goods::Advance, advance);
    d.Add(VatRow(nr::MakeRow(nr::kVatLedger), "100", "20", "120"));
    return d;
}

TEST(Invoice729And9721Rows, LayoutSizes) {
    const struct {
        int TipRec;
        std::size_t Typed, Plus;
    } cases[] = {{20, 40, 40}, {22, 25, 27}, {25, 25, 0}, {23, 15, 16},
                 {24, 1, 2},   {3, 24, 24},  {29, 0, 0},  {27, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(tr::LayoutSize(c.TipRec), c.Typed) << c.TipRec;
        EXPECT_EQ(nr::LayoutSize(c.TipRec), c.Plus) << c.TipRec;
    }
    // A stored 9721 goods row reads back with its 27 values.
    Rows d = Fixture9721("412");
    const InvoiceRow& g = d.rows[1].second;
    EXPECT_EQ(g.Count(), 27u);
    EXPECT_EQ(g.Sud().substr(0, 5), "\r\n100");
}

TEST(Invoice729And9721Rows, LineKindsOfTheWindow) {
    const struct {
        int Sign, RowKind, Param, Kind;
    } cases[] = {{97211, 22, 30, 200}, {97215, 22, 33, 205}, {97217, 22, 35, 210},
                 {97213, 23, 0, 0},    {97212, 24, 0, 0},    {22, 0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(nr::RowKindOfSign(c.Sign), c.RowKind) << c.Sign;
        EXPECT_EQ(nr::ParamAccountOfSign(c.Sign), c.Param) << c.Sign;
        if (c.Kind) {
            EXPECT_EQ(nr::SignOfGoodsKind(c.Kind), c.Sign) << c.Kind;
        }
    }
    EXPECT_EQ(nr::SignOfGoodsKind(215), 0);
}

class Invoice729And9721Posting : public testkit::BothModes {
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

    // The postings of a document: "Dt path Kt path amount", in order.
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingLines(testkit::StoredPostings(*Firm(), sar1));
    }
    std::int64_t Count(const std::string& sql, const std::vector<data::Value>& params = {}) {
        return Firm()->Db().QueryValue(sql, params).AsLargeInt();
    }
    std::int64_t Stored() {
        return Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VS_D) + (SELECT count(*) FROM DBSys.F_PROD)");
    }
};

TEST_P(Invoice729And9721Posting, TypedTotalsInvoicePostsItsVatToTheParameterAccount) {
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(729, TypedFixture("100"), sar1, &why)) << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 411/15 Kt 702/1/100 100.00",
                                  "Dt 702/1/100 Kt 304/1/100 60.00",
                                  "Dt 411/15 Kt 4532 20.00",
                              }));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = ? AND Sar1 = ? AND ObSuma = "
                    "120 AND NCust = '15'",
                    {kNumber, sar1}),
              1);
}

TEST_P(Invoice729And9721Posting, RefusalsStoreNothing) {
    std::int64_t sar1 = 0;
    std::string why;
    // The typed total differs from the lines.
    EXPECT_FALSE(Save(729, TypedFixture("100.5"), sar1, &why));
    EXPECT_NE(why.find("Сумата на документа не съответства на редовете"), std::string::npos) << why;
    // A cash row: neither invoice has one.
    for (const int ned : {729, 9721}) {
        Rows d = ned == 729 ? TypedFixture("100") : Fixture9721("_");
        d.Add(InvoiceRow(29, 15));
        why.clear();
        EXPECT_FALSE(Save(ned, d, sar1, &why)) << ned;
        EXPECT_NE(why.find("Непознат вид ред 29"), std::string::npos) << why;
    }
    // Without parameter 1 the VAT has no account.
    Server().FirmExec("DELETE FROM DBSys.ParamAcc WHERE No = 1");
    why.clear();
    EXPECT_FALSE(Save(9721, Fixture9721("_"), sar1, &why));
    EXPECT_NE(why.find("Липсва сметка"), std::string::npos) << why;
    EXPECT_EQ(Stored(), 0);
}

TEST_P(Invoice729And9721Posting, AdvanceGoodsRowCreditsTheAdvanceAccount) {
    const struct {
        const char* Advance;
        const char* Credit;
    } cases[] = {{"412", "Dt 411/15 Kt 412/15/0000000301 100.00"},
                 {"_", "Dt 411/15 Kt 702/1/100 100.00"}};
    for (const auto& c : cases) {
        Server().FirmExec("DELETE FROM DBSys.F_PROD");
        std::int64_t sar1 = 0;
        std::string why;
        ASSERT_TRUE(Save(9721, Fixture9721(c.Advance), sar1, &why)) << c.Advance << ": " << why;
        // The parameter account of the goods row posts nothing.
        EXPECT_EQ(Postings(sar1), (std::vector<std::string>{c.Credit, "Dt 411/15 Kt 4532 20.00"}))
            << c.Advance;
        EXPECT_EQ(
            Count("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = ? AND Sar1 = ?", {kNumber, sar1}),
            1)
            << c.Advance;
    }
}

PELVA_BOTH_MODES(Invoice729And9721Posting);

} // namespace invoice_729_9721_posting_test
} // namespace sales
