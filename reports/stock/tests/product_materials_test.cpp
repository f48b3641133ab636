// The materials put into products on both roads: a material in another unit than its product
// prints its own quantity but counts nothing into the product's quantity, equal lines of one
// document both count, a material taken back prints red and lowers the consumption, the
// summary by material with the output over the products, and the wizard through its windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreviewFR_form.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/stock/ProductMaterials.h"
#include "reports/stock/TPVlMat.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"

namespace stock {
namespace product_materials_test {

class ProductMaterials : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = Ws().Session();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.00";
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', "
             "'килограм', 'кг'), ('2', 'брой', 'бр')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('P-1', 'Тесто', "
             "'1'), ('P-2', 'Крем', '1'), ('M-1', 'Брашно', '1'), ('M-2', 'Яйца', '2')");
    }
    // A line of the daily array against the production account 611.
    void Line(const std::string& account, const std::string& an2, const std::string& product,
              double sumDt, double sumKt, double kolDt, double kolKt, const std::string& day) {
        ++no_;
        Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, "
             "DataSch, SAR1, SAR2, SARN, NStat, SumDt, SumKt, KolDt, KolKt, KorSm, KorAn1, "
             "KorAn2, KorAn3) VALUES ('" +
             account + "', '2', '" + an2 + "', '0', 2013, 1, " + std::to_string(no_) + ", 3712, '" +
             day + "', 7, 1, " + std::to_string(no_) + ", 1, " + std::to_string(sumDt) + ", " +
             std::to_string(sumKt) + ", " + std::to_string(kolDt) + ", " + std::to_string(kolKt) +
             ", '611', '2', '5', '" + product + "')");
    }
    void January() {
        // Two equal lines of flour into the dough, eggs into the dough and into the cream.
        Line("302", "M-1", "P-1", 0, 10, 0, 2, "2013-01-10");
        Line("302", "M-1", "P-1", 0, 10, 0, 2, "2013-01-10");
        Line("302", "M-2", "P-1", 0, 6, 0, 3, "2013-01-10");
        Line("302", "M-2", "P-2", 0, 6, 0, 3, "2013-01-11");
        // The output of the dough, and a line outside the period.
        Line("303", "P-1", "P-1", 30, 0, 4, 0, "2013-01-12");
        Line("302", "M-1", "P-1", 0, 50, 0, 9, "2013-02-01");
    }
    ProductMaterialsParams Params(int reportKind) const {
        ProductMaterialsParams p;
        p.From = core::EncodeDate(2013, 1, 1);
        p.To = core::EncodeDate(2013, 1, 31);
        p.ProductKind = 1;
        p.ReportKind = reportKind;
        return p;
    }
    testkit::PreviewPages Print(const ProductMaterialsParams& p) {
        ProductMaterialsRows rows = BuildProductMaterialsRows(p);
        EXPECT_TRUE(rows.Rows) << driver_.LastMessage();
        if (!rows.Rows)
            return nullptr;
        auto layout = MakeProductMaterialsLayout(p, rows);
        auto pages = layout->QuickRep1.Prepare();
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
        return pages;
    }
    int no_ = 0;
};

TEST_P(ProductMaterials, OnlyMaterialsInTheProductsUnitCountIntoItsQuantity) {
    January();
    const auto pages = Print(Params(1));
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedRows(pages, {"An2", "MatIme", "KKt", "SKt", "Mqrka"}),
              (std::vector<std::string>{"M-1|Брашно|4.00|20.00|кг", "M-2|Яйца|3.00|6.00|бр",
                                        "M-2|Яйца|3.00|6.00|бр"}));
    EXPECT_EQ(testkit::PrintedRows(pages, {"Izdelie", "ImeIzdelie", "QRDBText10", "QRDBText6"}),
              (std::vector<std::string>{"P-1|Тесто|4.00|30.00", "P-2|Крем|0.00|0.00"}));
    // The eggs print 3 but the cream's quantity stays 0.
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupKol"), (std::vector<std::string>{"4.00", "0.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupSKt"),
              (std::vector<std::string>{"26.00", "6.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "TotalKol"), std::vector<std::string>{"4.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "TotalSKt"), std::vector<std::string>{"32.00"});
}

// A material taken back from the product prints red, its quantity and value taken off.
TEST_P(ProductMaterials, AMaterialTakenBackPrintsRed) {
    January();
    Line("302", "M-1", "P-1", 5, 0, 1, 0, "2013-01-13");
    ProductMaterialsRows rows = BuildProductMaterialsRows(Params(1));
    ASSERT_TRUE(rows.Rows);
    auto layout = MakeProductMaterialsLayout(Params(1), rows);
    std::vector<std::string> colours;
    auto before = layout->DataBand.BeforePrint;
    layout->DataBand.BeforePrint = [&](report::QRBand& b, bool& print) {
        before(b, print);
        colours.push_back(layout->An2.GetFont().FontColor == ui::clRed ? "red" : "black");
    };
    const auto pages = layout->QuickRep1.Prepare();
    EXPECT_EQ(testkit::PrintedRows(pages, {"An2", "KKt", "SKt"}),
              (std::vector<std::string>{"M-1|4.00|20.00", "M-2|3.00|6.00", "M-1|-1.00|-5.00",
                                        "M-2|3.00|6.00"}));
    EXPECT_EQ(colours, (std::vector<std::string>{"black", "black", "red", "black"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupKol"), (std::vector<std::string>{"3.00", "0.00"}));
}

// The summary: one line per material over the products, the output summed in the title.
TEST_P(ProductMaterials, TheSummaryByMaterial) {
    January();
    const auto pages = Print(Params(2));
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedRows(pages, {"An2", "KKt", "SKt"}),
              (std::vector<std::string>{"M-1|4.00|20.00", "M-2|6.00|12.00"}));
    EXPECT_TRUE(testkit::PrintedTexts(pages, "Izdelie").empty());
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRDBText9"), std::vector<std::string>{"4.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRDBText8"), std::vector<std::string>{"30.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "TotalKol"), std::vector<std::string>{"4.00"});
}

