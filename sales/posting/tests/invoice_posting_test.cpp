// The sales invoice saved through the server in both modes: its postings built from its rows,
// its register row, its reversal, the refusals that store nothing, and a foreign currency.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "appserver/AppServer.h"
#include "platform/data/Database.h"
#include "platform/data/RowView.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/tests/SalesPostingFixture.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace invoice_posting_test {

namespace ir = invoice_rows;

// Saves whole invoices through a workstation's proxy and then reads the stored tables in a
// separate session to see what the server made of them. The tests start from one balanced set of
// rows, change a value or two by row number, and save it as document kind 789. A successful save
// gives back two archive numbers, which lead to the postings, the register row, the warranty card
// and the reversal. An invoice number can be stored once, so a test that saves a second invoice
// gives it another number, unless the first save was refused.
constexpr const char* kNumber = "0000000101";

using Rows =
    postingtest::WriterRows<ir::HeaderWriter, ir::GoodsWriter, ir::ServiceWriter, ir::TextWriter,
                            ir::VatLedgerWriter, ir::CashWriter, ir::WarrantyWriter>;

// Customer 15, deal 1, kind 1: goods 2 x 50.00 of article 100 (book value 30.00), a service of
// 30.00, both at 20 %, a text line, the VAT row; with cash, the cash row as well.
Rows Fixture(const std::string& currency, const std::string& rate, bool cash) {
    // The order of the Add calls fixes the row numbers that At and the refusal messages use:
    // header 1, goods 2, service 3, text 4, VAT 5, then cash or warranty 6. A row inserted earlier
    // shifts them all.
    Rows d;
    auto& h = d.Add<ir::HeaderWriter>();
    h.SetSchDate("15.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc(kNumber);
    h.SetDocDate("14.03.2024").SetValuta(currency).SetRateText(rate);
    // These values make up the customer's path in the postings, for example 411/15/0000000101/BGN.
    h.SetGSmetka("411").SetGAn1("15").SetGAn2(kNumber).SetGAn3(currency);
    h.SetCustId("15").SetCustName("Алфа ООД");
    // The totals must agree with the rows below: 100 + 30 = 130 without VAT, 20 + 6 = 26 VAT, 156
    // in all. Changing an amount in one place alone makes the save refuse.
    h.SetSumText("130").SetDDSText("26").SetSumDDSText("156");
    h.SetDescription("Продажба - Стока 100");

    auto& g = d.Add<ir::GoodsWriter>();
    g.SetSkld("1").SetMat_Usl("100").SetKol1Text("2").SetEdCenaText("50").SetSumaText("100");
    // Smetka with its An values is the stock path 304/1/100, credited with the book value;
    // Smetka_Pr below is the sales path 702/1/100, credited with the revenue.
    g.SetDDSText("20").SetSmetka("304").SetAn1("1").SetAn2("100");
    g.SetSmetka_Pr("702").SetAn1_Pr("1").SetAn2_Pr("100");
    // CenaSch is the book value of the whole line: it posts as 30.00 for the 2 pieces, not as
    // 60.00.
    g.SetCenaSchText("30").SetOrdinal("1").SetDDSOsnovanie("5");

    auto& s = d.Add<ir::ServiceWriter>();
    s.SetMat_Usl("200").SetKol1Text("1").SetEdCenaText("30").SetSumaText("30").SetDDSText("6");
    s.SetSmetka("703").SetAn1("1").SetAn2("200").SetOrdinal("2");

    d.Add<ir::TextWriter>().SetText("Доставка до склада");

    auto& v = d.Add<ir::VatLedgerWriter>();
    v.SetSchDate("15.03.2024").SetOne("1").SetENDoc(kNumber);
    v.SetBaseText("130").SetVATText("26").SetTotalText("156").SetVatAccount("4532");
    // The group text carries the base and the VAT after its first part, here 130 and 26, the same
    // as the row's own amounts.
    v.AddVatGroup("5#130#26");

    // The cash row debits 501 and credits the same customer path the sale debits, for the full
    // 156, so the customer ends at zero.
    if (cash) {
        auto& c = d.Add<ir::CashWriter>();
        c.SetCashSmetka("501").SetZero7("0").SetSmetka("411").SetAn1("15").SetAn2(kNumber);
        c.SetAn3(currency).SetCurrencyAmountText("0").SetAmountText("156");
        c.SetDescription("кл.№15 Алфа ООД");
    }
    return d;
}

// Adds saving and reading back to the shared firm fixture; the save goes through the workstation,
// the checks go straight to the firm's database.
class InvoicePosting : public postingtest::BgnFirm {
protected:
    // Stored: its archive numbers; refused: the server's reason in `why`.
    bool Save(const Rows& d, std::int64_t& sar1, std::int64_t& sar2, std::string* why = nullptr) {
        return testkit::SaveThroughSobra(Ws().Proxy(), 789, testkit::DocumentStream(d.Screen()),
                                         sar1, sar2, why);
    }

    // Each call opens a new session. Code that steps through a statement keeps the session in a
    // local for as long as the statement is used; a single query lets it end with the expression.
    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }

    // The postings of a document: "Dt path Kt path amount [qty on the credit side]", in order.
    std::vector<std::string> Postings(std::int64_t sar1) {
        const auto postings = testkit::StoredPostings(*Firm(), sar1);
        // A posting line prints one amount, so both sides are compared here first; otherwise a
        // difference between debit and credit would not show in the text.
        for (const auto& p : postings)
            EXPECT_EQ(p.SumDt, p.SumKt);
        // The flag adds the quantity, as in "x2", to the lines that have one.
        return testkit::PostingLines(postings, true);
    }
    std::int64_t Count(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsLargeInt(); }
    double Number(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsFloat(); }
    // Adds up the row counts of four tables, so a refusal test can compare a single number before
    // and after the save.
    std::int64_t Stored() {
        return Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VS_D) + (SELECT count(*) FROM DbSysD.S_AMS_D) + (SELECT "
                     "count(*) FROM DBSys.F_PROD)");
    }
};

