// The VAT files of 2007 on, on both roads: the records field by field in Windows-1251, the
// counts and totals of Deklar.txt, the VIES file, the checks that refuse the files before any
// is written, the paged read, the questions and the renumbering, and the set written whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/core/Text.h"
#include "testing/FirmModes.h"
#include "vat/VatAgencyFiles.h"
#include "vat/VatFileSet.h"

namespace vat {
namespace vat_agency_files_test {

namespace fs = std::filesystem;

// A case's row names only the columns it changes; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

const std::string kZero = "           0.00";

// Pads by bytes after the conversion to Windows-1251, where a letter is one byte: "Стоки" is 5
// bytes and gets 25 blanks for a width of 30, while its UTF-8 form has 10 bytes. The text must fit
// the width, because a negative difference would become a huge unsigned count.
std::string Pad(const std::string& utf8, int width) {
    const std::string bytes = core::Utf8ToCp1251(utf8);
    return bytes + std::string(width - static_cast<int>(bytes.size()), ' ');
}

// For plain digits only, as nothing is converted; the text must not be longer than the width.
// Right("250.00", 15) gives nine blanks before the six characters.
std::string Right(const std::string& s, int width) {
    return std::string(width - static_cast<int>(s.size()), ' ') + s;
}

class VatAgencyFiles : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The process number and the mode are part of the name, so the two modes and parallel runs
        // never share a directory.
        dir_ = ::testing::TempDir() + "/vat_agency_" + std::to_string(::getpid()) + "_" +
               testkit::ModeName(GetParam());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        auto& firm = Ws().Session().FirmData;
        // The blanks are deliberate: the records must show BG200000002.
        firm["f_dn"] = "BG 200 000 002";
        firm["f_text"] = "Фирма ООД";
        firm["faddr_text"] = "София, ул. Първа 1";
        firm["fupaln_egn"] = "7501010010";
        firm["fupaln_lice"] = "Иван Петров";
        firm["fupaln_vid"] = "Пълномощник";
        firm["fupaln_city"] = "София";
        firm["fupaln_postcode"] = "1000";
        firm["fupaln_adrkores"] = "ул. Втора 2";
        Ws().Session().AmountMask = "0.00";
        // Without this setting CreateVatFiles stops with the message that the firm is not
        // registered for VAT.
        Ws().Session().Nastr_4_802_700_3 = true;
        // Four kinds of counterparty: 7 has a Bulgarian VAT number, 8 has only a dot there and a
        // BULSTAT with blanks, 9 is in another country of the Union, and 10 is outside it (Euro =
        // 0).
        Exec("INSERT OR REPLACE INTO DBKart.Strana (Id, Text_Text, Euro) VALUES ('AT', 'Австрия',"
             " 1), ('BG', 'България', 1), ('TR', 'Турция', 0);"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, DanN, BulStat, Strana) VALUES"
             " ('7', 'Клиент ЕООД', 'BG130000007', '130000007', 'BG'),"
             " ('8', 'Доставчик АД', '.', '  200 000 002 ', 'BG'),"
             " ('9', 'Test GmbH', 'ATU12345678', '', 'AT'),"
             " ('10', 'Türk AŞ', 'TR1234567890', '', 'TR')");
    }
    void TearDown() override {
        fs::remove_all(dir_);
        FirmModes::TearDown();
    }

    // Tests fill this with designated initializers, which must follow the order of the fields
    // here.
    struct Row {
        int Vid = 1;
        int RNom = 1;
        std::string NDoc = "77";
        std::string Cust = "7";
        std::string Date = "2013-06-03";
        std::string Extra; // ", Column = value" pairs as SQL set by the test
    };
    // One ledger row of 2013/6 (or the year and period in the date) of 250.00 + 50.00.
    void Add(const Row& r, int year = 2013, int period = 6) {
        // RNom also goes into Sar1, and the amounts are the same for each row, so totals are easy
        // to predict: n rows give n times 250.00 and 50.00.
        Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, Klon, VidDoc, NDoc, Sar1,"
             " DataDoc, IdCust, CustName, VidStok, RNom, ObDanOsn, ObDDS, DanOsn20, DDS20,"
             " Dost_20, Dost_DDS20) VALUES (" +
             std::to_string(year) + ", " + std::to_string(period) + ", " + std::to_string(r.Vid) +
             ", '0', '1', '" + r.NDoc + "', " + std::to_string(r.RNom) + ", '" + r.Date + "', '" +
             r.Cust + "', 'Клиент ЕООД', 'Стоки', " + std::to_string(r.RNom) +
             ", 250, 50, 250, 50, 250, 50)");
        // The update finds its row by ledger and document number alone, without year or period, so
        // rows with an Extra need an NDoc of their own within the ledger. It runs after the insert
        // and can override any column, even RNom with NULL.
        if (!r.Extra.empty())
            Exec("UPDATE DBSys.DDSPROD_EURO SET " + r.Extra +
                 " WHERE Vid = " + std::to_string(r.Vid) + " AND NDoc = '" + r.NDoc + "'");
    }
    // Stores the row whose absence makes CreateVatFiles ask its question about missing data. Write
    // does not need it, because it passes the cells itself.
    void StoreReturn(int year, int period, double k33) {
        Exec("INSERT INTO DBSys.DDSDeklar (Godina, Period, K_33, K_40, K_50) VALUES (" +
             std::to_string(year) + ", " + std::to_string(period) + ", " + std::to_string(k33) +
             ", 50, 12.5)");
    }
    // A missing file also reads as "", so an expected empty file is checked together with Files().
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Sorted, because a directory is iterated in no fixed order. Subdirectories are listed too,
    // which the write error test relies on.
    std::vector<std::string> Files() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> out;
        std::size_t from = 0, at;
        while ((at = text.find("\r\n", from)) != std::string::npos) {
            out.push_back(text.substr(from, at - from));
            from = at + 2;
        }
        EXPECT_EQ(from, text.size()) << "every record ends with CR LF";
        return out;
    }
    // Calls the writer directly, past the questions and the renumbering, so the row numbers in the
    // ledger must already be right. pageRows sets how many rows are read at a time.
    VatAgencyFilesWritten Write(int year = 2013, int period = 6, int pageRows = 2000) {
        std::map<std::string, double> cells{{"K_33", 0.85}, {"K_40", 50}, {"K_50", 12.5}};
        return WriteVatAgencyFiles(year, period, dir_, ReadVatAgencyFirm(), cells, pageRows);
    }
    // A month of 2014/6 of the given rows: counterparties of every kind, Cyrillic names cut at
    // their width, negative and odd amounts, special-regime rows, supplies into the Union.
    void LargeMonth(int sales, int purchases) {
        // A plain INSERT: a second call in the same test would meet card 11 again.
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, DanN, BulStat, Strana) VALUES"
             " ('11', 'Търговия и Услуги ООД', '', '130000007', 'BG')");
        const auto rows = [&](int vid, int count) {
            // Every value comes from the counter i, so the ledger is identical on each run and the
            // stored hashes can hold. Customer 9 takes each seventh row, and only those rows carry
            // amounts for supplies into the Union; on another customer such an amount would refuse
            // the files. The days run from 1 to 30, so no date falls after June, and the document
            // kinds from 1 to 23 fit two characters.
            Exec(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                std::to_string(count) +
                ") INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, Klon, VidDoc, NDoc, Sar1,"
                " DataDoc, IdCust, CustName, VidStok, RNom, ObDanOsn, ObDDS, DanOsn20, DDS20,"
                " DanOsn7, DDS7, DanOsnVod, DanOsn_Chl22, DanOsn_3Str, Dost_0, Dost_20,"
                " Dost_DDS20, Dost_GodKor, DDSRejim, Dost_163a, SFL, VATIN) SELECT 2014, 6, " +
                std::to_string(vid) +
                ", printf('%d', i % 3), printf('%d', 1 + i % 23), printf('%d', 1000 + i), i,"
                " '2014-06-' || printf('%02d', 1 + i % 30), CASE WHEN i % 7 = 0 THEN '9' WHEN i %"
                " 5 = 0 THEN '8' WHEN i % 3 = 0 THEN '11' ELSE '7' END, CASE WHEN i % 4 = 0 THEN"
                " 'Много дълго име на контрагент, което не се побира в полето си ' || i ELSE"
                " 'Клиент ' || i || ' ЕООД' END, 'Стоки и услуги № ' || i, i,"
                " (i % 97) * 12.345 - 300, (i % 89) * 2.469 - 60, i * 0.1, i * 0.02, -i * 0.5,"
                " CASE WHEN i % 7 = 0 THEN round(i * 0.035, 2) ELSE 0 END, CASE WHEN i % 7 = 0 THEN"
                " i * 1.5 ELSE 0 END, CASE WHEN i %"
                " 7 = 0 THEN 0.005 * i ELSE 0 END, CASE WHEN i % 14 = 0 THEN 33.33 ELSE 0 END,"
                " i * 0.07, i * 3.14159, i * 0.628318, -0.004 * i, 1 + i % 3, printf('%d', i % 2),"
                " CASE WHEN i % 11 = 0 THEN 1 ELSE 0 END, 'DE' || (100000000 + i) FROM n");
        };
        rows(1, sales);
        rows(2, purchases);
    }
    // The message of the refusal, "" when the files were written.
    std::string Refusal(int year = 2013, int period = 6) {
        // Only VatFileError is turned into text; another kind of exception fails the test.
        try {
            Write(year, period);
        } catch (const VatFileError& e) {
            return e.what();
        }
        return "";
    }

    std::string dir_;
};

