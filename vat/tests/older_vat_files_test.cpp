// The records of the older VAT files: identifier modes, row numbers, composite columns, totals
// of rounded amounts, refusals, DEKLAR.TXT, and the writing of all files or none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/data/MemTable.h"
#include "vat/OlderVatFiles.h"
#include "vat/VatFileFields.h"

namespace vat {
namespace older_vat_files_test {

namespace fs = std::filesystem;

using Row = std::map<std::string, data::Value>;

// A working ledger as the build leaves it: every field, amounts 0 unless given.
std::unique_ptr<data::MemTable> Ledger(bool purchases, const std::vector<Row>& rows) {
    // Defines the fields first, then the data set, then the rows. The amounts differ between the
    // two ledgers, so one list serves both the field definitions and the zeroing of each row.
    auto t = std::make_unique<data::MemTable>();
    for (const char* f : {"WidDoc", "NDoc", "NoKl", "Klient", "DNo", "PredmSd"})
        t->AddFieldDef(f, data::FieldType::String);
    for (const char* f : {"No", "KWidDoc", "Period", "RNoSt"})
        t->AddFieldDef(f, data::FieldType::Integer);
    t->AddFieldDef("Data", data::FieldType::Date);
    std::vector<const char*> amounts = {"AllSum", "Sum", "Akciz"};
    if (purchases)
        amounts.insert(amounts.end(),
                       {"DDS", "Dost_s11", "Dost_s1214", "Dost_s1214dds", "Dost_s13", "Dost_s13dds",
                        "Dost_s15", "Dost_s15dds", "Dost_s17", "Dost_s17dds", "Dost_s18",
                        "Dost_s18dds", "Dost_s19", "Dost_s20"});
    else
        amounts.insert(amounts.end(),
                       {"ddsSum", "Prod_s1", "Prod_s1DDS", "Prod_s2", "Prod_s3", "Prod_s5"});
    for (const char* f : amounts)
        t->AddFieldDef(f, data::FieldType::Float);
    t->CreateDataSet();
    for (const Row& r : rows) {
        // The defaults go in before the row's own values, so a test may override any of them, as
        // the refusal cases do with NDoc and KWidDoc.
        t->Append();
        for (const char* f : amounts)
            t->FieldByName(f).SetAsFloat(0);
        t->FieldByName("KWidDoc").SetAsInteger(1);
        t->FieldByName("NDoc").SetAsString("0000000001");
        for (const auto& [name, value] : r)
            t->FieldByName(name).SetValue(value);
        t->Post();
    }
    return t;
}

// The two identifiers differ in length, ten digits against nine, so a record shows which one was
// taken: BULSTAT leaves a trailing blank in the ten-character firm column.
OlderVatFirm Firm() {
    OlderVatFirm f;
    f.F_DN = "1234567890";
    f.F_BULSTAT = "123456789";
    f.F_Text = "Фирма";
    return f;
}

// Splits at CR LF without keeping it. Text after the last CR LF is not returned but fails the
// check at the end; an empty text gives no lines and passes.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0, at;
    while ((at = text.find("\r\n", from)) != std::string::npos) {
        out.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    EXPECT_EQ(from, text.size()) << "every record ends with CR LF";
    return out;
}

// One amount column: eleven blanks and "0.00", 15 characters in all.
const std::string kZero = "           0.00";

TEST(OlderVatFiles, CounterpartyAndRowNumberByIdentifierMode) {
    struct Case {
        bool bulstat, digitsOnly;
        const char* dno;
        const char* salesHead;    // columns 1..7 of the sales row
        const char* purchaseHead; // and of the purchase row
    };
    const std::string date = "12/05/2006";
    // With BULSTAT the row number takes seven places, blank-filled in sales ("     12") and
    // zero-filled in purchases ("0000012"); without it both ledgers use six places, blank-filled.
    // The sales heads already end with the document kind "01", while the purchase heads get it
    // from `kind` below.
    for (const Case& c : {
             Case{true, false, "BG 123-456", "123456789    0     1201", "123456789    00000012"},
             Case{true, true, "BG 123-456", "123456789    0     1201", "123456789    00000012"},
             Case{false, false, "203456789", "1234567890   0    1201", "1234567890   0    12"},
         }) {
        SCOPED_TRACE(c.dno);
        OlderVatFileModes m;
        m.Bulstat = c.bulstat;
        m.DigitsOnly = c.digitsOnly;
        const Row row{{"No", 12}, {"DNo", c.dno}, {"Data", core::EncodeDate(2006, 5, 12)}};
        // "BG 123-456" loses its blank and is padded on the right to ten; with DigitsOnly it also
        // loses the letters and the dash, giving "123456". Without BULSTAT the nine digits are
        // aligned to the right instead.
        const std::string id =
            c.bulstat ? (c.digitsOnly ? "123456    " : "BG123-456 ") : std::string(" 203456789");
        auto sales = Ledger(false, {row});
        const auto s = Lines(SalesLedgerFileText(*sales, Firm(), m));
        ASSERT_EQ(s.size(), 2u);
        const std::string salesHead = c.salesHead + std::string("0000000001") + date + id;
        EXPECT_EQ(s[0].substr(0, salesHead.size()), salesHead);
        auto purchases = Ledger(true, {row});
        const auto p = Lines(PurchaseLedgerFileText(*purchases, Firm(), m));
        ASSERT_EQ(p.size(), 2u);
        const std::string kind = "01";
        const std::string purchaseHead = c.purchaseHead + kind + "0000000001" + date + id;
        EXPECT_EQ(p[0].substr(0, purchaseHead.size()), purchaseHead);
        // The totals: the firm, four blanks, the nines and 112 blanks.
        const std::string nines = c.bulstat ? "9999999" : "999999";
        // The nines fill the row number column, so they follow its width: seven or six. The 112
        // blanks cover the columns 2 + 10 + 10 + 10 + 50 + 30 that lie between the row number and
        // the amounts.
        const std::string firm = c.bulstat ? "123456789 " : "1234567890";
        EXPECT_EQ(s[1].substr(0, 14 + nines.size() + 112),
                  firm + "    " + nines + std::string(112, ' '));
    }
}

// Each part is rounded to cents before it is added. Dost_s11 and Dost_s19 of 0.005 give 0.01 +
// 0.01 = 0.02, where the raw sum would show 0.01; Dost_s13 and Dost_s15 share the third column as
// 3.00.
TEST(OlderVatFiles, PurchaseColumnsAreSumsOfRoundedParts) {
    OlderVatFileModes m;
    m.AmountMask = "#,##0.00";
    auto t = Ledger(true, {Row{{"No", 1},
                               {"AllSum", 10.004},
                               {"Dost_s11", 0.005},
                               {"Dost_s19", 0.005},
                               {"Dost_s13", 1},
                               {"Dost_s15", 2},
                               {"Dost_s17dds", -3.5},
                               {"Akciz", 0.004}},
                           Row{{"No", 2}, {"AllSum", 10.004}, {"Dost_s20", 7}}});
    const auto lines = Lines(PurchaseLedgerFileText(*t, Firm(), m));
    ASSERT_EQ(lines.size(), 3u);
    // Only the length counts here: 132 characters stand before the amounts, in the rows and in the
    // totals alike.
    const std::string head(6 + 10 + 4 + 2 + 10 + 10 + 10 + 50 + 30, ' ');
    EXPECT_EQ(lines[0].substr(head.size()), "          10.00           0.02           3.00" +
                                                kZero + kZero + "          -3.50" + kZero);
    // The totals add the rounded columns of the rows: 10.00 + 10.00 = 20.00, although 10.004 twice
    // is 20.008 and would round to 20.01. The second column is 0.02 + 7.00, as Dost_s20 belongs to
    // it too.
    EXPECT_EQ(lines[2].substr(head.size()), "          20.00           7.02           3.00" +
                                                kZero + kZero + "          -3.50" + kZero);
}

TEST(OlderVatFiles, EmptyLedgerHasTheTotalsOnly) {
    auto t = Ledger(false, {});
    const auto lines = Lines(SalesLedgerFileText(*t, Firm(), {}));
    ASSERT_EQ(lines.size(), 1u);
    // 132 characters of head and seven amounts of 15, so 237; the amounts begin at offset 132.
    EXPECT_EQ(lines[0].size(), 10u + 4 + 6 + 112 + 7 * 15);
    EXPECT_EQ(lines[0].substr(132), kZero + kZero + kZero + kZero + kZero + kZero + kZero);
}

TEST(OlderVatFiles, RefusalsNameTheRowAndField) {
    struct Case {
        bool purchases;
        Row row;
        const char* message;
    };
    // Numbers that do not fit are refused, never cut: 11 and 13 characters against a limit of 10,
    // and a seven-digit row number against 6. A letter the file's code lacks is refused even in a
    // free text, and the forbidden document kind is reported by code and name, without a row.
    for (const Case& c : {
             Case{false,
                  {{"No", 3}, {"NDoc", "12345678901"}},
                  "ПРОДАЖБИ, ред 3: Номер на документ '12345678901' е по-дълъг от 10 знака"},
             Case{true,
                  {{"No", 14}, {"DNo", "1234567890123"}},
                  "ПОКУПКИ, ред 14: ДДС номер '1234567890123' е по-дълъг от 10 знака"},
             Case{true,
                  {{"No", 1}, {"KWidDoc", 23}, {"WidDoc", "Протокол"}},
                  "Неразрешен код на Вид документ - 23-Протокол"},
             Case{false,
                  {{"No", 5}, {"Klient", "Фирма №1"}},
                  "ПРОДАЖБИ, ред 5: Контрагент 'Фирма №1' съдържа знак без код в MIK: '№'"},
             Case{false,
                  {{"No", 1234567}},
                  "ПРОДАЖБИ, ред 1234567: Номер на ред '1234567' е по-дълъг от 6 знака"},
         }) {
        SCOPED_TRACE(c.message);
        auto t = Ledger(c.purchases, {c.row});
        try {
            c.purchases ? PurchaseLedgerFileText(*t, Firm(), {})
                        : SalesLedgerFileText(*t, Firm(), {});
            // Reached only when nothing was thrown. It does not leave the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "not refused";
        } catch (const VatFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // A long name is a free text: cut, the columns stay.
    auto t = Ledger(false, {Row{{"No", 1}, {"Klient", std::string(60, 'x')}}});
    // The 60 letters are cut to the 50 of the name column, which keeps the record at 237
    // characters.
    EXPECT_EQ(Lines(SalesLedgerFileText(*t, Firm(), {}))[0].size(), 132u + 7 * 15);
}

TEST(OlderVatFiles, LabelInBothModes) {
    OlderVatFirm f = Firm();
    f.FUpaln_lice = "Иван";
    f.F_Tel = "02 123";
    f.FDDSPoslReg = core::EncodeDate(1999, 1, 4);
    OlderVatFileModes m;
    const auto tax = Lines(VatLabelFileText(f, m, 2006, 5));
    ASSERT_EQ(tax.size(), 1u);
    // Both names are aligned to the right in 50 places, 45 + 5 and 46 + 4, one byte a letter. The
    // date left unset keeps its slashes, and the month has two digits.
    EXPECT_EQ(tax[0], "1234567890" + std::string(45, ' ') + "\x94\xA8\xB0\xAC\xA0" +
                          std::string(46, ' ') + "\x88\xA2\xA0\xAD" + std::string(19, ' ') +
                          "02 12304/01/1999  /  /    200605123456789");
    m.Bulstat = true;
    const auto bul = Lines(VatLabelFileText(f, m, 2006, 11));
    EXPECT_EQ(bul[0].substr(0, 10), "123456789 ");
    // In BULSTAT mode the record ends with year and month; the BULSTAT that closes the other form
    // is not repeated.
    EXPECT_EQ(bul[0].substr(bul[0].size() - 6), "200611");
}

TEST(OlderVatFiles, DeclarationMonthlyAndAnnual) {
    OlderVatFirm f = Firm();
    f.FBoss_Text = "Петър";
    OlderDeclaration d;
    d.Due = 100;
    d.Refund = 300;
    d.PaymentNumber = "125";
    d.PaymentDate = "15.06.2006";
    const auto monthly = Lines(OlderDeclarationFileText(f, d));
    ASSERT_EQ(monthly.size(), 1u);
    const std::string boss = "\x8F\xA5\xB2\xBA\xB0";
    // The payment takes 30 places. The monthly form joins number and date and fills up on the
    // right, 13 + 17; the dots of the date become slashes.
    EXPECT_EQ(monthly[0], "1234567890         100.00         300.00" +
                              std::string("12515/06/2006") + std::string(17, ' ') + kZero + boss +
                              std::string(45, ' ') + std::string(100, ' ') + "    1.0" +
                              "123456789");
    d.Annual = true;
    const auto annual = Lines(OlderDeclarationFileText(f, d));
    // Offset 40 is 10 + 15 + 15, the identifier and two amounts. The annual form puts a blank
    // between number and date and aligns to the right, 16 + 14; the name at offset 85 also moves
    // to the right of its 50 places.
    EXPECT_EQ(annual[0].substr(40, 30), std::string(16, ' ') + "125 15/06/2006");
    EXPECT_EQ(annual[0].substr(85, 50), std::string(45, ' ') + boss);
}

class FilesTogether : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps parallel runs apart; the directory is also cleared beforehand,
        // in case an earlier run with the same number left files.
        dir_ = ::testing::TempDir() + "/older_vat_files_" + std::to_string(::getpid());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string dir_;
};

TEST_F(FilesTogether, AllFilesReplacedOrNone) {
    // The temporary stream closes at the end of the statement, so "old" is on disk before the
    // call.
    std::ofstream(dir_ + "/PRODAGBI.TXT") << "old";
    WriteVatFilesTogether(dir_, {{"ETIKET.TXT", "e\r\n"}, {"PRODAGBI.TXT", "p\r\n"}});
    EXPECT_EQ(Read("ETIKET.TXT"), "e\r\n");
    EXPECT_EQ(Read("PRODAGBI.TXT"), "p\r\n");
    // Exactly two entries: no temporary file may stay behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);

    // A file that cannot be made (a directory stands in its place) leaves the others as they were.
    fs::create_directories(dir_ + "/POKUPKI.TXT");
    // The impossible file is the last of the list, so a writer that replaced the files one after
    // another would already have changed the first two.
    try {
        WriteVatFilesTogether(dir_,
                              {{"ETIKET.TXT", "x"}, {"PRODAGBI.TXT", "y"}, {"POKUPKI.TXT", "z"}});
        FAIL();
    } catch (const VatFileError& e) {
        // Only the start is compared, since the rest of the message depends on the failure.
        EXPECT_EQ(std::string(e.what()).rfind("Грешка при запис на файловете: ", 0), 0u);
    }
    EXPECT_EQ(Read("ETIKET.TXT"), "e\r\n");
    EXPECT_EQ(Read("PRODAGBI.TXT"), "p\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);

    // A missing directory is refused and not created.
    EXPECT_THROW(WriteVatFilesTogether(dir_ + "/missing", {{"ETIKET.TXT", "e"}}), VatFileError);
    EXPECT_FALSE(fs::exists(dir_ + "/missing"));
}

} // namespace older_vat_files_test
} // namespace vat