// Follows one invoice through its life: stored, refused when sent again, then reversed.
TEST_P(InvoicePosting, PostingsRegisterRowAndReversal) {
    const std::string c = std::string("411/15/") + kNumber + "/BGN";
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(Fixture("BGN", "1", false), sar1, sar2));
    // Lines come in row order. The goods row gives two, revenue and book value, the service and
    // the VAT row one each; the text row gives none. The customer's debits add up to 100 + 30 + 26
    // = 156.
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt " + c + " Kt 702/1/100 100.00 x2",
                                  "Dt 702/1/100 Kt 304/1/100 30.00 x2",
                                  "Dt " + c + " Kt 703/1/200 30.00",
                                  "Dt " + c + " Kt 4532 26.00",
                              }));
    {
        // The block ends the statement and its session before the next save begins.
        auto db = Firm();
        auto st = db->Db().Prepare("SELECT NDoc, NCUST, WidDoc, Godina, Mesec, OtData, Sar1, Sar2, "
                                   "ObSuma FROM DBSys.F_PROD");
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.ColumnText(0), kNumber);
        EXPECT_EQ(st.ColumnText(1), "15");
        EXPECT_EQ(st.ColumnInt(2), 1);
        EXPECT_EQ(st.ColumnInt(3), 2024);
        EXPECT_EQ(st.ColumnInt(4), 3);
        // The register takes the document date, the 14th, here and not the accounting date, the
        // 15th. Both fall in March 2024, so the year and month above do not tell the two apart.
        EXPECT_EQ(st.ColumnText(5), "2024-03-14");
        EXPECT_EQ(st.ColumnInt(6), sar1);
        EXPECT_EQ(st.ColumnInt(7), sar2);
        EXPECT_EQ(st.ColumnDouble(8), 156.0);
        // No second row: one invoice makes exactly one register entry.
        EXPECT_FALSE(st.Step());
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NDoc = '" + std::string(kNumber) +
                    "' AND NED = 789 AND KWidDoc = 1 AND DataSch = '2024-03-15' AND DataDoc = "
                    "'2024-03-14'"),
              1);

    // The same number again is refused: the register holds it.
    std::int64_t again1 = 0, again2 = 0;
    std::string why;
    // The second attempt writes to its own pair of variables, because sar1 and sar2 are still
    // needed to name the invoice being reversed.
    EXPECT_FALSE(Save(Fixture("BGN", "1", false), again1, again2, &why));
    EXPECT_EQ(why, "Съществуващ номер фактура за продажба!");

    // The reversal takes every posting off; the register row stays, its number used.
    std::int64_t rev1 = 0, rev2 = 0;
    // The reversal is a document of its own: it is asked for by the original's two archive numbers
    // and returns a new pair.
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 789, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Postings(rev1).size(), 4u);
    // Debit and credit are tested separately. A reversal that swapped the sides instead of taking
    // the amounts off would leave both columns filled.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.S_AMS_D WHERE DtM3 <> 0 OR KtM3 <> 0"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD WHERE Sar1 = " + std::to_string(sar1)), 1);
}

