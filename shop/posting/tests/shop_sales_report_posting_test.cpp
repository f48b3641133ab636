// The shop's sales report saved through the server in both modes: the goods leave the shop at
// their sale value, the cash goes to the MOL's account against revenue and VAT, the VAT ledger
// row is written with the report, its register takes the number (drawn when none is typed) and a
// reversal frees it; the refusals store nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "shop/posting/ShopBalances.h"
#include "shop/posting/ShopDeliveryPosting.h"
#include "shop/posting/ShopDeliveryRowViews.h"
#include "shop/posting/ShopSalesReportPosting.h"
#include "shop/posting/ShopSalesReportRowViews.h"
#include "testing/BothModes.h"
#include "testing/PostingMoves.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"
#include "testing/day/TestDay.h"

namespace shop {
namespace sales_report_posting_test {

namespace dr = delivery_rows;
namespace sr = sales_report_rows;

// The path whose balances are asked for after the sale; its five levels match those of the shop
// account in the rows of Delivery and Report.
const ShopLevels kShop7{"7", "G12", "0", "0", "0"};

// Into shop 7: 10 pieces of G12, warehouse 80.00, markup 20.00, VAT 20.00, sale 120.00.
struct Delivery : testkit::ScreenDocument<dr::HeadWriter, Delivery> {
    // The constructor fills the head and the single row at once, so a plain Delivery() is ready to
    // be saved.
    Delivery() {
        header.SetSchDate(testkit::TodayText()).SetNDoc("1").SetDocDate(testkit::TodayText());
        header.SetKodMag("1").SetSkld("1").SetMagSkld("7").SetMatKind("0");
        header.SetMol("1").SetMolPol("3");
        dr::LineWriter l;
        l.SetMatNo("G12").SetMatDesc("Стока G12").SetMesure("бр");
        l.SetMagSmetka("3042").SetMagAn1("7").SetMagAn2("G12").SetMagAn3("0");
        l.SetMagAn4("0").SetMagAn5("0");
        // The sale value has to equal the parts set further down: 80 + 20 + 20 = 120 for 10
        // pieces, or 12.00 a piece. The reports below sell at the same price, so 3 pieces bring
        // 36.60 only where a test gives other parts.
        l.SetAmountText("10").SetSaleValueText("120");
        l.SetSmetka("304").SetAn1("1").SetAn2("G12");
        l.SetSklad_stText("80");
        l.SetNadcSmetka("378").SetNadcAn1("7").SetNadcAn2("G12").SetNadcAn3("0");
        l.SetNadcAn4("0").SetNadcAn5("0").SetNadcenkaText("20");
        l.SetDDSSmetka("4532").SetDDSAn1("7").SetDDSAn2("G12").SetDDSAn3("0");
        l.SetDDSAn4("0").SetDDSAn5("0").SetDDSText("20").SetRegDDS("Регистрирана");
        Add(l);
    }
};

// Shop 7, MOL 3 handed in the cash; the rows as the window sends them after the spread.
struct Report : testkit::ScreenDocument<sr::HeadWriter, Report> {
    // The rows are left to the test. The default cash of 61 fits the tests that sell for 61.00 in
    // total; others keep it beside a row of 12.00, and the save accepts that.
    explicit Report(const std::string& number, const std::string& cash = "61") {
        header.SetSchDate(testkit::TodayText()).SetNDoc(number).SetDocDate(testkit::TodayText());
        header.SetMag("7").SetMol("3").SetMolPol("1").SetRealSumText(cash).SetPrnFakt("False");
    }
    // The caller keeps value2 equal to net + markup + vat, as in 24.6 + 6 + 6 = 36.6.
    // RefusalsStoreNothing breaks this on purpose.
    static sr::LineWriter Line(const std::string& quantity, const std::string& value2,
                               const std::string& markup, const std::string& vat,
                               const std::string& net) {
        sr::LineWriter l;
        l.SetMatNo("G12").SetMatDesc("Стока G12").SetMesure("бр");
        l.SetAmountText(quantity).SetValue2Text(value2).SetNadcenkaText(markup).SetDDSText(vat);
        l.SetSklad_st2Text(net).SetSmetka("304").SetAn1("7").SetAn2("G12");
        // The row carries its own accounts for the shop, markup, VAT, revenue and cash; the
        // expected postings are built from these.
        l.SetMagSmetka("3042").SetNadcSmetka("378").SetDDSSmetka("4532");
        l.SetPrihodiSmetka("702").SetZadSmetka("501");
        // These five levels belong to the shop account's side and come back in the postings as
        // 3042/7/G12/0/0/0, while the goods account 304 has only the two levels set above.
        l.SetAN1_60("7").SetAN2_60("G12").SetAN3_60("0").SetAN4_60("0").SetAN5_60("0");
        l.SetSm4532("4532").SetRegDDS("Регистрирана");
        return l;
    }
    // The VAT ledger row of a report that is no invoice.
    static sr::VatLedgerWriter Vat(const std::string& number, double base, double vat) {
        // The writer is returned by value, so a test can change one field in the same expression,
        // as the invoice test does with SetDocKind.
        sr::VatLedgerWriter v;
        v.SetSchDate(testkit::TodayText()).SetRegime("333").SetOperation("Продажба от магазин");
        // The period is a literal while the dates come from TodayText(), so a test day in another
        // month needs this 7 changed too.
        v.SetDocKind("81").SetNDoc(number).SetDocDate(testkit::TodayText()).SetPeriod("7");
        v.SetLedger("1").SetDeal("1").SetCustId("1").SetCustName("Фирма");
        v.SetBase(base).SetVat(vat).SetTotal(base + vat);
        for (int i = 0; i < 13; ++i)
            v.AddZero("0");
        // The fourteenth value holds three parts joined by #. std::to_string writes six decimals,
        // so a base of 51 goes out as 0#51.000000#10.000000.
        v.AddZero("0#" + std::to_string(base) + "#" + std::to_string(vat));
        return v;
    }
};

class SalesReportPosting : public testkit::BothModes {
protected:
    // The postings use account 378 for the markup, so it is added to the firm's accounts here.
    void Prepare(testkit::TestServer& server) override {
        server.OpenFirm()->Db().Execute(
            "INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('378', 'Търговска надценка')");
    }
    // Layout 1 keeps the shop account by shop and material, which gives the 7/G12 levels in the
    // postings. A failed ASSERT leaves only this helper; the calling test goes on.
    void SetAccounts() {
        std::string msg;
        ASSERT_TRUE(
            Ws().Proxy().SetShopAccounts("3042", 1, "378", "4532", "501", "702", false, msg))
            << msg;
    }
    // Hands back only sar1, the key by which the tests find the stored document. The second key is
    // dropped, and the reversal test reads it from the database. On a refusal the message is in
    // why.
    template <class Doc> bool Save(int ned, const Doc& d, std::int64_t& sar1, std::string* why) {
        std::int64_t sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), ned, testkit::DocumentStream(d.Screen()),
                                         sar1, sar2, why);
    }
    // Gives shop 7 its stock of 10 pieces before a report takes goods out of it.
    void Deliver() {
        std::int64_t sar1 = 0;
        std::string why;
        ASSERT_TRUE(Save(kDeliveryNed, Delivery(), sar1, &why)) << why;
    }
    // Opens a new session per call. In a chained call the temporary session lives to the end of
    // the full expression, long enough for the query to return its value.
    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }
    // Takes no parameters, so the callers write the keys and numbers into the SQL text.
    std::int64_t Count(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsLargeInt(); }
};

