// The purchase invoice stored through the server in both modes: goods through a through-account,
// the consignment leaving the off-balance accounts, a row under a protocol with its difference,
// the self-assessed VAT, the leva VAT of an invoice in another currency, and the refusals that
// store nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "purchases/posting/PurchaseInvoicePosting.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"

namespace purchases {
namespace purchase_invoice_posting_test {

namespace ir = invoice_rows;

// Invoice F-9 of supplier 20 of 15.03.2012 on 401/20/F-9, header 100.00 / 20.00 / 120.00.
struct Invoice : testkit::ScreenDocument<ir::HeaderWriter, Invoice> {
    // Starts from a header that adds up at rate 1 and holds no rows. A test overrides the fields
    // it is about and adds its own rows. Goods of 100 with one VAT row of 20 meet the total of 120
    // as it stands, so a test that changes an amount has to change the header, the goods row and
    // the VAT row together.
    Invoice() {
        header.SetSchDate("15.03.2012").SetNDoc("F-9").SetDocDate("15.03.2012");
        header.SetRate(1).SetVidDoc("1").SetNDost("20").SetSum(100).SetDDS(20).SetSumDDS(120);
        // The two analytic levels repeat NDost and NDoc, which is why the expected credits read
        // 401/20/F-9. A test that changes the supplier or the number has to change these as well.
        header.SetGSmetka("401").SetGAn1("20").SetGAn2("F-9");
    }
    // 2 of article 100 worth 100.00 on 304/1/100, carried into cost whole.
    static ir::GoodsWriter Goods() {
        ir::GoodsWriter g;
        g.SetNomer("1").SetSkld("1").SetMat_Usl("100").SetKol1Text("2").SetSumaText("100");
        g.SetSmetka("304").SetAn1("1").SetAn2("100").SetCenaSchText("100").SetNewBatch("OLD");
        return g;
    }
    // As it stands this row books Dt 4531 against the supplier's 401/20/F-9. The self-assessed
    // tests replace its document type, its kind and its self-assessed amount and name a ledger
    // account, which moves the credit to 4532.
    static ir::VatLedgerWriter Vat() {
        ir::VatLedgerWriter v;
        v.SetSchDate("15.03.2012").SetVidDoc("1").SetKind("2").SetBase(100).SetVAT(20);
        v.SetTotal(120).SetVatAccount("4531").SetSelfAssessedText("0");
        return v;
    }
};

class PurchaseInvoicePosting : public testkit::BothModes {
protected:
    // Sends the header and the rows as one document through the server's proxy and returns whether
    // it was accepted. When `why` is given it receives the reason of a refusal. The two archive
    // numbers are dropped, because the tests find the document again as the last one stored of its
    // type.
    bool Save(const Invoice& i, std::string* why = nullptr) {
        std::int64_t sar1 = 0, sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), kPurchaseInvoiceNed,
                                         testkit::DocumentStream(i.Screen()), sar1, sar2, why);
    }
    // Reads the postings back from the firm's database, not from the reply to the save, so it has
    // to follow a successful Save. A line that carries a quantity ends in it, as in "x2"; the VAT
    // lines have none.
    std::vector<std::string> Postings() {
        return testkit::PostingLines(
            testkit::LastStoredPostings(*Server().OpenFirm(), kPurchaseInvoiceNed), true);
    }
    // Runs on the server's firm database, so it sees what was really stored. The statement has to
    // yield a single number.
    std::int64_t Count(const std::string& sql) {
        return Server().OpenFirm()->Db().QueryValue(sql).AsLargeInt();
    }
};

