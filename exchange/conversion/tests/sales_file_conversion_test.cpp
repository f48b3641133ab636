// Text import kinds 4 and 8 on both roads: a customer's invoice file converted in the conversion
// window, its preview one line per invoice with the scheme's discounts, and the converted file
// imported by the sales import; the second customer's sales file with its new cards, and its
// conversion stopped at a missing service.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/Settings.h"
#include "exchange/conversion/ConversionFeatures.h"
#include "exchange/conversion/TYoskImport_Frm.h"
#include "exchange/textimport/TextImport.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"

namespace exchange {
namespace sales_file_conversion_test {

// A line of the invoice file (34 columns, ";" between them).
std::string FileLine(const std::string& number, const std::string& code, const std::string& qty,
                     const std::string& price, const std::string& pay = "2") {
    // Columns not set here stay empty. Column 7 is the payment, where "1" brings the invoice under
    // the discount scheme and the default "2" keeps it out. Column 21 is the discount percent of
    // the line, here 0.
    std::vector<std::string> f(34);
    f[0] = number;
    f[1] = "Клиент 1045";
    f[2] = "15.07.2026";
    f[7] = pay;
    f[11] = "1045";
    f[16] = "Стока " + code;
    f[17] = qty;
    f[18] = price;
    f[21] = "0";
    f[23] = code;
    f[25] = "1";
    // The separator goes before each field but the first, so a line has 33 of them and none at its
    // end.
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i)
        line += (i ? ";" : "") + f[i];
    return line + "\r\n";
}

// The firm has one known customer, 1045, and one known article, 100. The test lines use these
// where no catalogue question is wanted.
class SalesFileConversion : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBuiltInTextImportKinds();
        RegisterConversionTextImportKinds();
        // The separator is written straight to the server's settings, and the program's own copy
        // is forgotten so that the next read takes the new value.
        testkit::SetFirmSetting(Server(), 262, 0, 1, 8, ";");
        common::ForgetSetting(262, 0, 1, 8);
        // OR REPLACE lets the setup run on a database that already holds the card.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, DanN, BulStat) "
             "VALUES ('1045', 'Клиент 1045', 'Варна', 'ул. Морска 4', 'BG104510451', "
             "'104510451')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304, Smetka304_pr) "
             "VALUES ('100', 'Стока 100', 'бр', '304', '702')");
    }
    std::string File() {
        const std::string path = dir_.File("yosk.csv");
        // A title row and three lines: two of invoice 7 and one of invoice 8. Two lines with one
        // number are needed to show that the preview and the import group them.
        std::ofstream(path, std::ios::binary)
            << "Номер;Клиент;Дата\r\n" + FileLine("7", "100", "2", "10.50") +
                   FileLine("7", "100", "1", "4") + FileLine("8", "100", "3", "1.25");
        return path;
    }
    // Counts distinct SAR1 values, so an invoice posted in several rows counts once.
    std::int64_t Invoices() {
        return Value("SELECT COUNT(DISTINCT SAR1) FROM DbSysD.SYS_VR_D WHERE NED = 789")
            .AsLargeInt();
    }

    reporttest::TempDir dir_;
};

TEST_P(SalesFileConversion, TheWindowPreviewsEachInvoiceAndWritesTheImportFile) {
    std::vector<std::string> preview;
    std::string converted;
    // The handler runs while ConvertSalesFile is still inside its window, so it has to be
    // registered before the call, and the locals it captures by reference are still alive.
    driver_.OnModal("TYoskImport_Frm", [&](ui::Form& form) {
        auto& f = static_cast<TYoskImport_Frm&>(form);
        EXPECT_FALSE(f.BitBtn2.Enabled());
        driver_.Click(f.YoskBtn);
        EXPECT_FALSE(f.YoskBtn.Enabled());
        // Row 0 holds the headings, so the preview starts at row 1. The columns taken are the
        // line's count, document number, customer number and amount.
        for (int r = 1; r < f.FGRD.RowCount(); ++r)
            preview.push_back(f.FGRD.Cells(0, r) + "|" + f.FGRD.Cells(1, r) + "|" +
                              f.FGRD.Cells(3, r) + "|" + f.FGRD.Cells(5, r));
        driver_.Click(f.BitBtn2);
    });
    ASSERT_TRUE(ConvertSalesFile(File(), 3, true, true, converted));
    // Invoice 7 is 2 × 10.50 + 1 × 4 = 25.00 and invoice 8 is 3 × 1.25 = 3.75.
    EXPECT_EQ(preview, (std::vector<std::string>{"1|7|1045|25.00", "2|8|1045|3.75"}));
    std::ifstream in(converted, std::ios::binary);
    std::string first;
    std::getline(in, first);
    // rfind from position 0 returns 0 only when the line begins with this text, so the check
    // covers the built fields and leaves the file's later columns open.
    EXPECT_EQ(first.rfind(
                  "7;S;1;15.07.2026;100;Стока 100;20;10.50;2;0;;;Клиент 1045;;1045;;;0;2;1;1;;", 0),
              0u)
        << first;
}

