// The proforma's size grid on both roads: the codes of the sizes, a row without a model and a
// quantity that is no number above 0 skipped, each line through the goods line dialog, an
// unknown code said and counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "documents/DocumentProcedures.h"
#include "documents/TAFOtsStoki.h"
#include "exchange/gridimport/ProformaSizeGrid.h"
#include "ledger/AccountLookups.h"
#include "platform/data/MemTable.h"
#include "platform/report/DataSetSheets.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"

namespace exchange {
namespace proforma_size_grid_test {

using Rows = std::vector<std::vector<std::string>>;

// A sheet row: model in column 1, colour in 3, sizes from column 6.
std::vector<std::string> GridRow(const std::string& model, const std::string& colour,
                                 std::vector<std::pair<int, std::string>> sizes) {
    // Twenty empty cells, so size n lands in column 5 + n: size 1 in column 6 and size 14 in
    // column 19, the last one. A larger size would write past the row.
    std::vector<std::string> row(20);
    row[1] = model;
    row[3] = colour;
    for (const auto& [size, q] : sizes)
        row[static_cast<std::size_t>(5 + size)] = q;
    return row;
}

TEST(ProformaSizeGrid, TheCodesOfTheSizes) {
    // Sizes 1 to 5 give their own number in two digits. From 6 on the code starts at 40 and rises
    // by 2, so size 7 is 42 and size 14 is 40 + 2 × 8 = 56.
    EXPECT_EQ(SizeSuffix(1), "01");
    EXPECT_EQ(SizeSuffix(5), "05");
    EXPECT_EQ(SizeSuffix(6), "40");
    EXPECT_EQ(SizeSuffix(7), "42");
    EXPECT_EQ(SizeSuffix(14), "56");
    // Three leading rows with "x" in every cell, which must give no line.
    Rows rows(3, std::vector<std::string>(20, "x"));
    // The code is model, colour and size code joined: "M1" + "07" + "03" for size 3 and "M1" +
    // "07" + "42" for size 7. The cells "x", "-1" and "0" give no line, so this row yields two
    // lines out of five cells.
    rows.push_back(GridRow("M1", "07", {{3, "3"}, {7, "2"}, {8, "x"}, {9, "-1"}, {10, "0"}}));
    rows.push_back(GridRow("", "07", {{1, "5"}}));
    // Model and colour are trimmed but the colour is not padded: "M2" + "1" + "56" gives M2156.
    // The decimal comma is accepted, so "1,5" is read as 1.5.
    rows.push_back(GridRow(" M2 ", " 1 ", {{14, "1,5"}}));
    const auto lines = SizeGridLines(rows);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Code, "M10703");
    EXPECT_DOUBLE_EQ(lines[0].Quantity, 3);
    EXPECT_EQ(lines[1].Code, "M10742");
    EXPECT_EQ(lines[2].Code, "M2156");
    EXPECT_DOUBLE_EQ(lines[2].Quantity, 1.5);
}

class ProformaSizeGridImport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        // The session's year, month and period enclose 05.06.2019, the date the test passes to the
        // import.
        s.WorkYear = 2019;
        s.WorkMonth = 6;
        s.WorkPeriodStart = core::EncodeDate(2019, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2019, 12, 31);
        s.AmountMask = s.CurrencyAmountMask = s.PriceMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        common::SetCatalogLookup(&lookup_);
        documents::InstallMaterialAccountLookup();
        // Of the codes the test's sheet produces, only M10703 and M10742 get a card here. M10744
        // is left out on purpose, as the test needs one code the catalogue does not know.
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', "
             "'брой', 'бр.');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS, Smetka303, "
             "Smetka304, Smetka304_pr) VALUES ('M10703', 'Модел 1 р.3', 'бр', 20, '303', '304', "
             "'702'), ('M10742', 'Модел 1 р.42', 'бр', 20, '303', '304', '702');"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Продажна');"
             "DELETE FROM DBKont.forGroup30 WHERE Smetka IN ('303', '304');"
             "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Sklad, Mat) VALUES ('303', 1, 2), "
             "('304', 1, 2);"
             "INSERT OR REPLACE INTO DBKart.DDSOsnovanie (Id, Text_Text, prc) VALUES ('0', "
             "'Облагаема', 20);");
    }
    void TearDown() override {
        // Both lookups are global. The catalogue one points at the member lookup_, so it is taken
        // down before the fixture is destroyed.
        ledger::SetMaterialAccountLookup(nullptr);
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    common::CatalogLookupImpl lookup_;
    reporttest::TempDir dir_;
};