TEST_P(PurchaseInvoicePosting, GoodsGoThroughTheirThroughAccount) {
    Invoice i;
    // The through-account splits the goods entry in two: 304 is debited against 609 and 609
    // against the supplier, 100.00 both times, so 609 ends at zero. The quantity stays on the
    // stock line alone; repeated on the second line it would count the goods twice.
    i.Add(Invoice::Goods().SetMSmetka("609")).Add(Invoice::Vat());
    std::string why;
    // Stops the test when the save is refused, since Postings would otherwise be read with no
    // stored invoice behind it.
    ASSERT_TRUE(Save(i, &why)) << why;
    EXPECT_EQ(Postings(), (std::vector<std::string>{"Dt 304/1/100 Kt 609 100.00 x2",
                                                    "Dt 609 Kt 401/20/F-9 100.00",
                                                    "Dt 4531 Kt 401/20/F-9 20.00"}));
}

TEST_P(PurchaseInvoicePosting, SelfAssessedVatIsBookedToTheLedgerAccount) {
    Invoice i;
    // The supplier charges no VAT here, so the header total falls from 120 to 100 while the 20
    // lives on the ledger row. VopProtN is the protocol number that the two counts below look for.
    i.header.SetVidDoc("9").SetDDS(0).SetSumDDS(100).SetVopFL("-1").SetVopProtN("7");
    i.Add(Invoice::Goods())
        .Add(Invoice::Vat()
                 .SetVidDoc("09")
                 .SetKind("3")
                 .SetVATText("20")
                 .SetSelfAssessedText("20")
                 .SetLedgerAccount("4532"));
    std::string why;
    ASSERT_TRUE(Save(i, &why)) << why;
    // The supplier is credited with 100.00 and nothing more. The 20.00 stands on 4531 and 4532 at
    // once, so the firm owes and deducts the same amount.
    EXPECT_EQ(Postings(), (std::vector<std::string>{"Dt 304/1/100 Kt 401/20/F-9 100.00 x2",
                                                    "Dt 4531 Kt 4532 20.00"}));
    // The protocol must be stored once with its VAT and its number entered once in the register of
    // numbers; a count of 2 would mean the save wrote it twice.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ProtCh82_al5 WHERE NProt = '7' AND DDS = 20"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.Num_VOPProt WHERE NProt = '7'"), 1);
    // The self-assessed protocol is one row in each VAT ledger.
    EXPECT_EQ(Server()
                  .OpenFirm()
                  ->Db()
                  .QueryValue("SELECT group_concat(Vid || ':' || VidDoc || ':' || ObDDS || ':' || "
                              "Dost_DDS20, ' ') FROM (SELECT * FROM DBSys.DDSPROD_EURO ORDER BY "
                              "Vid)")
                  .AsString(),
              "1:09:20.0:0.0 2:09:0.0:20.0");
}

TEST_P(PurchaseInvoicePosting, ForeignVatIsTheRateOfTheLevaBase) {
    // 1000.03 EUR at 20 %: the base in leva 1955.8887 is 1955.89 and its VAT 391.178 is 391.18,
    // where the currency's VAT 200.01 converted would be 391.19.
    Invoice i;
    // The amounts are picked so that the two ways of rounding differ by 0.01. With a rounder base
    // both could give the same VAT, and the test would pass whichever way the server took. The
    // header still adds up in currency: 1000.03 + 200.01 = 1200.04.
    i.header.SetValuta("EUR").SetRate(1.95583).SetSum(1000.03).SetDDS(200.01).SetSumDDS(1200.04);
    ir::VatLedgerWriter vat = Invoice::Vat();
    // The group list repeats the row's base and VAT in currency, so it has to change together with
    // SetBase and SetVAT.
    vat.SetBase(1000.03).SetVAT(200.01).SetTotal(1200.04).AddVatGroup("0#1000.03#200.01");
    // CenaSchText is the value that gets posted: 1000.03 × 1.95583 gives the 1955.89 expected on
    // 304, although SumaText stays at the 100 set by Goods.
    i.Add(Invoice::Goods().SetCenaSchText("1000.03")).Add(vat);
    std::string why;
    ASSERT_TRUE(Save(i, &why)) << why;
    EXPECT_EQ(Postings(), (std::vector<std::string>{"Dt 304/1/100 Kt 401/20/F-9 1955.89 x2",
                                                    "Dt 4531 Kt 401/20/F-9 391.18"}));
    // Both amounts are joined into one text, so a ledger that rounded differently from the posting
    // fails in a single comparison.
    EXPECT_EQ(Server()
                  .OpenFirm()
                  ->Db()
                  .QueryValue("SELECT Dost_20 || ' ' || Dost_DDS20 FROM DBSys.DDSPROD_EURO")
                  .AsString(),
              "1955.89 391.18");
    // The supplier's register holds the same VAT, and a total that is base plus VAT.
    EXPECT_EQ(Server()
                  .OpenFirm()
                  ->Db()
                  .QueryValue("SELECT Osnova || ' ' || DDS || ' ' || ObSuma FROM DBSys.F_Dost")
                  .AsString(),
              "1955.89 391.18 2347.07");
}

