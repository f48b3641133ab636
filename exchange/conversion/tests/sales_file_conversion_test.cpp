// Text import kind 4 on both roads: a customer's invoice file converted in the conversion
// window, its preview one line per invoice, and the converted file imported by the sales import
// as one 789.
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
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i)
        line += (i ? ";" : "") + f[i];
    return line + "\r\n";
}

class SalesFileConversion : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBuiltInTextImportKinds();
        RegisterConversionTextImportKinds();
        testkit::SetFirmSetting(Server(), 262, 0, 1, 8, ";");
        common::ForgetSetting(262, 0, 1, 8);
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, DanN, BulStat) "
             "VALUES ('1045', 'Клиент 1045', 'Варна', 'ул. Морска 4', 'BG104510451', "
             "'104510451')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304, Smetka304_pr) "
             "VALUES ('100', 'Стока 100', 'бр', '304', '702')");
    }
    std::string File() {
        const std::string path = dir_.File("yosk.csv");
        std::ofstream(path, std::ios::binary)
            << "Номер;Клиент;Дата\r\n" + FileLine("7", "100", "2", "10.50") +
                   FileLine("7", "100", "1", "4") + FileLine("8", "100", "3", "1.25");
        return path;
    }
    std::int64_t Invoices() {
        return Value("SELECT COUNT(DISTINCT SAR1) FROM DbSysD.SYS_VR_D WHERE NED = 789")
            .AsLargeInt();
    }

    reporttest::TempDir dir_;
};

TEST_P(SalesFileConversion, TheWindowPreviewsEachInvoiceAndWritesTheImportFile) {
    std::vector<std::string> preview;
    std::string converted;
    driver_.OnModal("TYoskImport_Frm", [&](ui::Form& form) {
        auto& f = static_cast<TYoskImport_Frm&>(form);
        EXPECT_FALSE(f.BitBtn2.Enabled());
        driver_.Click(f.YoskBtn);
        EXPECT_FALSE(f.YoskBtn.Enabled());
        for (int r = 1; r < f.FGRD.RowCount(); ++r)
            preview.push_back(f.FGRD.Cells(0, r) + "|" + f.FGRD.Cells(1, r) + "|" +
                              f.FGRD.Cells(3, r) + "|" + f.FGRD.Cells(5, r));
        driver_.Click(f.BitBtn2);
    });
    ASSERT_TRUE(ConvertSalesFile(File(), true, true, converted));
    EXPECT_EQ(preview, (std::vector<std::string>{"1|7|1045|25.00", "2|8|1045|3.75"}));
    std::ifstream in(converted, std::ios::binary);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first.rfind(
                  "7;S;1;15.07.2026;100;Стока 100;20;10.50;2;0;;;Клиент 1045;;1045;;;0;2;1;1;;", 0),
              0u)
        << first;
}

TEST_P(SalesFileConversion, KindFourImportsTheConvertedFileAsSalesInvoices) {
    std::vector<std::string> log;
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
        for (int c = 5; c < 12; ++c)
            row.push_back(f.FGRD.Cells(c, 1));
        driver_.Click(f.BitBtn2);
    });
    std::string converted;
    ASSERT_TRUE(ConvertSalesFile(path, true, true, converted));
    EXPECT_EQ(row, (std::vector<std::string>{"100.00", "2.00  (2%)", "", "0.98  (1%)", "97.02",
                                             "19.40", "116.42"}));
    TextImport(path, 4, true);
    EXPECT_EQ(Value("SELECT printf('%.2f', ObSuma) || ' ' || printf('%.2f', DDS) FROM "
                    "DBSys.F_PROD")
                  .AsString(),
              "116.42 19.40");
}

PELVA_BOTH_MODES(SalesFileConversion);

} // namespace sales_file_conversion_test
} // namespace exchange
