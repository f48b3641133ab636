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
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/Session.h"
#include "sales/posting/Invoice729And9721Posting.h"
#include "sales/posting/Invoice9721RowViews.h"
#include "sales/posting/TypedTotalsRowViews.h"
#include "sales/posting/tests/SalesPostingFixture.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace invoice_729_9721_posting_test {

namespace tr = typed_totals_rows;
namespace nr = invoice_9721_rows;

constexpr const char* kNumber = "0000000301";

struct Rows {
    std::vector<testkit::ScreenRow> rows;
    void Add(const data::RowWriter& row) {
        rows.push_back({static_cast<std::int64_t>(rows.size() + 1), row.TipRec(), row.Sud()});
    }
};

// Header values shared by both layouts.
template <class Header>
void SetHeader(Header& h, const std::string& sum, const std::string& dds,
               const std::string& sumDds) {
    h.SetSchDate("15.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc(kNumber);
    h.SetDocDate("14.03.2024").SetValuta("BGN").SetRateText("1").SetGSmetka("411").SetGAn1("15");
    h.SetCustId("15").SetCustName("Алфа ООД");
    h.SetSumText(sum).SetDDSText(dds).SetSumDDSText(sumDds).SetDescription("Продажба - Болт");
}

template <class VatLedger>
VatLedger VatRow(const std::string& base, const std::string& vat, const std::string& total) {
    VatLedger v;
    v.SetSchDate("15.03.2024").SetDDSRejim("999").SetOne("1").SetENDoc(kNumber);
    v.SetBaseText(base).SetVATText(vat).SetTotalText(total);
    v.SetZero19("0").SetZero20("0").SetZero21("0").SetZero22("0").SetZero23("0").SetZero24("0");
    return v;
}

// 729: one goods line of 100.00 from 304/1/100 sold to 702/1/100 (book value 60.00), one
// service of 0, the typed totals and the VAT row without an account.
Rows TypedFixture(const std::string& typedSum) {
    Rows d;
    tr::HeaderWriter h;
    SetHeader(h, typedSum, "20", "120");
    h.SetContractNom("0");
    d.Add(h);
    tr::GoodsWriter g;
    g.SetSkld("1").SetMat_Usl("100").SetKol1Text("2").SetSumaText("100").SetDDSText("20");
    g.SetSmetka("304").SetAn1("1").SetAn2("100").SetSmetka_Pr("702").SetAn1_Pr("1");
    g.SetAn2_Pr("100").SetCenaSchText("60");
    d.Add(g);
    d.Add(tr::TextWriter().SetText("Доставка"));
    d.Add(VatRow<tr::VatLedgerWriter>(typedSum, "20", "120"));
    return d;
}

// 9721: one goods line of 100.00 at 20 % with the parameter account 304 of its kind, the sales
// path 702/1/100 and the advance marker.
nr::GoodsWriter Goods9721(const std::string& advance) {
    nr::GoodsWriter g;
    g.SetMat_Usl("100").SetKol1Text("2").SetSumaText("100").SetDDSText("20").SetSmetka("304");
    g.SetCustId("15").SetENDoc(kNumber).SetZero15("0").SetZero16("0");
    g.SetSmetka_Pr("702").SetAn1_Pr("1").SetAn2_Pr("100");
    g.SetCenaSchText("60"); // carries no posting whatever it says
    g.SetOrdinal("1").SetAdvance(advance);
    return g;
}

Rows Fixture9721(const std::string& advance) {
    Rows d;
    nr::HeaderWriter h;
    SetHeader(h, "100", "20", "120");
    h.SetIbanFormat("0").SetAdvance(advance);
    d.Add(h);
    d.Add(Goods9721(advance));
    d.Add(VatRow<nr::VatLedgerWriter>("100", "20", "120"));
    return d;
}

TEST(Invoice729And9721Rows, KindsOfEachLayout) {
    const struct {
        int TipRec;
        bool Typed, Plus;
    } cases[] = {{20, true, true}, {22, true, true}, {25, true, false},  {23, true, true},
                 {24, true, true}, {3, true, true},  {29, false, false}, {27, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(tr::IsKnownKind(c.TipRec), c.Typed) << c.TipRec;
        EXPECT_EQ(nr::IsKnownKind(c.TipRec), c.Plus) << c.TipRec;
    }
}

// A 9721 goods row as the window wrote it before the views (the stored form) reads back by
// name, and the writer writes it again byte for byte.
TEST(Invoice729And9721Rows, AStoredGoodsRowReadsBackByName) {
    const char* stored = "@@100@@@@@@@@2@@@@@@100@@20@@304@@15@@0000000301@@@@0@@0@@@@702@@1@@"
                         "100@@@@@@@@@@60@@1@@412";
    const auto g = nr::GoodsRow::FromSud(22, 2, stored);
    EXPECT_EQ(g.Values().size(), 27u);
    EXPECT_EQ(g.Mat_Usl(), "100");
    EXPECT_EQ(g.Kol1(), 2);
    EXPECT_EQ(g.Suma(), 100);
    EXPECT_EQ(g.DDS(), 20);
    EXPECT_EQ(g.Smetka(), "304");
    EXPECT_EQ(g.CustId(), "15");
    EXPECT_EQ(g.ENDoc(), kNumber);
    EXPECT_EQ(g.Zero15(), "0");
    EXPECT_EQ(g.Smetka_PrPath().Sm, "702");
    EXPECT_EQ(g.An2_Pr(), "100");
    EXPECT_EQ(g.CenaSch(), 60);
    EXPECT_EQ(g.Ordinal(), "1");
    EXPECT_EQ(g.Advance(), "412");
    std::string sent = stored;
    data::ReplaceAtAtWithCRLF(sent);
    EXPECT_EQ(Goods9721("412").Sud(), sent + "\r\n");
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

class Invoice729And9721Posting : public postingtest::BgnFirm {
protected:
    void SetUp() override {
        BgnFirm::SetUp();
        // No correction account unless a test gives one: the invoice leaves no quantities to issue.
        Server().FirmExec("DELETE FROM DBSys.ParamAcc WHERE No = 39");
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
        std::string cash; // a cash row's 15 empty values
        for (int i = 0; i < 15; ++i)
            cash += "\r\n";
        d.rows.push_back({static_cast<std::int64_t>(d.rows.size() + 1), 29, cash});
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

TEST_P(Invoice729And9721Posting, GoodsRowsLeaveTheirQuantityToIssueWithACorrectionAccount) {
    Server().FirmExec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (39, '3042')");
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(9721, Fixture9721("_"), sar1, &why)) << why;
    // The settlement path is the goods row's values 11-16: account, client, invoice, article.
    EXPECT_EQ(
        testkit::PostingLines(testkit::StoredPostings(*Firm(), sar1), true),
        (std::vector<std::string>{"Dt 411/15 Kt 702/1/100 100.00 x2", "Dt 411/15 Kt 4532 20.00",
                                  "Dt 304/15/0000000301/0/0 Kt 3042/0/0/0/0/0 0.00 x2"}));
}

PELVA_BOTH_MODES(Invoice729And9721Posting);

} // namespace invoice_729_9721_posting_test
} // namespace sales
