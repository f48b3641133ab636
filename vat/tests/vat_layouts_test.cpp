// The VAT area's print layouts filled as their callers fill them: the closed months' running
// totals (afresh on a second print), the red rows of the ledger check, the turnover's running
// number and exports' share, the protocol's groups and the annual forming's columns.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/report/PreparedPages.h"
#include "testing/FirmModes.h"
#include "vat/TCheckDDS_Frm.h"
#include "vat/TPrnDDSCheck_Frm.h"
#include "vat/TPrnDDSOboroti_Frm.h"
#include "vat/TPrnDDSSpr_Frm.h"
#include "vat/TProt90_2.h"

namespace vat {
namespace vat_layouts_test {

// The tests fill a form's data set, print its report through Print and look items up by name.
// Expected amounts rest on the two-decimal mask set here.
class VatLayouts : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Ws().Session().AmountMask = "0.00";
        Ws().Session().FirmData["f_text"] = "Фирма ООД";
    }
    struct Item {
        std::string Text;
        ui::Color Color;
    };
    // The printed items by name, in print order.
    static std::map<std::string, std::vector<Item>> Print(report::Report& r) {
        // An item printed once per row gets one entry per row. Looking up a name that was not
        // printed creates an empty list, which is why the tests use at(0), which throws, or assert
        // the size before indexing.
        std::map<std::string, std::vector<Item>> items;
        const auto pages = r.Prepare();
        for (int i = 0; i < pages->PageCount(); ++i)
            for (const report::PageItem& item : pages->Page(i)->Items)
                items[item.Name].push_back({item.Text, item.Font.FontColor});
        return items;
    }
};