// The warranty card the save numbered goes into its register with the invoice's keys, in the
// save; a number the register holds keeps its first card.
// The goods' sales account takes the quantity sold with the revenue (its credit against the
// customer) and again with the book value (its debit against the stock), in the same row; the
// customer's and the service's lines carry none.
TEST_P(InvoicePosting, TheSalesAccountCarriesTheQuantitySoldOnBothLines) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(Fixture("BGN", "1", false), sar1, sar2));
    // Gives the debit quantity, the credit quantity and the number of distinct SARN values for an
    // account against its counterpart.
    const auto journal = [&](const std::string& account, const std::string& kor) {
        auto db = Firm();
        auto st = db->Db().Prepare("SELECT SUM(KolDt), SUM(KolKt), COUNT(DISTINCT SARN) FROM "
                                   "DbSysD.S_MST_D WHERE SAR1 = ? AND Smetka = ? AND KorSm = ?");
        st.Bind({sar1, account, kor});
        // Sums without GROUP BY return one row even when nothing matches, so this step alone
        // proves little. The count in the third place does: 1 means that the lines exist and that
        // a zero quantity is a real zero.
        EXPECT_TRUE(st.Step());
        return std::vector<double>{st.ColumnDouble(0), st.ColumnDouble(1), st.ColumnDouble(2)};
    };
    EXPECT_EQ(journal("702", "411"), (std::vector<double>{0, 2, 1}));
    EXPECT_EQ(journal("702", "304"), (std::vector<double>{2, 0, 1}));
    EXPECT_EQ(journal("304", "702"), (std::vector<double>{0, 2, 1}));
    EXPECT_EQ(journal("411", "702"), (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(journal("703", "411"), (std::vector<double>{0, 0, 1}));
    // The two counts of 1 for account 702 could belong to different SARN values; counting across
    // both counterparts shows that revenue and book value share one.
    EXPECT_EQ(Number("SELECT count(DISTINCT SARN) FROM DbSysD.S_MST_D WHERE SAR1 = " +
                     std::to_string(sar1) + " AND Smetka = '702'"),
              1);
}

// The user's warehouse list holds on the server: a goods line from another warehouse is
// refused and nothing is stored; the line's own warehouse in the list saves.
TEST_P(InvoicePosting, AWarehouseOutsideTheUsersListIsRefused) {
    // The fixture's goods row is from warehouse 1, which this list leaves out.
    Server().FirmExec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL) VALUES (" +
                      std::to_string(appserver::kAdminUserId) + ", '2, 3')");
    const auto before = Stored();
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    EXPECT_FALSE(Save(Fixture("BGN", "1", false), sar1, sar2, &why));
    EXPECT_EQ(why, "Нямате необходимите права за работа с този склад! (склад 1 на ред 2)");
    EXPECT_EQ(Stored(), before);
    auto d = Fixture("BGN", "1", false);
    // Only the warehouse changes. The invoice number can stay, since the refused save did not use
    // it up.
    d.At<ir::GoodsWriter>(2).SetSkld("3");
    EXPECT_TRUE(Save(d, sar1, sar2, &why)) << why;
}