TEST_P(ProformaSizeGridImport, EachQuantityAGoodsLineAndAnUnknownCodeSaid) {
    data::MemTable sheet;
    for (int c = 0; c < 20; ++c)
        sheet.AddFieldDef("C" + std::to_string(c), data::FieldType::String, 20);
    sheet.CreateDataSet();
    const auto add = [&sheet](const std::vector<std::string>& cells) {
        std::vector<data::Value> v(cells.begin(), cells.end());
        sheet.AppendRecord(v);
    };
    add(std::vector<std::string>(20, "заглавие"));
    add(std::vector<std::string>(20, "заглавие"));
    // Sizes 3, 7 and 8 become M10703, M10742 and M10744: two known articles, then the unknown one.
    add(GridRow("M1", "07", {{3, "3"}, {7, "2"}, {8, "1"}}));
    const std::string path = dir_.File("grid.xlsx");
    report::SaveDataSetXlsx(sheet, report::DataSetSheet{}, path);
    driver_.OnOpenFile([path](const ui::OpenFileRequest&) { return path; });
    // All dialog answers are queued before the import starts, since the import runs its dialogs
    // inside the one call and returns only after the last of them.
    driver_.OnModal("TSkladForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("NSkladE"), "1");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TFVidCena", [this](ui::Form& f) { // the price list, preset
        EXPECT_EQ(f.Caption(), "Посочете ценова листа");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    std::vector<std::string> seen;
    // Two answers for three quantities: the unknown code must be refused before a goods line
    // dialog opens for it.
    for (int i = 0; i < 2; ++i)
        driver_.OnModal("AFOtsStoki", [this, &seen](ui::Form& form) {
            auto& d = dynamic_cast<documents::TAFOtsStoki&>(form);
            seen.push_back(d.edSklad.Text() + " " + d.edMat.Text() + " " + d.mKol.Text());
            // A price is typed only where the dialog came up without one, so a price it has
            // already filled in is kept.
            if (d.mPrice.Text().empty())
                driver_.SetText(d.mPrice, "1");
            driver_.Click(d.OkBtn);
        });
    // One OK for the message about the unknown code, one for the closing summary.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    auto invoice = ui::MakeForm<sales::TNewOtsFAFakt>();
    invoice->SetTag(789);
    invoice->Show();
    ImportProformaRowsFromXls("1", "1", true, "05.06.2019", *invoice->TempCDS);
    // Zero pending answers proves that each queued dialog really appeared; an import that skipped
    // one would leave its answer behind.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].find("M10703"), std::string::npos) << seen[0];
    EXPECT_NE(seen[1].find("M10742"), std::string::npos) << seen[1];
    EXPECT_EQ(invoice->TempCDS->RecordCount(), 2);
    const auto& messages = driver_.Messages();
    ASSERT_GE(messages.size(), 2u);
    // The unknown code is announced right before the summary, which counts it as the one data type
    // problem beside the two imported records.
    EXPECT_EQ(messages[messages.size() - 2].Text, "Артукул: M10744 не е намерен в картотеката!");
    EXPECT_EQ(messages.back().Text,
              "Импорирането завърши\r\n\r\nПроблеми с типовете данни: 1\r\nИмпортирани записи: 2");
}

PELVA_BOTH_MODES(ProformaSizeGridImport);

} // namespace proforma_size_grid_test
} // namespace exchange