TEST_P(VatAgencyFiles, SalesRecordFieldByFieldAndTheReturnLine) {
    Add({});
    const auto written = Write();
    EXPECT_EQ(written.SalesLines, 1);
    EXPECT_EQ(written.PurchaseLines, 0);
    EXPECT_EQ(written.ViesLines, 0);
    // The fixed part is 15 + 6 + 4 + 15 + 2 + 20 + 10 + 15 + 50 + 30 = 167 characters. The
    // document number is zero-filled to ten and then padded to 20, and the date is turned to
    // day/month/year.
    std::string expected = "BG200000002    201306" + std::string("0   ") + Right("1", 15) + "01" +
                           "0000000077" + std::string(10, ' ') + "03/06/2013" + "BG130000007    " +
                           Pad("Клиент ЕООД", 50) + Pad("Стоки", 30) + Right("250.00", 15) +
                           Right("50.00", 15) + Right("250.00", 15) + Right("50.00", 15);
    // Four amounts above and 13 zeros make 17 columns, and 167 + 17 * 15 = 422.
    for (int i = 0; i < 13; ++i)
        expected += kZero;
    const auto sales = Lines(Read("Prodagbi.txt"));
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0].size(), 422u);
    EXPECT_EQ(sales[0], expected);
    // With no purchases the file is still made, empty; the list of files at the end proves that it
    // exists.
    EXPECT_EQ(Read("Pokupki.txt"), "");

    const auto decl = Lines(Read("Deklar.txt"));
    ASSERT_EQ(decl.size(), 1u);
    // The head ends with the two row counts, sales first, each 15 wide like an amount.
    const std::string head = "BG200000002    " + Pad("Фирма ООД", 50) + "201306" +
                             Pad("7501010010/Иван Петров", 50) + Right("1", 15) + Right("0", 15);
    EXPECT_EQ(decl[0].substr(0, head.size()), head);
    // Cells 01, 20, 11, 21, then 12 .. 43; K_33 in four; 40 .. 82 from the return.
    std::string cells =
        Right("250.00", 15) + Right("50.00", 15) + Right("250.00", 15) + Right("50.00", 15);
    for (int i = 0; i < 17; ++i)
        cells += kZero;
    // K_33 is a coefficient and takes four characters, not 15, so everything after it is shifted
    // against a grid of amounts. K_40 and K_50 come from the cells given to Write, the six that
    // follow were not given and are zero.
    cells += "0.85" + Right("50.00", 15) + Right("12.50", 15);
    for (int i = 0; i < 6; ++i)
        cells += kZero;
    EXPECT_EQ(decl[0].substr(head.size()), cells);
    EXPECT_EQ(Files(), (std::vector<std::string>{"Deklar.txt", "Pokupki.txt", "Prodagbi.txt"}));
}