TEST_P(SalesFileConversion, KindFourImportsTheConvertedFileAsSalesInvoices) {
    std::vector<std::string> log;
    // The raw invoice file is passed in, so kind 4 has to convert it before the sales import. The
    // log's last line is shown if the count is wrong.
    TextImport(File(), 4, true, [&log](const std::string& l) { log.push_back(l); });
    EXPECT_EQ(Invoices(), 2) << (log.empty() ? std::string() : log.back());
}

// A cash invoice under the discount scheme: the preview's discount columns and totals, and the
// same totals on the 789 the import posts.
TEST_P(SalesFileConversion, ACashInvoicesPreviewTotalsAreWhatIsPosted) {
    testkit::SetFirmSetting(Server(), 1, 703, 789, 4011, "1");
    common::ForgetSetting(1, 703, 789, 4011);
    const std::string path = dir_.File("cash.csv");
    std::ofstream(path, std::ios::binary)
        << "Номер;Клиент;Дата\r\n" + FileLine("9", "100", "1", "100", "1");
    std::vector<std::string> row;
    driver_.OnModal("TYoskImport_Frm", [&](ui::Form& form) {
        auto& f = static_cast<TYoskImport_Frm&>(form);
        driver_.Click(f.YoskBtn);
        // Columns 5 to 11 run from the amount over the three discount texts to net, VAT and total.
        for (int c = 5; c < 12; ++c)
            row.push_back(f.FGRD.Cells(c, 1));
        driver_.Click(f.BitBtn2);
    });
    std::string converted;
    ASSERT_TRUE(ConvertSalesFile(path, 3, true, true, converted));
    // The second discount is taken from what the first one leaves: 2% of 100 is 2.00, 1% of 98 is
    // 0.98, so the net is 97.02. VAT at 20% is 19.40 and the total 116.42. The middle discount
    // does not apply and its text is empty.
    EXPECT_EQ(row, (std::vector<std::string>{"100.00", "2.00  (2%)", "", "0.98  (1%)", "97.02",
                                             "19.40", "116.42"}));
    // The import starts again from the original file and not from the converted one, so the posted
    // totals come from a conversion of its own.
    TextImport(path, 4, true);
    EXPECT_EQ(Value("SELECT printf('%.2f', ObSuma) || ' ' || printf('%.2f', DDS) FROM "
                    "DBSys.F_PROD")
                  .AsString(),
              "116.42 19.40");
}

// A line of the second customer's sales file (38 columns).
std::string SecondLine(const std::string& document, const std::string& customer,
                       const std::string& name, const std::string& qty, const std::string& amount,
                       const std::string& code = "") {
    // Column 2 is a group other than the service group, so the name decides between article and
    // service. Column 10 gives document class "1" and the "L" in column 18 warehouse "1".
    std::vector<std::string> f(38);
    f[2] = "100";
    f[3] = "7";
    f[5] = name;
    f[6] = customer;
    f[7] = document;
    f[8] = "15.07.2026";
    f[10] = "1";
    f[14] = qty;
    f[15] = amount;
    f[18] = "L";
    f[23] = "Kunde " + customer;
    f[25] = "Клиент " + customer;
    f[27] = "ул. Втора 2";
    f[28] = "Русе";
    f[29] = "BG";
    f[37] = code;
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i)
        line += (i ? ";" : "") + f[i];
    return line + "\r\n";
}