TEST_P(InvoicePosting, TheWarrantyCardIsRegistered) {
    Rows d = Fixture("BGN", "1", false);
    // Becomes row 6, as this invoice has no cash row.
    d.Add<ir::WarrantyWriter>()
        .SetDocType("789")
        .SetCardNumber("31")
        .SetDocDate("14.03.2024")
        .SetCustId("15")
        .SetInvoiceNumber(kNumber);
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(d, sar1, sar2));
    {
        auto db = Firm();
        auto st = db->Db().Prepare(
            "SELECT NoIsk, Klient, NFakt, Year, Month, ArhNo1, ArhNo2, NED FROM DBSys.MGarKarti");
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.ColumnText(0), "31");
        EXPECT_EQ(st.ColumnText(1), "15");
        EXPECT_EQ(st.ColumnText(2), kNumber);
        // Year, month, both archive numbers and the document kind are not set on the warranty row;
        // the save adds them from the invoice.
        EXPECT_EQ(st.ColumnInt(3), 2024);
        EXPECT_EQ(st.ColumnInt(4), 3);
        EXPECT_EQ(st.ColumnInt(5), sar1);
        EXPECT_EQ(st.ColumnInt(6), sar2);
        EXPECT_EQ(st.ColumnInt(7), 789);
        EXPECT_FALSE(st.Step());
    }
    Rows again = Fixture("BGN", "1", false);
    // A new invoice number keeps the duplicate check out of the way, so the repeated card number
    // 31 is what is tested. The number is also part of the customer's path, hence GAn2.
    again.At<ir::HeaderWriter>(1).SetENDoc("0000000102").SetGAn2("0000000102");
    again.Add<ir::WarrantyWriter>().SetDocType("789").SetCardNumber("31").SetCustId("16");
    std::int64_t s1 = 0, s2 = 0;
    std::string why;
    // A card number already registered does not refuse the invoice; the second card is just not
    // written.
    ASSERT_TRUE(Save(again, s1, s2, &why)) << why;
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MGarKarti WHERE ArhNo1 = " + std::to_string(sar1)),
              1);
    // Together with the check above: the one card left is the first invoice's, not a replacement
    // under the same number.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MGarKarti"), 1);
}

// A due date that is empty or not in the calendar, such as 31 February, is stored as NULL and does
// not stop the save.
TEST_P(InvoicePosting, RegisterRowKeepsTheDueDate) {
    struct Case {
        const char* Number;
        const char* Due;
        const char* Stored; // nullptr: none
    } cases[] = {{"0000000201", "01.03.2012", "2012-03-01"},
                 {"0000000202", "", nullptr},
                 {"0000000203", "31.02.2012", nullptr}};
    // The cases share one database, so each brings its own invoice number.
    for (const auto& c : cases) {
        auto d = Fixture("BGN", "1", false);
        d.At<ir::HeaderWriter>(1).SetENDoc(c.Number);
        d.At<ir::HeaderWriter>(1).SetDueDate(c.Due);
        std::int64_t sar1 = 0, sar2 = 0;
        ASSERT_TRUE(Save(d, sar1, sar2)) << c.Number;
        const auto v = Firm()->Db().QueryValue("SELECT SrokPL FROM DBSys.F_PROD WHERE NDoc = ?",
                                               {std::string(c.Number)});
        // A null pointer in the table stands for SQL NULL, which is not the same as an empty text.
        if (c.Stored)
            EXPECT_EQ(v.AsString(), c.Stored);
        else
            EXPECT_TRUE(v.IsNull()) << c.Due;
    }
}

TEST_P(InvoicePosting, CashRowPaysTheCustomerOff) {
    auto d = Fixture("BGN", "1", true);
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(d, sar1, sar2));
    const auto postings = Postings(sar1);
    // The four postings of the plain invoice and the cash row's one, which comes last because its
    // row does.
    ASSERT_EQ(postings.size(), 5u);
    EXPECT_EQ(postings.back(), std::string("Dt 501 Kt 411/15/") + kNumber + "/BGN 156.00");
    // Debits of 156 from the sale less 156 credited by the cash row.
    EXPECT_EQ(Number("SELECT (SELECT sum(SumDt) FROM DbSysD.SYS_VS_D WHERE DtSm = '411') - "
                     "(SELECT sum(SumKt) FROM DbSysD.SYS_VS_D WHERE KtSm = '411')"),
              0);
}

