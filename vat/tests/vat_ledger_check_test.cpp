// The check of a VAT ledger against the postings on both roads: documents matched by both archive
// numbers, the 9 % account of the sales, storno lines and other months left out, the differences
// only, the posting-only rows first, and the refusal without a VAT account.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"
#include "vat/VatLedgerCheck.h"

namespace vat {
namespace vat_ledger_check_test {

// Compares seeded VAT ledger rows with seeded posting lines and checks which pairs come out, in
// which order and with which amounts. SetUp writes three sales and one purchase for 2014/5, a test
// adds the postings it needs, and ReadVatLedgerCheck fills a table and a set of flags from both.
// Listing then turns the table into one short string, so that matching, filtering and order are
// compared in a single step. Tests that call no posting helper see a ledger with nothing posted
// against it.
class VatLedgerCheckTest : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountDecimals = 2;
        // Accounts No 1 and 2 serve the sales and No 3 the purchases; the tests below post to them
        // and remove them on that footing. The sales row 9-1 alone carries a nonzero FlagStorno,
        // which the Flagged expectations depend on.
        Exec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532'), (2, '4533'),"
             " (3, '4531');"
             "INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, VidDoc, NDoc, Sar1, Sar2,"
             " DataDoc, RNom, DanOsn20, DDS20, ObDDS, FlagStorno) VALUES"
             " (2014, 5, 1, '1', '0000000045', 5, 1, '2014-05-02', 1, 300, 60, 60, 0),"
             " (2014, 5, 1, '1', '0000000046', 5, 2, '2014-05-03', 2, 100, 20, 20, 0),"
             " (2014, 5, 1, '1', '0000000047', 9, 1, '2014-05-04', 3, 100, 9, 9, 1),"
             " (2014, 5, 2, '1', '77', 30, 1, '2014-05-02', 1, 0, 0, 0, 0)");
    }
    // A VAT posting line of a document; 'A' the archive array, 'D' the daily one.
    void Line(char array, const char* account, int sar1, int sar2, const char* date, double kt,
              int storno = 0) {
        const std::string table = array == 'A' ? "DbSysA.S_MST_A" : "DbSysD.S_MST_D";
        // The month is cut out of the date text: "2014-05-02" gives 05, which goes into the SQL
        // unquoted and so is the number 5. The amount is written to SumKt, so this helper makes
        // credit lines, as the sales need. Raising no_ gives every line its own number within a
        // test.
        Exec("INSERT INTO " + table +
             " (Smetka, Godina, Mesec, \"No\", NED, NDoc, SAR1, SAR2, SARN, NStat, DataSch,"
             " DataDoc, SumKt, Storno) VALUES ('" +
             account + "', 2014, " + std::string(date).substr(5, 2) + ", " + std::to_string(++no_) +
             ", 888, 'Д" + std::to_string(sar1) + "', " + std::to_string(sar1) + ", " +
             std::to_string(sar2) + ", 1, 1, '" + date + "', '" + date + "', " +
             std::to_string(kt) + ", " + std::to_string(storno) + ")");
    }
    void Postings() {
        Line('A', "4532", 5, 1, "2014-05-02", 60);
        Line('D', "4532", 5, 2, "2014-05-03", 20.004); // equal at two decimals
        Line('D', "4532", 5, 2, "2014-05-03", 7, 1);   // a storno line
        Line('A', "4533", 9, 1, "2014-05-04", 9.01);   // the 9 % account, one cent off
        Line('A', "4532", 3, 1, "2014-05-20", 15);     // no ledger row
        Line('A', "4532", 11, 1, "2014-06-01", 40);    // another month
        Line('A', "411", 5, 1, "2014-05-02", 360);     // not a VAT account
    }
    // "DSar1-DSar2/Sar1-Sar2" of each result row in its order.
    static std::string Listing(data::MemTable& t) {
        std::string s;
        for (t.First(); !t.Eof(); t.Next()) {
            // The first field of a pair decides whether that side exists: a posting 3-1 without a
            // ledger row reads "-/3-1", a ledger row 5-1 without postings "5-1/-".
            const auto side = [&](const char* a, const char* b) {
                return t.FieldByName(a).IsNull()
                           ? std::string("-")
                           : t.FieldByName(a).AsString() + "-" + t.FieldByName(b).AsString();
            };
            s += side("DSar1", "DSar2") + "/" + side("Sar1", "Sar2") + " ";
        }
        return s;
    }
    int no_ = 0;
};