// Kind 8: the article found by its name, the freight service by its word, a new customer added
// after its question and a new article from the file with its first unit; two invoices posted.
TEST_P(SalesFileConversion, KindEightConvertsTheSecondCustomersFileAndImportsIt) {
    // Settings 11 and 14 supply the accounts Smetka304 and Smetka304_pr of the article card that
    // the conversion adds. They must be in place before the import runs.
    for (const auto& [k, v] : {std::pair{11, "304"}, std::pair{14, "702"}}) {
        testkit::SetFirmSetting(Server(), 4, 702, 1, k, v);
        common::ForgetSetting(4, 702, 1, k);
    }
    // The service's name has to equal the file's word exactly. Its id gives the line the code
    // "12/27".
    Exec("INSERT OR REPLACE INTO DBKart.Usl (Id, Text_Text, Smetka_pr) VALUES ('12', "
         "'FRACHTFSBG', '703')");
    const std::string path = dir_.File("second.csv");
    std::ofstream(path, std::ios::binary)
        << "Заглавие\r\n" + SecondLine("30", "1045", "Стока 100", "2", "21") +
               SecondLine("30", "1045", "FRACHTFSBG", "0", "5") +
               SecondLine("31", "2077", "Нова стока", "1", "8", "N77");
    // One Yes is enough, since only customer 2077 is unknown. That no answer is pending afterwards
    // proves the question was really asked.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    std::vector<std::string> log;
    TextImport(path, 8, true, [&log](const std::string& l) { log.push_back(l); });
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    std::vector<std::string> shown;
    // Only the text before the first line break is compared. The customer's question comes before
    // the article's message because ConvertLine looks up the customer first.
    for (const auto& m : driver_.Messages())
        shown.push_back(m.Text.substr(0, m.Text.find("\r\n")));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Конрагента не е намерен в картотеката код:2077 - Клиент 2077 от "
                         "документ:31",
                         "Открита е грешка - Не е намерен код на стоката:Нова стока от "
                         "документ:31"}));
    ASSERT_EQ(Invoices(), 2) << (log.empty() ? std::string() : log.back());
    // Document 30 is 2 × 10.50 for the article plus 5 of freight, 26 and with 20% VAT 31.20. The
    // freight line has quantity 0, so its whole amount served as the price. Document 31 is 8 plus
    // VAT, 9.60.
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(x, ', ') FROM (SELECT CAST(NDoc AS INTEGER) || ' ' || "
                    "NCUST || ' ' || printf('%.2f', ObSuma) AS x FROM DBSys.F_PROD ORDER BY 1)")
                  .AsString(),
              "30 1045 31.20, 31 2077 9.60");
    // The unit "2" is the fixed value of a new card, the group 100 comes from file column 2 and
    // the account from setting 11.
    EXPECT_EQ(Value("SELECT Text_Text || '|' || FirstMr || '|' || Gr || '|' || Smetka304 FROM "
                    "DBKart.Mat WHERE Id = 'N77'")
                  .AsString(),
              "Нова стока|2|100|304");
    EXPECT_EQ(Value("SELECT Text_Text || '|' || Text_TextGB || '|' || Sity FROM DBKart.Klienty "
                    "WHERE Id = '2077'")
                  .AsString(),
              "Клиент 2077|Kunde 2077|Русе");
}

// A freight word without its service stops the conversion at its line: the line selected,
// "Импортиране" disabled and nothing imported.
TEST_P(SalesFileConversion, AMissingServiceStopsTheSecondCustomersConversion) {
    // The file has no title row, and the call below passes false where the other conversions pass
    // true. The setup adds no service named FRACHT, so the second line cannot be converted.
    const std::string path = dir_.File("stop.csv");
    std::ofstream(path, std::ios::binary) << SecondLine("40", "1045", "Стока 100", "1", "3") +
                                                 SecondLine("40", "1045", "FRACHT", "0", "5");
    driver_.OnModal("TYoskImport_Frm", [&](ui::Form& form) {
        auto& f = static_cast<TYoskImport_Frm&>(form);
        driver_.Click(f.YoskBtn);
        EXPECT_FALSE(f.BitBtn2.Enabled());
        // The rows count from 0 here, so row 1 is the second line, where the conversion stopped.
        // Cells takes the column first: field 1 of the first line is "S", so the line before the
        // stop keeps its conversion.
        EXPECT_EQ(f.GRD.Row(), 1);
        EXPECT_EQ(f.GRD.Cells(1, 0), "S");
        // The window is left by its exit button, and ConvertSalesFile then returns false.
        driver_.Click(f.ExitBtn);
    });
    std::string converted;
    EXPECT_FALSE(ConvertSalesFile(path, 8, false, true, converted));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_NE(driver_.LastMessage().find("услугата:FRACHT от документ:40"), std::string::npos);
    EXPECT_EQ(Invoices(), 0);
}

PELVA_BOTH_MODES(SalesFileConversion);

} // namespace sales_file_conversion_test
} // namespace exchange