// Each case spoils one row of a valid invoice and expects the exact message. Some spoil values
// that no posting uses, to show that numbers are checked even where they are not posted.
TEST_P(InvoicePosting, RefusalsStoreNothingAndSayWhy) {
    const struct {
        const char* what;
        // Receives a fresh copy of the rows, so changes do not pile up from case to case.
        std::function<void(Rows&)> change;
        std::string why;
    } cases[] = {
        {"service without an account", [](Rows& d) { d.At<ir::ServiceWriter>(3).SetSmetka(""); },
         "Липсва сметка на ред 3"},
        {"customer without an account", [](Rows& d) { d.At<ir::HeaderWriter>(1).SetGSmetka(" "); },
         "Липсва сметка на ред 1"},
        {"VAT row without an account",
         [](Rows& d) { d.At<ir::VatLedgerWriter>(5).SetVatAccount(""); }, "Липсва сметка на ред 5"},
        {"sales account not in the chart",
         [](Rows& d) { d.At<ir::GoodsWriter>(2).SetSmetka_Pr("7999"); },
         "Несъществуваща сметка 7999 на ред 2"},
        {"stock account not in the chart",
         [](Rows& d) { d.At<ir::GoodsWriter>(2).SetSmetka("3999"); },
         "Несъществуваща сметка 3999 на ред 2"},
        {"amount that is no number",
         [](Rows& d) { d.At<ir::ServiceWriter>(3).SetSumaText("3..0"); },
         "Невалидно число \"3..0\" на ред 3, вид 23, стойност Suma"},
        {"quantity beyond any stock",
         [](Rows& d) { d.At<ir::GoodsWriter>(2).SetKol1Text("1e300"); },
         "Числото \"1e300\" е извън допустимите граници на ред 2, вид 22, стойност Kol1"},
        {"quantity that is a word, on a row whose quantity the postings skip",
         [](Rows& d) { d.At<ir::GoodsWriter>(2).SetKol1Text("abc").SetCenaSchText("0"); },
         "Невалидно число \"abc\" на ред 2, вид 22, стойност Kol1"},
        {"VAT rate above a hundred", [](Rows& d) { d.At<ir::GoodsWriter>(2).SetDDSPrcText("150"); },
         "Процентът \"150\" не е между 0 и 100 на ред 2, вид 22, стойност DDSPrc"},
        {"total that is a word", [](Rows& d) { d.At<ir::HeaderWriter>(1).SetSumDDSText("abc"); },
         "Невалидно число \"abc\" на ред 1, вид 20, стойност SumDDS"},
        {"total that is nan", [](Rows& d) { d.At<ir::HeaderWriter>(1).SetSumDDSText("nan"); },
         "Невалидно число \"nan\" на ред 1, вид 20, стойност SumDDS"},
        {"total that is inf", [](Rows& d) { d.At<ir::HeaderWriter>(1).SetSumDDSText("inf"); },
         "Невалидно число \"inf\" на ред 1, вид 20, стойност SumDDS"},
        {"total of the wrong sign",
         [](Rows& d) { d.At<ir::HeaderWriter>(1).SetSumDDSText("-156"); },
         "Общата сума \"-156\" на ред 1, вид 20, стойност SumDDS не съответства на редовете "
         "(156.00)"},
        {"total missing", [](Rows& d) { d.At<ir::HeaderWriter>(1).SetSumDDSText(""); },
         "Общата сума \"\" на ред 1, вид 20, стойност SumDDS не съответства на редовете "
         "(156.00)"},
        {"header total that is no number",
         [](Rows& d) { d.At<ir::HeaderWriter>(1).SetDDSText("-"); },
         "Невалидно число \"-\" на ред 1, вид 20, стойност DDS"},
        {"header totals off by more than a cent",
         [](Rows& d) { d.At<ir::HeaderWriter>(1).SetSumText("130.02"); },
         "Сумата на документа не съответства на редовете"},
        {"a line missing from the totals",
         [](Rows& d) { d.At<ir::ServiceWriter>(3).SetSumaText("0"); },
         "Сумата на документа не съответства на редовете"},
    };
    const auto before = Stored();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases can use the same invoice number, because none of them is stored.
        auto d = Fixture("BGN", "1", true);
        c.change(d);
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        EXPECT_FALSE(Save(d, sar1, sar2, &why));
        EXPECT_EQ(why, c.why);
        // A refused save leaves the archive number at zero.
        EXPECT_EQ(sar1, 0);
        EXPECT_EQ(Stored(), before);
    }
    // A cent of rounding is let through; a zero amount posts nothing.
    auto d = Fixture("BGN", "1", false);
    // The lines give 130.00, so 130.01 is within the tolerance, while the 130.02 in the table
    // above is refused.
    d.At<ir::HeaderWriter>(1).SetSumText("130.01");
    d.At<ir::GoodsWriter>(2).SetCenaSchText("0");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(d, sar1, sar2));
    // Three of the usual four: the zero book value drops the 702 against 304 line.
    EXPECT_EQ(Postings(sar1).size(), 3u);
}