// Each month counts either as payable, sales less purchases, or as refundable, the reverse; months
// are not netted against each other. In the second case 150 - 100 gives 50 payable, 200 - 150
// gives 50 refundable, and the offset of 20 leaves 30 remaining.
TEST_P(VatLayouts, ClosedMonthsTotalsAddUpAfreshOnEachPrint) {
    struct Row {
        double Purchases, Sales, Offset;
    };
    struct Case {
        std::vector<Row> Rows;
        const char *Payable, *Refundable, *Remaining;
    };
    const Case cases[] = {
        {{{300, 250, 0}}, "0.00", "50.00", "0.00"},
        {{{100, 150, 20}, {200, 150, 0}}, "50.00", "50.00", "30.00"},
        {{{150, 150, 0}}, "0.00", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        // A new form for each case keeps the rows of one case out of the next.
        auto f = ui::MakeForm<TPrnDDSSpr_Frm>();
        for (const Row& r : c.Rows)
            f->QR.AppendRecord({data::Value(), data::Value("1"), data::Value(r.Purchases),
                                data::Value(r.Sales), data::Value(0.0), data::Value(r.Offset),
                                data::Value(0.0)});
        // The same form prints twice. Totals carried over from the first run would show 100.00
        // instead of 50.00 in the second case.
        for (int run = 1; run <= 2; ++run) {
            auto items = Print(f->R833);
            EXPECT_EQ(items["VnCap"].at(0).Text, c.Payable) << run;
            EXPECT_EQ(items["VSCap"].at(0).Text, c.Refundable) << run;
            EXPECT_EQ(items["OstCap"].at(0).Text, c.Remaining) << run;
        }
    }
    // With a single month the row's own figures can be checked too: 300 - 250 is refundable, and
    // the payable side prints 0.00 and not -50.00.
    auto one = ui::MakeForm<TPrnDDSSpr_Frm>();
    one->QR.AppendRecord({data::Value(), data::Value("1"), data::Value(300.0), data::Value(250.0),
                          data::Value(0.0), data::Value(0.0), data::Value(0.0)});
    auto items = Print(one->R833);
    EXPECT_EQ(items["QVs"].at(0).Text, "50.00");
    EXPECT_EQ(items["QVn"].at(0).Text, "0.00");
    EXPECT_EQ(items["PelvaLogo"].at(0).Color, ui::clWhite);
}

TEST_P(VatLayouts, LedgerCheckRowsOfPart10PrintRed) {
    auto f = ui::MakeForm<TPrnDDSCheck_Frm>();
    // The part number is the last column and decides the colour. The row of part 10 is appended
    // first, so entry 0 must be red and entry 1 black.
    for (int part : {10, 3})
        f->TB.AppendRecord({data::Value("1"), data::Value("Продажби"), data::Value("бележка"),
                            data::Value("2"), data::Value("01"), data::Value("10"),
                            data::Value("12"), data::Value("5"), data::Value("7"),
                            data::Value(100.0), data::Value(20.0), data::Value(120.0),
                            data::Value(part)});
    auto items = Print(f->R833);
    // An assertion, not an expectation, because the lines below index both entries without a
    // bounds check.
    ASSERT_EQ(items["QText"].size(), 2u);
    EXPECT_EQ(items["QText"][0].Color, ui::clRed);
    EXPECT_EQ(items["QText"][1].Color, ui::clBlack);
    EXPECT_EQ(items["QRange"][0].Text, "10 - 12");
    // The sum of the two rows' 120.00.
    EXPECT_EQ(items["SQFirstEdCenaIzp"].at(0).Text, "240.00");
    EXPECT_EQ(items["QRL"].at(0).Text, "Провека на дневниците по ЗДДС");
}

TEST_P(VatLayouts, TurnoverNumbersItsRowsAndGivesTheExportShare) {
    // With no turnover the share is given as zero, so there is no division by it, even though
    // exports are 300.
    EXPECT_EQ(TPrnDDSOboroti_Frm::ExportShare(0, 300), "0.00%");
    EXPECT_EQ(TPrnDDSOboroti_Frm::ExportShare(2000, 500), "25.00%");
    // The rows add up to a turnover of 1200 + 800 = 2000 and exports of 200 + 300 = 500, which
    // makes 25.00%.
    auto f = ui::MakeForm<TPrnDDSOboroti_Frm>();
    f->CDS.AppendRecord({data::Value(1), data::Value(2013), data::Value("01.01.2013"),
                         data::Value("31.01.2013"), data::Value(1200.0), data::Value(200.0)});
    f->CDS.AppendRecord({data::Value(2), data::Value(2013), data::Value("01.02.2013"),
                         data::Value("28.02.2013"), data::Value(800.0), data::Value(300.0)});
    // The running number must restart with each print; if it went on counting, the second row
    // would read 4 in the second run. The share alone would not show this, since doubling both
    // sums leaves 25.00%.
    for (int run = 1; run <= 2; ++run) {
        auto items = Print(f->R833);
        ASSERT_EQ(items["Mnum"].size(), 2u);
        EXPECT_EQ(items["Mnum"][1].Text, "2");
        EXPECT_EQ(items["QPeriod"][1].Text, "01.02.2013 - 28.02.2013");
        EXPECT_EQ(items["Percent"].at(0).Text, "25.00%") << run;
    }
}

TEST_P(VatLayouts, ProtocolGroupsByMaterialWithoutTheInverseLabel) {
    // The source rows live in a table outside the form and reach it through LoadRows. The fields
    // are defined before CreateDataSet builds the table, and each record lists its values in that
    // same order.
    data::MemTable rows;
    for (const char* f : {"ID_Mat", "Mat"})
        rows.AddFieldDef(f, data::FieldType::String, 50);
    for (const char* f : {"Kol", "Dost", "Prod", "Pech", "DDS"})
        rows.AddFieldDef(f, data::FieldType::Float);
    rows.CreateDataSet();
    // Material 7 is entered twice with material 3 between its rows, so grouping only adjacent rows
    // would give three groups.
    rows.AppendRecord({data::Value("7"), data::Value("Шоколад"), data::Value(1.0),
                       data::Value(10.0), data::Value(12.0), data::Value(2.0), data::Value(0.4)});
    rows.AppendRecord({data::Value("3"), data::Value("Бонбони"), data::Value(1.0), data::Value(5.0),
                       data::Value(6.0), data::Value(1.0), data::Value(0.2)});
    rows.AppendRecord({data::Value("7"), data::Value("Шоколад"), data::Value(2.0),
                       data::Value(20.0), data::Value(24.0), data::Value(4.0), data::Value(0.8)});
    auto f = ui::MakeForm<TProt90_2>();
    f->LoadRows(rows);
    auto items = Print(f->R833);
    ASSERT_EQ(items["QID_Mat"].size(), 2u);
    // Material 3 comes first although it was entered second. Group 7 then adds 10 + 20 to 30.00,
    // and the tax total over both groups is 0.4 + 0.2 + 0.8 = 1.40.
    EXPECT_EQ(items["QID_Mat"][0].Text, "3");
    EXPECT_EQ(items["QDost"][1].Text, "30.00");
    EXPECT_EQ(items["SQDDS"].at(0).Text, "1.40");
    EXPECT_NE(items["PelvaLogo"].at(0).Color, ui::clWhite);
}

TEST_P(VatLayouts, AnnualFormingHasAColumnPerMonth) {
    auto f = ui::MakeForm<TCheckDDS_Frm>();
    // A record is the row's name, twelve month amounts and the year's total. Month m holds the
    // value m, so a shifted column would show, and 78 is the sum of 1 to 12.
    std::vector<data::Value> row{data::Value("K_50")};
    for (int m = 1; m <= 12; ++m)
        row.emplace_back(static_cast<double>(m));
    row.emplace_back(78.0);
    f->TmpCDS.AppendRecord(row);
    auto items = Print(f->R833);
    EXPECT_EQ(items["HM1"].at(0).Text, "Януари");
    EXPECT_EQ(items["QM12"].at(0).Text, "12.00");
    EXPECT_EQ(items["QMSum"].at(0).Text, "78.00");
}

// The TEST_P bodies above run only once the suite is instantiated with parameters, so this line
// must name the fixture.
PELVA_BOTH_MODES(VatLayouts);

} // namespace vat_layouts_test
} // namespace vat