TEST_P(PurchaseInvoicePosting, ForeignSelfAssessedVatIsTheRateOfTheLevaBase) {
    // The protocol's 200.01 EUR converted would be 391.19; the leva base's 20 % is 391.18.
    Invoice i;
    // With no VAT charged by the supplier the header total equals the base, 1000.03. The 200.01
    // appears on the ledger row alone, both as its VAT and as the self-assessed amount.
    i.header.SetValuta("EUR").SetRate(1.95583).SetSum(1000.03).SetDDS(0).SetSumDDS(1000.03);
    i.header.SetVidDoc("9").SetVopFL("-1").SetVopProtN("7");
    ir::VatLedgerWriter vat = Invoice::Vat();
    vat.SetVidDoc("09").SetKind("3").SetBase(1000.03).SetVATText("200.01");
    vat.SetTotal(1000.03).SetSelfAssessedText("200.01").SetLedgerAccount("4532");
    vat.AddVatGroup("0#1000.03#200.01");
    i.Add(Invoice::Goods().SetCenaSchText("1000.03")).Add(vat);
    std::string why;
    ASSERT_TRUE(Save(i, &why)) << why;
    EXPECT_EQ(Postings(), (std::vector<std::string>{"Dt 304/1/100 Kt 401/20/F-9 1955.89 x2",
                                                    "Dt 4531 Kt 4532 391.18"}));
    // The firm's handle stays in a local because `db` is a reference obtained through it and is
    // used down to the end of the test.
    const auto firm = Server().OpenFirm();
    auto& db = firm->Db();
    // The subquery sorts by Vid first, as group_concat by itself promises no order. Row 1 carries
    // the VAT in ObDDS and row 2 carries it in Dost_DDS20, both at the rounded leva amount.
    EXPECT_EQ(db.QueryValue("SELECT group_concat(Vid || ':' || ObDDS || ':' || Dost_DDS20, ' ')"
                            " FROM (SELECT * FROM DBSys.DDSPROD_EURO ORDER BY Vid)")
                  .AsString(),
              "1:391.18:0.0 2:0.0:391.18");
    // The protocol must hold the same 391.18 as the posting and the ledgers; 391.19 here would
    // mean that it converted the currency amount by itself.
    EXPECT_EQ(db.QueryValue("SELECT DDS FROM DBSys.ProtCh82_al5").AsFloat(), 391.18);
    // The supplier is owed no VAT.
    EXPECT_EQ(
        db.QueryValue("SELECT Osnova || ' ' || DDS || ' ' || ObSuma FROM DBSys.F_Dost").AsString(),
        "1955.89 0.0 1955.89");
}