// Each posting is converted and rounded by itself. The customer's debits come to 195.58 + 58.67 +
// 50.85 = 305.10, though 156 x 1.95583 rounds to 305.11.
TEST_P(InvoicePosting, ForeignCurrencyAtTheHeadersRate) {
    const std::string c = std::string("411/15/") + kNumber + "/EUR";
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(Fixture("EUR", "1.95583", false), sar1, sar2));
    // 100 x 1.95583 = 195.583; 30 x 1.95583 = 58.6749; 26 x 1.95583 = 50.85158. The book value
    // is the stock's, in leva.
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt " + c + " Kt 702/1/100 195.58 x2",
                                  "Dt 702/1/100 Kt 304/1/100 30.00 x2",
                                  "Dt " + c + " Kt 703/1/200 58.67",
                                  "Dt " + c + " Kt 4532 50.85",
                              }));
    // The document keeps the rate it was posted at.
    EXPECT_EQ(Number("SELECT VKurs FROM DbSysD.SYS_VD_D WHERE SAR1 = " + std::to_string(sar1)),
              1.95583);

    // A foreign currency needs a rate.
    auto d = Fixture("EUR", "0", false);
    // With the old number the duplicate check could refuse the invoice instead of the rate.
    d.At<ir::HeaderWriter>(1).SetENDoc("0000000102");
    std::string why;
    EXPECT_FALSE(Save(d, sar1, sar2, &why));
    EXPECT_EQ(why, "Невалидно число \"0\" на ред 1");
}