TEST_P(SalesReportPosting, TheSpreadCashPostsTheSaleAndWritesTheVatLedgerRow) {
    SetAccounts();
    Deliver();
    Report r("4");
    // Two rows of the same material, 36.60 + 24.40 = 61.00, add up to the head's default cash.
    r.Add(Report::Line("3", "36.6", "6", "6", "24.6"));
    r.Add(Report::Line("2", "24.4", "4", "4", "16.4"));
    // The ledger's base is the cash less the VAT of both rows: 61 - (6 + 4) = 51.
    r.Add(Report::Vat("4", 51, 10));
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kSalesReportNed, r, sar1, &why)) << why;
    // Five postings per row, in the order of the rows. Only the goods posting has a quantity on
    // the shop's credit side (x3/3); markup and VAT have it on the debit side alone (x3/0). With 3
    // there as well, the shop account would lose 9 pieces instead of 3. The cash splits into 36.60
    // - 6.00 = 30.60 revenue and 6.00 VAT.
    EXPECT_EQ(testkit::PostingMoves(testkit::StoredPostings(*Firm(), sar1)),
              (std::vector<std::string>{
                  "Dt 304/7/G12 Kt 3042/7/G12/0/0/0 24.60 x3/3",
                  "Dt 378/7/G12/0/0/0 Kt 3042/7/G12/0/0/0 6.00 x3/0",
                  "Dt 4532/7/G12/0/0/0 Kt 3042/7/G12/0/0/0 6.00 x3/0",
                  "Dt 501/3/0/0/0/0 Kt 702 30.60 x0/0",
                  "Dt 501/3/0/0/0/0 Kt 4532 6.00 x0/0",
                  "Dt 304/7/G12 Kt 3042/7/G12/0/0/0 16.40 x2/2",
                  "Dt 378/7/G12/0/0/0 Kt 3042/7/G12/0/0/0 4.00 x2/0",
                  "Dt 4532/7/G12/0/0/0 Kt 3042/7/G12/0/0/0 4.00 x2/0",
                  "Dt 501/3/0/0/0/0 Kt 702 20.40 x0/0",
                  "Dt 501/3/0/0/0/0 Kt 4532 4.00 x0/0",
              }));
    // The shop keeps 5 pieces: 120.00 less the 61.00 handed in, 10.00 markup and 10.00 VAT.
    double sv = 0, sq = 0, mv = 0, mq = 0, vv = 0, vq = 0;
    std::string msg;
    ASSERT_TRUE(Ws().Proxy().ShopBalances(testkit::kTestYear, 7, JoinShopLevels(kShop7), sv, sq, mv,
                                          mq, vv, vq, msg))
        << msg;
    // The pairs are value and quantity of the shop, markup and VAT accounts: 120 - 61 = 59, 20 -
    // 10 = 10 twice, and 10 - 5 = 5 pieces in all three. The vectors are compared exactly, without
    // a tolerance.
    EXPECT_EQ((std::vector<double>{sv, sq, mv, mq, vv, vq}),
              (std::vector<double>{59, 5, 10, 5, 10, 5}));
    const auto vat = Firm()->Db().QueryValue(
        "SELECT VidDoc || ' ' || ObDanOsn || ' ' || ObDDS FROM DBSys.DDSPROD_EURO WHERE Sar1 = ?",
        {sar1});
    ASSERT_FALSE(vat.IsNull());
    // The three columns are joined into one text, so the amounts show as reals with a decimal:
    // 51.0, not 51.
    EXPECT_EQ(vat.AsString(), "81 51.0 10.0");
    // The register keeps the report's number in NoIsk and its key in ArhNo1, so this ties the
    // number to this very document.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinOTC WHERE NoIsk = '4' AND ArhNo1 = " +
                    std::to_string(sar1)),
              1);
}