TEST_P(VatAgencyFiles, CounterpartyNumbersAndCutTexts) {
    // The supplier's card: VAT number "." gives the BULSTAT without blanks.
    Add({.Vid = 2, .RNom = 1, .NDoc = "5", .Cust = "8"});
    // SFL 1 takes the row's own number; a flag of 3 is read as 0 (the card).
    Add({.Vid = 1, .RNom = 1, .NDoc = "6", .Cust = "7", .Extra = "SFL = 1, VATIN = 'DE123456789'"});
    Add({.Vid = 1,
         .RNom = 2,
         .NDoc = "7",
         .Cust = "7",
         .Extra = "SFL = 3, VATIN = 'XX', CustName = '" + std::string(60, 'N') + "'"});
    Write();
    const auto sales = Lines(Read("Prodagbi.txt"));
    ASSERT_EQ(sales.size(), 2u);
    // Offset 72 is 15 + 6 + 4 + 15 + 2 + 20 + 10, where the counterparty's number starts; the name
    // follows at 87.
    EXPECT_EQ(sales[0].substr(72, 15), "DE123456789    ");
    EXPECT_EQ(sales[1].substr(72, 15), "BG130000007    ");
    // A name longer than its field is cut; the record keeps its width.
    EXPECT_EQ(sales[1].substr(87, 50), std::string(50, 'N'));
    EXPECT_EQ(sales[1].size(), 422u);
    const auto purchases = Lines(Read("Pokupki.txt"));
    ASSERT_EQ(purchases.size(), 1u);
    // A purchase record has the same 167 characters of head but only seven amounts, 272 in all.
    EXPECT_EQ(purchases[0].size(), 167u + 7 * 15);
    EXPECT_EQ(purchases[0].substr(72, 15), "200000002      ");
    // The credit base and its VAT come from Dost_20 and Dost_DDS20 and stand second and third.
    EXPECT_EQ(purchases[0].substr(167),
              kZero + Right("250.00", 15) + Right("50.00", 15) + kZero + kZero + kZero + kZero);
}