// The column heads repeat from the second page on, on every run of the layout.
TEST_P(ProductMaterials, TheHeadsRepeatFromTheSecondPageOnEveryRun) {
    std::string values;
    for (int i = 0; i < 90; ++i) {
        const std::string id = "X" + std::to_string(100 + i);
        values +=
            std::string(values.empty() ? "" : ", ") + "('" + id + "', 'Материал " + id + "', '1')";
        Line("302", id, "P-1", 0, 1, 0, 1, "2013-01-10");
    }
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES " + values);
    ProductMaterialsRows rows = BuildProductMaterialsRows(Params(1));
    ASSERT_TRUE(rows.Rows);
    auto layout = MakeProductMaterialsLayout(Params(1), rows);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const auto pages = layout->QuickRep1.Prepare();
        ASSERT_GE(pages->PageCount(), 2);
        EXPECT_TRUE(pages->FindItems(0, "Head0").empty());
        EXPECT_EQ(pages->FindItems(0, "Head5").size(), 1u);
        for (int p = 1; p < pages->PageCount(); ++p)
            EXPECT_EQ(pages->FindItems(p, "Head0").size(), 1u) << p;
    }
}

// 727 as a clerk answers it: a period out of order asked again, the product's beginning, the
// kinds; the preview of the products that begin with it. No data: "Няма  данни!".
TEST_P(ProductMaterials, ThroughItsWindows) {
    January();
    std::vector<std::string> summary;
    std::string caption;
    testkit::PreviewPages pages;
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "31.01.2013");
        driver_.SetText(*f.FindControl("Fin"), "01.01.2013");
        driver_.Click(*f.FindControl("BitBtn1"));
        driver_.SetText(*f.FindControl("Start"), "01.01.2013");
        driver_.SetText(*f.FindControl("Fin"), "31.01.2013");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TMaterialForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "P-2");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    const auto radio = [this](const char* form, int index) {
        driver_.OnModal(form, [this, index](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, index);
            driver_.Click(r.BitBtn1);
        });
    };
    radio("TStojnKolForm", 0);   // "Всички"
    radio("TWidDnevnikForm", 0); // "По изделия"
    driver_.OnModal("TFormSprCr", [this, &summary](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(summary);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    testkit::CatchPreviewPages(driver_, pages, &caption);
    ReportMaterialsPutIntoProduct("(3-312-727). Вложени материали за изделие");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(caption, "ВЛОЖЕНИ МАТЕРИАЛИ В ИЗДЕЛИЕ");
    EXPECT_EQ(summary, (std::vector<std::string>{"От=01.01.2013", "До=31.01.2013", "Изделие №=P-2",
                                                 "Вид изделие=Всички", "Вид справка=По изделия"}));
    EXPECT_EQ(testkit::PrintedRows(pages, {"An2", "KKt", "SKt"}),
              std::vector<std::string>{"M-2|3.00|6.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupKol"), std::vector<std::string>{"0.00"});

    // Nothing in February for the cream.
    ProductMaterialsParams p = Params(1);
    p.From = core::EncodeDate(2013, 3, 1);
    p.To = core::EncodeDate(2013, 3, 31);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildProductMaterialsRows(p).Rows);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни!");
}

// 359: a product is required; the program's template shows the product's lines, the period and
// the product's code and name as values (a quote in the name stays text).
TEST_P(ProductMaterials, TheSheetOfOneProductOnItsTemplate) {
    January();
    Exec("UPDATE DBKart.Mat SET Text_Text = 'Тесто ''Добро''' WHERE Id = 'P-1'");
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.01.2013");
        driver_.SetText(*f.FindControl("Fin"), "31.01.2013");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    int asked = 0;
    for (const char* code : {"", "P-1"})
        driver_.OnModal("TMaterialForm", [this, code, &asked](ui::Form& f) {
            ++asked;
            driver_.SetText(*f.FindControl("Edit1"), code);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    driver_.OnModal("TFormSprCr",
                    [this](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    std::string period, product;
    std::vector<std::string> lines;
    driver_.OnModal("PreviewFR_form", [&](ui::Form& f) {
        auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
        if (w.Layout()) {
            period = w.Layout()->Variable("Period");
            product = w.Layout()->Variable("N_Mat");
            lines = testkit::PrintedRows(w.Layout()->GetReport().Prepared(),
                                         {"An2", "KKt", "SKt", "Mqrka"});
        }
        driver_.PressButton("BitBtn1")(f);
    });
    ReportMaterialsPutIntoProductSheet("(3-363-359). Влагане на материали в изделия");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(period, "За период от 01.01.2013 до 31.01.2013");
    EXPECT_EQ(product, "P-1 - Тесто 'Добро'");
    EXPECT_EQ(lines, (std::vector<std::string>{"M-1|4.000|20.00|кг", "M-2|3.000|6.00|бр"}));
}

PELVA_BOTH_MODES(ProductMaterials);

} // namespace product_materials_test
} // namespace stock