TEST_P(SalesReportPosting, AnEmptyNumberIsDrawnAndATakenOneRefusedAndAReversalFreesIt) {
    SetAccounts();
    Deliver();
    // The delivery already has the number 1. The report may still take it, as its numbers are kept
    // in a register of their own.
    Report typed("1");
    typed.Add(Report::Line("1", "12", "2", "2", "8"));
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kSalesReportNed, typed, sar1, &why)) << why;
    // An empty number asks the server to draw one; with 1 taken just before, it has to be 2.
    Report drawn("");
    drawn.Add(Report::Line("1", "12", "2", "2", "8"));
    std::int64_t sar2 = 0;
    ASSERT_TRUE(Save(kSalesReportNed, drawn, sar2, &why)) << why;
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE SAR1 = " + std::to_string(sar2) +
                    " AND NDoc = '2'"),
              1);
    Report again("1");
    again.Add(Report::Line("1", "12", "2", "2", "8"));
    std::int64_t sar3 = 0;
    EXPECT_FALSE(Save(kSalesReportNed, again, sar3, &why));
    // The text is searched for the constant instead of compared whole, so the server may put more
    // words around it.
    EXPECT_NE(why.find(kSalesReportNumberTaken), std::string::npos) << why;

    // The reversal needs both keys of the document, and Save keeps only the first, so the second
    // is read back here.
    const std::int64_t s2 =
        Firm()
            ->Db()
            .QueryValue("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1})
            .AsLargeInt();
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kSalesReportNed, sar1, s2, rev1, rev2));
    // With the row gone from the register the number 1 can be used again; the document itself is
    // reversed, not asked about here.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinOTC WHERE NoIsk = '1'"), 0);
}