TEST_P(VatAgencyFiles, From2014TheSpecialRegimeIsWrittenButNotTotalled) {
    Add({.RNom = 1, .NDoc = "1", .Date = "2014-03-03", .Extra = "Dost_163a = '1'"}, 2014, 3);
    Add({.RNom = 2, .NDoc = "2", .Date = "2014-03-04", .Extra = "DDSRejim = 2"}, 2014, 3);
    Write(2014, 3);
    const auto sales = Lines(Read("Prodagbi.txt"));
    ASSERT_EQ(sales.size(), 2u);
    // From 2014 a record has two more characters, 422 + 2. They hold the mark of Dost_163a,
    // aligned to the right, or blanks.
    EXPECT_EQ(sales[0].size(), 424u);
    EXPECT_EQ(sales[0].substr(422), " 1");
    EXPECT_EQ(sales[1].substr(422), "  ");
    const auto decl = Lines(Read("Deklar.txt"));
    const std::size_t counts = 15 + 50 + 6 + 50;
    // Both rows are counted, yet the first total is 250.00 and not 500.00: a row may stand in the
    // ledger file and in its count while its amounts stay out of the return.
    EXPECT_EQ(decl[0].substr(counts, 45), Right("2", 15) + Right("0", 15) + Right("250.00", 15));
}

TEST_P(VatAgencyFiles, RowsAreReadInPagesInTheOrderOfTheirNumbers) {
    // Inserted out of order on purpose, so that the order of insertion cannot pass for the order
    // of the row numbers.
    for (int n : {3, 1, 5, 2, 4})
        Add({.RNom = n, .NDoc = std::to_string(100 + n)});
    // Five rows at two a page need three pages, the last one not full; a row lost or repeated at a
    // page border would change the count.
    EXPECT_EQ(Write(2013, 6, 2).SalesLines, 5);
    const auto sales = Lines(Read("Prodagbi.txt"));
    ASSERT_EQ(sales.size(), 5u);
    // Offset 42 is the document number; row number n carries document 100 + n, so the lines must
    // read 101 to 105.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sales[i].substr(42, 10), "0000000" + std::to_string(101 + i));
    // Offset 151 is the first total after the head and the two counts: 5 * 250.00, gathered over
    // all pages.
    EXPECT_EQ(Lines(Read("Deklar.txt"))[0].substr(15 + 50 + 6 + 50 + 30, 15), Right("1250.00", 15));
}

// FNV-1a of a file's bytes, to hold a large file against the bytes it had.
std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        // The cast matters: Cyrillic letters in Windows-1251 lie above 127, and a signed char
        // would be extended with ones and alter the upper bits of the hash. The multiplication
        // wraps at 64 bits, which unsigned arithmetic defines.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// A month of 2,500 sales and 700 purchase rows in five pages: counterparties of every kind,