TEST_P(InvoicePosting, VatLedgerRowFromTheVatRecord) {
    auto d = Fixture("BGN", "1", false);
    d.At<ir::HeaderWriter>(1).SetSchDate("10.04.2012").SetDocDate("09.04.2012");
    // The new totals need a goods line of 270 beside the service's 30. The lines' own VAT stays at
    // 20 and 6; the header's 60 agrees with the VAT row.
    d.At<ir::HeaderWriter>(1).SetSumText("300").SetDDSText("60").SetSumDDSText("360");
    d.At<ir::GoodsWriter>(2).SetSumaText("270");
    ir::VatLedgerWriter& v = d.At<ir::VatLedgerWriter>(5);
    // Replaces the row in place through the reference. AddVatGroup on the old row would come on
    // top of the fixture's group of 130 and 26.
    v = ir::VatLedgerWriter();
    v.SetSchDate("10.04.2012").SetDDSRejim("999").SetNameDDS("Продажба - Стока 100");
    v.SetWidDoc("1").SetENDoc(kNumber).SetDocDate("09.04.2012").SetPeriod("4").SetOne("1");
    v.SetSdel("1").SetCustId("15").SetCustName("Алфа ООД").SetCustVatNo("BG111");
    v.SetBaseText("300").SetVATText("60").SetTotalText("360").SetVatAccount("4532");
    // Branch and counter go to Klon and Counter in the ledger; the group's 300 and 60 go to the 20
    // % columns.
    v.SetBranch("3").SetCounter("2").AddVatGroup("0#300.00#60.00");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(d, sar1, sar2));
    auto db = Firm();
    auto st = db->Db().Prepare("SELECT Godina, Period, Vid, Klon, Counter, NDoc, IdCust, SFL, "
                               "DanOsn20, DDS20, ObDanOsn, ObDDS, DDSRejim FROM "
                               "DBSys.DDSPROD_EURO");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnInt(0), 2012);
    EXPECT_EQ(st.ColumnInt(1), 4);
    EXPECT_EQ(st.ColumnInt(2), 1);
    EXPECT_EQ(st.ColumnText(3), "3");
    EXPECT_EQ(st.ColumnInt(4), 2);
    EXPECT_EQ(st.ColumnText(5), kNumber);
    EXPECT_EQ(st.ColumnText(6), "15");
    EXPECT_EQ(st.ColumnInt(7), 0);
    EXPECT_DOUBLE_EQ(st.ColumnDouble(8), 300);
    EXPECT_DOUBLE_EQ(st.ColumnDouble(9), 60);
    // With a single group the overall base and VAT equal those of the 20 % columns.
    EXPECT_DOUBLE_EQ(st.ColumnDouble(10), 300);
    EXPECT_DOUBLE_EQ(st.ColumnDouble(11), 60);
    EXPECT_EQ(st.ColumnInt(12), 999);
    EXPECT_FALSE(st.Step());

    // A VAT record naming no ledger refuses the invoice; nothing more is stored.
    const auto before = Stored();
    auto bad = d;
    // The changed number leaves the VAT row as the only reason to refuse.
    bad.At<ir::HeaderWriter>(1).SetENDoc("0000000102");
    bad.At<ir::VatLedgerWriter>(5).SetOne("4").SetENDoc("0000000102");
    std::string why;
    EXPECT_FALSE(Save(bad, sar1, sar2, &why));
    EXPECT_EQ(why, "Невалиден ред за дневника по ДДС: ред 8");
    EXPECT_EQ(Stored(), before);
}

TEST_P(InvoicePosting, ForeignVatIsTheRateOfTheLevaBase) {
    // 1000.03 EUR at 20 %: the base in leva 1955.8887 is 1955.89 and its VAT 391.178 is 391.18,
    // where the currency's VAT 200.01 converted would be 391.19.
    auto d = Fixture("EUR", "1.95583", false);
    d.At<ir::HeaderWriter>(1).SetSumText("1000.03").SetDDSText("200.01").SetSumDDSText("1200.04");
    // 970.03 and the service's 30 make the 1000.03 of the header.
    d.At<ir::GoodsWriter>(2).SetSumaText("970.03");
    ir::VatLedgerWriter& v = d.At<ir::VatLedgerWriter>(5);
    v = ir::VatLedgerWriter();
    v.SetSchDate("15.03.2024").SetOne("1").SetENDoc(kNumber).SetVatAccount("4532");
    v.SetBaseText("1000.03").SetVATText("200.01").SetTotalText("1200.04");
    v.AddVatGroup("0#1000.03#200.01");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(d, sar1, sar2));
    const std::string c = std::string("411/15/") + kNumber + "/EUR";
    // The lines are still converted one by one: 970.03 x 1.95583 = 1897.2138 gives 1897.21.
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt " + c + " Kt 702/1/100 1897.21 x2",
                                  "Dt 702/1/100 Kt 304/1/100 30.00 x2",
                                  "Dt " + c + " Kt 703/1/200 58.67",
                                  "Dt " + c + " Kt 4532 391.18",
                              }));
    // The ledger must show the same VAT as the posting to 4532. Its base is converted as a whole,
    // 1955.89, a cent more than the two revenue postings together, 1897.21 + 58.67 = 1955.88.
    EXPECT_EQ(Number("SELECT DDS20 FROM DBSys.DDSPROD_EURO"), 391.18);
    EXPECT_EQ(Number("SELECT DanOsn20 FROM DBSys.DDSPROD_EURO"), 1955.89);
    EXPECT_EQ(Number("SELECT ObDDS FROM DBSys.DDSPROD_EURO"), 391.18);
}

// TEST_P only defines the tests; they run once they are instantiated with the modes here.
PELVA_BOTH_MODES(InvoicePosting);

} // namespace invoice_posting_test
} // namespace sales