// Issued as an invoice: the number drawn from the sales invoices' counter (with its prefix) is
// the report's, F_PROD keeps it, the next draw of a sales invoice passes it and a second report
// with it is refused.
TEST_P(SalesReportPosting, AnInvoiceTakesItsNumberFromTheSalesInvoices) {
    SetAccounts();
    Deliver();
    // Sets the prefix that stands before the number of a sales invoice.
    Firm()->Db().Execute("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                         "(1, 703, 789, 3019, 'МГ')");
    // The counter returns a bare number, so the test puts the prefix in front itself, as the
    // window would send it.
    const std::int64_t n = Ws().Proxy().GetNumDoc("NumFakt_Prod", 0, false, "", "");
    ASSERT_GT(n, 0);
    const std::string number = "МГ" + std::to_string(n);
    Report r(number, "12");
    // An invoice needs the customer and the VAT total in the head; the 2 set here is the VAT
    // expected in F_PROD.
    r.header.SetPrnFakt("True").SetCust("1").SetTotalDDSText("2");
    r.Add(Report::Line("1", "12", "2", "2", "8"));
    // The ledger row has the document kind 1 of an invoice instead of the 81 that Vat() sets.
    r.Add(Report::Vat(number, 10, 2).SetDocKind("1"));
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kSalesReportNed, r, sar1, &why)) << why;
    // The amounts are multiplied by 100 and cast to integers so that the text has no decimals:
    // 12.00 becomes 1200 and 2.00 becomes 200. The last value, 307, is the document kind of a
    // sales report.
    EXPECT_EQ(Firm()
                  ->Db()
                  .QueryValue("SELECT NCUST || ' ' || CAST(ObSuma * 100 AS INTEGER) || ' ' || "
                              "CAST(DDS * 100 AS INTEGER) || ' ' || Ned FROM "
                              "DBSys.F_PROD WHERE NDoc = ? AND Sar1 = ?",
                              {number, sar1})
                  .AsString(),
              "1 1200 200 307");
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE SAR1 = " + std::to_string(sar1) +
                    " AND NDoc = '" + number + "'"),
              1);
    EXPECT_EQ(Firm()
                  ->Db()
                  .QueryValue("SELECT VidDoc FROM DBSys.DDSPROD_EURO WHERE Sar1 = ?", {sar1})
                  .AsString(),
              "1");
    EXPECT_EQ(Ws().Proxy().GetNumDoc("NumFakt_Prod", 0, false, "", ""), n + 1);

    Report again(number, "12");
    again.header.SetPrnFakt("True").SetCust("1");
    again.Add(Report::Line("1", "12", "2", "2", "8"));
    std::int64_t sar2 = 0;
    EXPECT_FALSE(Save(kSalesReportNed, again, sar2, &why));
    // The refusal is the one about an existing sales invoice, not kSalesReportNumberTaken of the
    // plain reports.
    EXPECT_NE(why.find("Съществуващ номер фактура за продажба!"), std::string::npos) << why;
    // One row is left, that of the first report: the refused one added nothing.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD"), 1);
}

// Kept by MOL only: the total leaves the shop account at the MOL, the cash comes in, and
// revenue keeps the markup (the net value debited, the cash less VAT credited).
TEST_P(SalesReportPosting, ATotalOnlyReportLeavesTheMarkupOnRevenue) {
    std::string msg;
    // Layout 4 keeps the shop account by MOL alone, so its first level below is 3, the MOL, and
    // not shop 7.
    ASSERT_TRUE(Ws().Proxy().SetShopAccounts("3042", 4, "378", "4532", "501", "702", false, msg))
        << msg;
    Report r("5", "60");
    sr::TotalWriter t;
    // One total row takes the place of the material rows. Its sums have to agree: net 40 + 10 + 10
    // = 60 of cash, and the base is 60 - 10 = 50.
    t.SetLabel24(10).SetLabel25(10).SetRealSum(60).SetMolNo(3).SetMagSmetka("3042");
    t.SetNadcSmetka("378").SetDDSSmetka("4532").SetZadSmetka("501").SetPrihodiSmetka("702");
    t.SetSm4532("4532").SetNetValue(40).SetBase(50).SetMol("3").SetRegDDS("Регистрирана");
    r.Add(t);
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kSalesReportNed, r, sar1, &why)) << why;
    // No posting has a quantity, since the total names no material. The net value is debited to
    // revenue 702, where the report by rows debits the goods account 304.
    EXPECT_EQ(testkit::PostingMoves(testkit::StoredPostings(*Firm(), sar1)),
              (std::vector<std::string>{
                  "Dt 702 Kt 3042/3/0/0/0/0 40.00 x0/0",
                  "Dt 378/3/0/0/0/0 Kt 3042/3/0/0/0/0 10.00 x0/0",
                  "Dt 4532/3/0/0/0/0 Kt 3042/3/0/0/0/0 10.00 x0/0",
                  "Dt 501/3/0/0/0/0 Kt 702 50.00 x0/0",
                  "Dt 501/3/0/0/0/0 Kt 4532 10.00 x0/0",
              }));
    // Credits less debits of 702: 50.00 - 40.00 = 10.00, which is the markup.
    const auto revenue = Firm()->Db().QueryValue(
        "SELECT SUM(CASE WHEN KtSm = '702' THEN SumKt ELSE 0 END) - SUM(CASE WHEN DtSm = '702' "
        "THEN SumDt ELSE 0 END) FROM DbSysD.SYS_VS_D WHERE SAR1 = ?",
        {sar1});
    EXPECT_DOUBLE_EQ(revenue.AsFloat(), 10);
}