// Cyrillic names cut at their width, negative and odd amounts, special-regime rows from 2014,
// supplies into the Union (Vies.txt). The files keep the very bytes they had.
TEST_P(VatAgencyFiles, ALargeMonthKeepsItsBytes) {
    LargeMonth(2500, 700);
    // 2500 sales at 600 a page are five pages, the last of 100 rows; the purchases take two.
    const auto written = Write(2014, 6, 600);
    EXPECT_EQ(written.SalesLines, 2500);
    EXPECT_EQ(written.PurchaseLines, 700);
    struct Expected {
        const char* Name;
        std::size_t Size;
        std::uint64_t Hash;
    };
    // The sizes can be worked out: 2500 * (424 + 2), 700 * (274 + 2) and 590 + 2 bytes, CR LF
    // included. Vies.txt is 17 + 375 + 370 + 29 for its first four records and 68 for a single
    // customer. The hashes depend on the formulas of LargeMonth and on the firm and cards of
    // SetUp, so a change there changes them. When a size still agrees and only the hash differs,
    // the layout has kept its length and some content has changed.
    for (const Expected& e : {Expected{"Prodagbi.txt", 1065000, 4626538825899606346ull},
                              Expected{"Pokupki.txt", 193200, 82573840318514825ull},
                              Expected{"Deklar.txt", 592, 17119767654201596637ull},
                              Expected{"Vies.txt", 859, 3992839021976983488ull}}) {
        const std::string bytes = Read(e.Name);
        EXPECT_EQ(bytes.size(), e.Size) << e.Name;
        EXPECT_EQ(Fnv1a(bytes), e.Hash) << e.Name;
    }
}

// A page larger than one part of the server's reply gives the very files that small pages, each
// of one part, give.
TEST_P(VatAgencyFiles, APageOfManyPartsGivesTheFilesOfSmallPages) {
    LargeMonth(9000, 700);
    // One page holds the whole month, 9000 * 426 = 3834000 bytes of sales records.
    EXPECT_EQ(Write(2014, 6, 100000).SalesLines, 9000);
    // The first set is kept in memory, because the second Write replaces the files in the same
    // directory.
    std::map<std::string, std::string> whole;
    for (const std::string& name : Files())
        whole[name] = Read(name);
    EXPECT_GT(whole["Prodagbi.txt"].size(), 3000000u);
    EXPECT_EQ(Write(2014, 6, 500).SalesLines, 9000);
    EXPECT_EQ(Files().size(), whole.size());
    for (const auto& [name, bytes] : whole) {
        const std::string paged = Read(name);
        EXPECT_EQ(paged.size(), bytes.size()) << name;
        // Hashes are compared instead of the texts, so a failure prints two numbers and not
        // megabytes.
        EXPECT_EQ(Fnv1a(paged), Fnv1a(bytes)) << name;
    }
}