TEST_P(VatLedgerCheckTest, SalesMatchedByBothArchiveNumbers) {
    Postings();
    // In the full list 5-1 agrees at 60 and 5-2 at 20 against 20.004, while 9-1 has 9 against
    // 9.01. The storno line of 7 must stay out, or 5-2 would come to 27.004 and turn up among the
    // differences. With differences only, the two equal documents drop out and 3-1 stays, having
    // 15 posted and no ledger row.
    for (const auto& [differencesOnly, expected] :
         {std::pair{false, std::string("-/3-1 5-1/5-1 5-2/5-2 9-1/9-1 ")},
          std::pair{true, std::string("-/3-1 9-1/9-1 ")}}) {
        data::MemTable rows;
        VatLedgerCheckFlags flags;
        ASSERT_EQ(ReadVatLedgerCheck(2014, 5, true, differencesOnly, rows, flags),
                  VatLedgerCheckRead::Ok);
        EXPECT_EQ(Listing(rows), expected) << differencesOnly;
        // The row 9-1 is in both lists, so the flag is expected in both rounds; the three sales
        // are numbered 1 to 3, which keeps Unnumbered false.
        EXPECT_TRUE(flags.Flagged);
        EXPECT_FALSE(flags.Unnumbered);
        rows.First();
        // The first row is the posting-only 3-1: its ledger number is null, its ledger VAT reads
        // as 0, and the amount and NED come from the posting line.
        EXPECT_TRUE(rows.FieldByName("RNOM").IsNull());
        EXPECT_EQ(rows.FieldByName("DDS").AsFloat(), 0);
        EXPECT_EQ(rows.FieldByName("Suma").AsFloat(), 15);
        EXPECT_EQ(rows.FieldByName("NED").AsInteger(), 888);
    }
}

TEST_P(VatLedgerCheckTest, LedgerRowsWithoutPostingsAreListedAlone) {
    data::MemTable rows;
    VatLedgerCheckFlags flags;
    ASSERT_EQ(ReadVatLedgerCheck(2014, 5, true, true, rows, flags), VatLedgerCheckRead::Ok);
    // Nothing is posted, so the three sales differ by their whole VAT (60, 20 and 9) and pass the
    // differences filter.
    EXPECT_EQ(Listing(rows), "5-1/- 5-2/- 9-1/- ");
    rows.First();
    EXPECT_EQ(rows.FieldByName("RNOM").AsInteger(), 1);
    EXPECT_EQ(rows.FieldByName("DNDoc").AsString(), "0000000045");
    EXPECT_EQ(rows.FieldByName("DDS").AsFloat(), 60);
    EXPECT_EQ(rows.FieldByName("Suma").AsFloat(), 0);
}

TEST_P(VatLedgerCheckTest, SameFirstArchiveNumberDoesNotSplitADocument) {
    // Documents 5-1 and 5-2 share their first number. Matching on that number alone would pair
    // this posting with 5-1 as well, and the list would no longer show 5-1 as unposted.
    Line('A', "4532", 5, 2, "2014-05-03", 20); // 5-1 posted nothing
    data::MemTable rows;
    VatLedgerCheckFlags flags;
    ASSERT_EQ(ReadVatLedgerCheck(2014, 5, true, false, rows, flags), VatLedgerCheckRead::Ok);
    EXPECT_EQ(Listing(rows), "5-1/- 5-2/5-2 9-1/- ");
}

TEST_P(VatLedgerCheckTest, PurchasesReadTheirOwnAccountAndAmounts) {
    // The ledger side of a purchase is the sum of two columns, 20 + 5 = 25, and must meet the 25
    // posted below. RNom = 0 is what raises Unnumbered.
    Exec("UPDATE DBSys.DDSPROD_EURO SET Dost_DDS20 = 20, Dost_DDSCh = 5, RNom = 0 WHERE Vid = 2");
    // Written by hand because purchases are compared on the debit side, SumDt, while Line fills
    // SumKt.
    Exec("INSERT INTO DbSysA.S_MST_A (Smetka, Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN,"
         " NStat, DataSch, SumDt) VALUES ('4531', 2014, 5, 1, 888, 30, 1, 1, 1, '2014-05-02', 25)");
    Postings(); // sales postings only: none of them on 4531
    data::MemTable rows;
    VatLedgerCheckFlags flags;
    ASSERT_EQ(ReadVatLedgerCheck(2014, 5, false, false, rows, flags), VatLedgerCheckRead::Ok);
    EXPECT_EQ(Listing(rows), "30-1/30-1 ");
    EXPECT_FALSE(flags.Flagged);
    EXPECT_TRUE(flags.Unnumbered);
    rows.First();
    EXPECT_EQ(rows.FieldByName("DDS").AsFloat(), 25);
    EXPECT_EQ(rows.FieldByName("Suma").AsFloat(), 25);
}

TEST_P(VatLedgerCheckTest, NoVatAccountIsRefused) {
    // Takes away the purchase account and leaves both sales accounts, so the refusal concerns the
    // ledger asked for and not the table as a whole.
    Exec("DELETE FROM DBSys.ParamAcc WHERE No = 3");
    data::MemTable rows;
    VatLedgerCheckFlags flags;
    EXPECT_EQ(ReadVatLedgerCheck(2014, 5, false, false, rows, flags),
              VatLedgerCheckRead::NoAccount);
    driver_.OnModal("TWidDnevnikForm", driver_.PressButton("BitBtn1"));
    CheckVatLedgerAgainstPostings(2014, 5, false);
    EXPECT_EQ(driver_.LastMessage(), "Няма настроена сметка за ДДС (Настройки: 4/802/881 Настройка "
                                     "на системата, страница \"За ДДС и акцизи\")");
}

PELVA_BOTH_MODES(VatLedgerCheckTest);

} // namespace vat_ledger_check_test
} // namespace vat