TEST_P(SalesReportPosting, RefusalsStoreNothing) {
    // The cases are filled by position, so a new field has to be added to the rows below in the
    // same order.
    struct Case {
        const char* what;
        std::string number, quantity, value2, invoice, revenue, message;
    };
    // Each case spoils one thing in an otherwise balanced row of 8 + 2 + 2 = 12. A single
    // stotinka, 12.01, is enough to be refused. The last case shows that an empty revenue account
    // in the row is not replaced by the 702 from the settings.
    const std::vector<Case> cases = {
        {"unbalanced row", "9", "1", "12.01", "False", "702",
         "Редът на материал G12 не е балансиран!"},
        {"no quantity", "9", "0", "12", "False", "702", "Редът на материал G12 няма количество!"},
        {"an invoice without its number", "", "1", "12", "True", "702",
         kSalesReportInvoiceNumberMissing},
        {"an invoice number that is none", "9А", "1", "12", "True", "702", "9А"},
        {"no revenue account", "9", "1", "12", "False", "", kShopCashAccountsMissing},
    };
    SetAccounts();
    for (const Case& c : cases) {
        Report r(c.number);
        r.header.SetPrnFakt(c.invoice);
        // The setter works on the temporary row, which lives until Add has returned.
        r.Add(Report::Line(c.quantity, c.value2, "2", "2", "8").SetPrihodiSmetka(c.revenue));
        std::int64_t sar1 = 0;
        std::string why;
        EXPECT_FALSE(Save(kSalesReportNed, r, sar1, &why)) << c.what;
        EXPECT_NE(why.find(c.message), std::string::npos) << c.what << ": " << why;
    }
    // Counted once after the loop, so a document left behind by whichever case shows here.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 307"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinOTC"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD"), 0);
}

// The reported cash of the month: the delivery as income at its sale value, the report as
// expense at its cash total, each by the choice and the holder.
TEST_P(SalesReportPosting, TheReportedCashListsTheDeliveryAsIncomeAndTheReportAsExpense) {
    SetAccounts();
    Deliver();
    Report r("4");
    // Five pieces at once: 41 + 10 + 10 = 61, the same cash as the head.
    r.Add(Report::Line("5", "61", "10", "10", "41"));
    r.Add(Report::Vat("4", 51, 10));
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kSalesReportNed, r, sar1, &why)) << why;
    // Returns one text per listed document: kind, holder, number, income and expense. A lambda
    // with a result cannot use ASSERT, hence the EXPECT on the call and the early return without a
    // table.
    const auto rows = [this](int choice, const std::string& holder) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        std::string msg;
        std::vector<std::string> out;
        EXPECT_TRUE(
            Ws().Proxy().ReportedCash(testkit::kTestYear, 7, 7, holder, choice, stream, size, msg))
            << msg;
        std::unique_ptr<data::MemTable> t;
        if (!stream || !data::StreamToMemTable(stream, t, size, true) || !t)
            return out;
        for (t->First(); !t->Eof(); t->Next())
            out.push_back(t->FieldByName("VID").AsString() + " " +
                          t->FieldByName("MOL").AsString() + " " +
                          t->FieldByName("Nomer").AsString() + " " +
                          core::FormatFloat("0.00", t->FieldByName("Prihod").AsFloat()) + " " +
                          core::FormatFloat("0.00", t->FieldByName("Razhod").AsFloat()));
        return out;
    };
    // Choice 1 lists both kinds, 306 for the delivery and 307 for the report. Choice 2 keeps the
    // income alone and choice 3 the expense alone; an empty holder sets no filter.
    EXPECT_EQ(rows(1, ""), (std::vector<std::string>{"306 7 1 120.00 0.00", "307 7 4 0.00 61.00"}));
    EXPECT_EQ(rows(2, "7"), std::vector<std::string>{"306 7 1 120.00 0.00"});
    EXPECT_EQ(rows(3, ""), std::vector<std::string>{"307 7 4 0.00 61.00"});
    // Shop 8 has no documents. The list is empty, but the call itself still has to succeed, which
    // the lambda checks.
    EXPECT_TRUE(rows(1, "8").empty());
}

// TEST_P only declares the tests; this line creates them for the two modes.
PELVA_BOTH_MODES(SalesReportPosting);

} // namespace sales_report_posting_test
} // namespace shop