// A row under protocol P7 (book value 90.00, invoice value 100.00): the difference goes where the
// protocol's posting put the goods. A later red line on the protocol's path is a negative debit
// of it, not that posting.
TEST_P(PurchaseInvoicePosting, AProtocolRowsDifferenceGoesWhereTheProtocolPutTheGoods) {
    // The protocol's postings are put straight into the table. The first debits 304/1/100 with 90.
    // The second is later, has RedKt 1 and names 302/1/100, on the same credit path 401/21/100/P7.
    // Taking the newest line on that path would therefore send the difference to 302 and fail the
    // test.
    Server().OpenFirm()->Db().Execute(
        "INSERT INTO DbSysD.SYS_VS_D (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, DtAN1, "
        "DtAN2, KtSm, KtAN1, KtAN2, KtAN3, SumDt, SumKt, RedKt, DataSch) VALUES (2012, 3, 9713, "
        "1, 1, 1, 1, '304', '1', '100', '401', '21', '100', 'P7', 90, 90, 0, '2012-03-01'), "
        "(2012, 3, 9713, 2, 2, 1, 1, '302', '1', '100', '401', '21', '100', 'P7', 5, 5, 1, "
        "'2012-03-10')");
    ir::FromProtocolWriter p;
    // The row carries both values: CenaSch 90 is what the protocol booked and SumaLv 100 is what
    // the invoice says, so 100 - 90 = 10.00 is left to post. Its account path 401/21/100/P7 has to
    // match the credit side of the lines inserted above, as this is what ties the row to the
    // protocol.
    p.SetSkld("1").SetMat_Usl("100").SetKol1Text("2").SetCenaSchText("90").SetSumaLv("100");
    p.SetSmetka("401").SetAn1("21").SetAn2("100").SetAn3("P7").SetNomer("1");
    Invoice i;
    i.Add(p).Add(Invoice::Vat());
    std::string why;
    ASSERT_TRUE(Save(i, &why)) << why;
    const auto lines = Postings();
    // Looks for the difference line among the rest, whose order and content this test leaves open.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Dt 304/1/100 Kt 401/20/F-9 10.00"),
              lines.end())
        << ::testing::PrintToString(lines);
}

// The header is row 1, so the first row that a case adds is reported as row 2. In the case with
// rows short of the total the rows give 90 + 20 = 110 against a header of 120.
TEST_P(PurchaseInvoicePosting, RefusalsStoreNothingAndSayWhy) {
    const struct {
        const char* what;
        std::function<void(Invoice&)> change;
        std::string why;
    } cases[] = {
        {"no account", [](Invoice& i) { i.Add(Invoice::Goods().SetSmetka("")); },
         "Липсва сметка на ред 2"},
        {"unknown account", [](Invoice& i) { i.Add(Invoice::Goods().SetSmetka("999")); },
         "Несъществуваща сметка 999 на ред 2"},
        {"bad number", [](Invoice& i) { i.Add(Invoice::Goods().SetCenaSchText("1O0")); },
         "Невалидно число \"1O0\" на ред 2"},
        {"rows short of the total",
         [](Invoice& i) { i.Add(Invoice::Goods().SetCenaSchText("90")).Add(Invoice::Vat()); },
         "Сумата на документа не съответства на редовете"},
        // A quantity for no value would post nothing and leave the stock short.
        {"goods without value",
         [](Invoice& i) {
             // The header is set to zero as well, so that it agrees with the row. Otherwise the
             // check of the total could refuse the document before the check of goods without
             // value is reached.
             i.header.SetSum(0).SetDDS(0).SetSumDDS(0);
             i.Add(Invoice::Goods().SetCenaSchText("0").SetSumaText("0"));
         },
         "Ред 2: стоката 100 в склад 1 е с количество 2.000 и стойност 0. Въведете стойността на "
         "реда или на документа."},
    };
    for (const auto& c : cases) {
        // A new invoice for each case, because Add accumulates rows and a bad row left from one
        // case would change the next.
        Invoice i;
        c.change(i);
        std::string why;
        EXPECT_FALSE(Save(i, &why)) << c.what;
        // Compares by substring, so the server may put more text around the reason; the row number
        // and the wrong value are part of what must appear.
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    }
    // Counted once after all the refusals, which share one database: anything that a single case
    // left behind makes a count differ from 0.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_Dost"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D"), 0);
}

// TEST_P bodies run only for the parameters a suite is instantiated with. This line supplies the
// two modes, so a new TEST_P on this fixture gets both without further work.
PELVA_BOTH_MODES(PurchaseInvoicePosting);

} // namespace purchase_invoice_posting_test
} // namespace purchases