TEST_P(VatAgencyFiles, RefusalsLeaveTheDirectoryAsItWas) {
    struct Case {
        const char* Name;
        Row Bad;
        std::string Message;
    };
    // Each bad row joins the good row number 1, document 77. That is why most bad sales rows have
    // number 2, which keeps the numbering check from answering first, and why number 1 is the
    // duplicate case. For the check digit, BG130000007 is valid as 1 * 1 + 3 * 2 = 7, so the same
    // number ending in 2 is not. The long number has 18 characters against 15, and the late date
    // is one day after the end of June.
    const Case cases[] = {
        {"storno",
         {.RNom = 2, .NDoc = "2", .Extra = "FlagStorno = 9"},
         "Открити са сторно-редове в дневника за продажбите!\r\nМоля манипулирайте дневника и "
         "опитайте отново!"},
        {"number 0",
         {.RNom = 0, .NDoc = "2"},
         "Не сте преномерирали дневника за продажбите!\r\nМоля преномерирайте дневниците и "
         "опитайте отново!"},
        {"twice the same number",
         {.RNom = 1, .NDoc = "2"},
         "Не сте преномерирали дневника за продажбите!\r\nМоля преномерирайте дневниците и "
         "опитайте отново!"},
        {"purchases not numbered",
         {.Vid = 2, .RNom = 1, .NDoc = "2", .Cust = "8", .Extra = "RNom = NULL"},
         "Не сте преномерирали дневника за покупките!\r\nМоля преномерирайте дневниците и "
         "опитайте отново!"},
        {"unknown customer",
         {.RNom = 2, .NDoc = "2", .Cust = "99"},
         "Контрагент с номер: \"99\" не е открит в картотеката!\r\n (Дневник продажби)"},
        {"unknown supplier",
         {.Vid = 2, .RNom = 1, .NDoc = "2", .Cust = "99"},
         "Контрагент с номер:99  не е открит в картотеката!\r\n (Дневник Покупки)"},
        {"number over 15",
         {.RNom = 2, .NDoc = "2", .Extra = "SFL = 1, VATIN = 'BG1300000071234567'"},
         "ВНИМАНИЕ! Открита е ФАТАЛНА ГРЕШКА в дневник ПРОДАЖБИ!\r\nДДС(VAT) номер: "
         "BG1300000071234567\r\nза клиент №: 7 - Клиент ЕООД\r\nнадхвърля максимално допустимите "
         "15 символа???"},
        {"check digit",
         {.RNom = 2, .NDoc = "2", .Extra = "SFL = 1, VATIN = 'BG130000002'"},
         "Дневник продажби, ред 2, документ 2: ДДС номер 'BG130000002' не е валиден"},
        {"date after the period",
         {.RNom = 2, .NDoc = "2", .Date = "2013-07-01"},
         "Дневник продажби, ред 2, документ 2: датата на документа 01/07/2013 е след края на "
         "периода"},
        {"no Windows-1251 form", {.RNom = 2, .NDoc = "2", .Extra = "VidStok = 'Ware 中'"}, ""},
        {"kind of document",
         {.RNom = 2, .NDoc = "2", .Extra = "VidDoc = '123'"},
         "Дневник продажби, ред 2, документ 2: Вид документ '123' е по-дълъг от 2 знака"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The bad row of the previous case must go, or it could cause the refusal of this one.
        Exec("DELETE FROM DBSys.DDSPROD_EURO");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // An older file stands in the directory, so the test sees both a new file that appears and
        // an old one that is touched.
        std::ofstream(dir_ + "/Prodagbi.txt") << "older";
        Add({});
        Add(c.Bad);
        const std::string message = Refusal();
        // This case has no full message in the table; only the mention of the code page is
        // checked.
        if (std::string(c.Name) == "no Windows-1251 form")
            EXPECT_NE(message.find("Windows-1251"), std::string::npos) << message;
        else
            EXPECT_EQ(message, c.Message);
        EXPECT_EQ(Files(), (std::vector<std::string>{"Prodagbi.txt"}));
        EXPECT_EQ(Read("Prodagbi.txt"), "older");
    }
}

TEST_P(VatAgencyFiles, ViesFileOfOneAustrianCustomer) {
    Add({});
    // The amount in DanOsn_Chl22 brings this row into the VIES file; the row of customer 7 has
    // none and stays out of it.
    Add({.RNom = 2, .NDoc = "78", .Cust = "9", .Extra = "DanOsn_Chl22 = 400"});
    EXPECT_EQ(Write().ViesLines, 1);
    const auto vies = Lines(Read("Vies.txt"));
    ASSERT_EQ(vies.size(), 5u);
    EXPECT_EQ(vies[0], "VHR06/2013    1");
    EXPECT_EQ(vies[1], "VDR" + Pad("7501010010", 15) + Pad("Иван Петров", 150) + Pad("София", 50) +
                           "1000" + Pad("ул. Втора 2", 150) + "A");
    EXPECT_EQ(vies[2], "VTR" + Pad("BG200000002", 15) + Pad("Фирма ООД", 150) +
                           Pad("София, ул. Първа 1", 200));
    // Amounts are 12 wide here, not 15 as in the ledgers. The 400.00 appears in the totals record
    // and again as the third amount of the customer's record.
    EXPECT_EQ(vies[3], "TTR      400.00        0.00");
    EXPECT_EQ(vies[4], "VIR    1ATU12345678            0.00        0.00      400.0006/2013");
    // The legal representative submits as "R".
    Ws().Session().FirmData["fupaln_vid"] = "Представляващ";
    // The same ledger is written a second time over the first set; only the last letter of the
    // declarant's record is checked.
    Write();
    EXPECT_EQ(Lines(Read("Vies.txt"))[1].back(), 'R');
}

TEST_P(VatAgencyFiles, ViesGroupsOutsideTheUnionRefuseTheFiles) {
    struct Case {
        const char* Cust;
        std::string Message;
    };
    // Customer 10 is in a country outside the Union. Customer 7 is in Bulgaria, which is in the
    // Union but is not another member state, so the Euro flag of the country alone does not
    // decide.
    for (const Case& c : {Case{"10", "Контрагент с номер: 10 не е от друга държава членка на ЕС! "
                                     "(VIES)"},
                          Case{"7", "Контрагент с номер: 7 не е от друга държава членка на ЕС! "
                                    "(VIES)"}}) {
        SCOPED_TRACE(c.Cust);
        Exec("DELETE FROM DBSys.DDSPROD_EURO");
        Add({.Cust = c.Cust, .Extra = "DanOsnVod = 100"});
        EXPECT_EQ(Refusal(), c.Message);
        // The VIES check comes before any writing, so the ledger files are not left behind either.
        EXPECT_TRUE(Files().empty());
    }
}

TEST_P(VatAgencyFiles, AWriteErrorPutsTheOlderFilesBack) {
    Add({});
    std::ofstream(dir_ + "/Prodagbi.txt") << "older";
    // The directory also counts in the list below. Pokupki.txt, which did not exist before, must
    // be absent afterwards, and the older sales file must have its old content.
    fs::create_directories(dir_ + "/Deklar.txt"); // not a file: it cannot be replaced
    EXPECT_THROW(Write(), VatFileWriteError);
    EXPECT_EQ(Read("Prodagbi.txt"), "older");
    EXPECT_EQ(Files(), (std::vector<std::string>{"Deklar.txt", "Prodagbi.txt"}));
}

// The writer of feature 579: the questions, the renumbering, the missing return.
TEST_P(VatAgencyFiles, QuestionsRenumberingAndTheEmptyOutput) {
    // Number and date give opposite orders, document 9 on the 5th and document 10 on the 1st, so
    // the result shows which method was used.
    Add({.RNom = 7, .NDoc = "9", .Date = "2013-06-05"});
    Add({.RNom = 3, .NDoc = "10", .Date = "2013-06-01"});
    // Queues the answers for the two windows before CreateVatFiles runs. The radio buttons count
    // from 0 and the methods from 1: 1 orders by date, 2 by document number.
    auto answer = [this](int method) {
        driver_.OnModal("TDlgForm", [this](ui::Form& f) {
            EXPECT_EQ(f.FindControlAs<ui::Label>("TextL")->Caption(),
                      "Създаването на ДДС дискета ще преномерира дневниците на покупките и "
                      "продажбите. Сигурен ли сте?");
            driver_.Click(*f.FindControl("YesBtn"));
        });
        driver_.OnModal("TWidDnevnikForm", [this, method](ui::Form& f) {
            driver_.Select(*f.FindControl("RedRG"), method - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    };
    // No stored return: OK ends without files.
    answer(2);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    CreateVatFiles(2013, 6, dir_);
    EXPECT_EQ(driver_.LastMessage().rfind("Не са открити данни за избрания период!", 0), 0u);
    EXPECT_TRUE(Files().empty());
    // By document number: 9 before 10.
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(NDoc) FROM (SELECT NDoc FROM DBSys.DDSPROD_EURO ORDER BY"
                    " RNom)")
                  .AsString(),
              "9,10");
    // Cancel: the empty output.
    answer(1);
    // Two message windows: Cancel at the question about the missing data, then OK at the report of
    // success.
    driver_.OnModal("MessageForm", driver_.PressButton("Cancel"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    CreateVatFiles(2013, 6, dir_);
    EXPECT_EQ(driver_.LastMessage(), "Данните за записани успешно!");
    EXPECT_EQ(Read("Prodagbi.txt"), "");
    EXPECT_EQ(Read("Pokupki.txt"), "");
    // The layout of Deklar.txt is kept with nothing in it: two counts, 21 amounts, the
    // four-character coefficient and eight amounts. The counts are 0 although the ledger has two
    // rows.
    std::string zeros = Right("0", 15) + Right("0", 15);
    for (int i = 0; i < 21; ++i)
        zeros += kZero;
    zeros += "0.00";
    for (int i = 0; i < 8; ++i)
        zeros += kZero;
    EXPECT_EQ(Read("Deklar.txt").substr(15 + 50 + 6 + 50), zeros + "\r\n");
    EXPECT_EQ(Files(), (std::vector<std::string>{"Deklar.txt", "Pokupki.txt", "Prodagbi.txt"}));
    // By date: 10 (01.06) before 9 (05.06).
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(NDoc) FROM (SELECT NDoc FROM DBSys.DDSPROD_EURO ORDER BY"
                    " RNom)")
                  .AsString(),
              "10,9");

    // With the return stored the storno row stops the files, after its renumbering.
    StoreReturn(2013, 6, 1);
    // The empty set of the previous step is removed, so the last check sees only what this call
    // makes.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The row has number 0, which would also fail the numbering check; the message about storno
    // rows is the one expected.
    Add({.RNom = 0, .NDoc = "11", .Extra = "FlagStorno = 9"});
    answer(1);
    // One answer is enough now: with a stored return the question about missing data does not
    // come.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    CreateVatFiles(2013, 6, dir_);
    EXPECT_EQ(driver_.LastMessage(), "Открити са сторно-редове в дневника за продажбите!\r\nМоля "
                                     "манипулирайте дневника и опитайте отново!");
    EXPECT_TRUE(Files().empty());
}

TEST_P(VatAgencyFiles, FirmDataAndDirectoryRefusals) {
    StoreReturn(2013, 6, 1);
    Add({});
    // Answers both questions and one message, then returns that message with its caption. The
    // return stored above keeps the question about missing data away.
    auto run = [this](const std::string& dir) {
        driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
        driver_.OnModal("TWidDnevnikForm", driver_.PressButton("BitBtn1"));
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        CreateVatFiles(2013, 6, dir);
        return driver_.Messages().back();
    };
    const auto missing = run(dir_ + "/missing");
    EXPECT_EQ(
        missing.Text.rfind(
            "Внимание ! Внимание ! Внимание!\r\nГрешка при опит за създаване на файловете!", 0),
        0u);
    EXPECT_EQ(missing.Caption, "Фирма ООД");
    // A number of blanks only counts as no number.
    Ws().Session().FirmData["f_dn"] = "  ";
    EXPECT_EQ(run(dir_).Text,
              "Не е посочен VAT номер в настойките!\r\nКорегирайте настройките и опитайте отново.");
    EXPECT_TRUE(Files().empty());
    Ws().Session().Nastr_4_802_700_3 = false;
    // No answers are queued for this call: an unregistered firm is turned away before the
    // questions.
    CreateVatFiles(2013, 6, dir_);
    EXPECT_EQ(driver_.LastMessage(), "Фирмата не е регистрирана по ДДС!");
}

// A user who may write the files but not manipulate the ledgers: the files' own right renumbers
// them.
class VatAgencyFilesWithoutManipulation : public VatAgencyFiles {
protected:
    // The user gets a single row of rights, for feature 579. The number and the password must
    // agree with WhoLogsIn below, or the test cannot log in.
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 5, 50, 579)");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234"}; }
};

TEST_P(VatAgencyFilesWithoutManipulation, TheFilesRightRenumbersTheLedgers) {
    StoreReturn(2013, 6, 1);
    // A lone row with number 4 must become 1, which shows that the renumbering took place.
    Add({.RNom = 4});
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.OnModal("TWidDnevnikForm", driver_.PressButton("BitBtn1"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    CreateVatFiles(2013, 6, dir_);
    // All messages are searched, not only the last, because a renumbering error could be followed
    // by another message.
    for (const auto& m : driver_.Messages())
        EXPECT_EQ(m.Text.find("Грешка при преномериране"), std::string::npos) << m.Text;
    EXPECT_FALSE(Files().empty());
    EXPECT_EQ(Value("SELECT RNom FROM DBSys.DDSPROD_EURO").AsInteger(), 1);
}

// The tests above run only through these lines. A derived fixture needs a line of its own and runs
// just the tests written for it, not those of its base.
PELVA_BOTH_MODES(VatAgencyFiles);
PELVA_BOTH_MODES(VatAgencyFilesWithoutManipulation);

} // namespace vat_agency_files_test
#pragma GCC diagnostic pop
} // namespace vat
