// The production reports of a period from 3/333/3371: per report its warehouses and workshop,
// per product line its recipe and the recipe's needs scaled to the produced quantity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/core/DateTime.h"
#include "production/reports/ProductionReportPrint.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"
#include "testing/WorkYear.h"

namespace production {
namespace production_report_print_test {

using Texts = std::vector<std::string>;

class ProductionReportPrint : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
        RegisterProductionReportPrint();
        Exec("INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('5', 'Цех 5')");
        Exec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('S91', 'Склад М'),"
             " ('S92', 'Склад Г')");
        Exec("INSERT OR IGNORE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('T9',"
             " 'брой', 'бр.т')");
        Exec("INSERT INTO DBProd.Needs (Id, Text_text) VALUES (91, 'Основни'), (92, "
             "'Спомагателни')");
        // PX-1 by recipe 1 is written for 10 units: 4 of MX-1 and 1 of MX-2.
        Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text, Rec_MqrkaID)"
             " VALUES ('PX-1', '1', 10, 'Основна', 'T9')");
        Exec("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, NeedId,"
             " Need_KolBrutto, Need_MqrkaId, Need_Text) VALUES ('PX-1', '1', 1, 92, 'MX-2', 1,"
             " 'T9', 'Лепило'), ('PX-1', '1', 2, 91, 'MX-1', 4, 'T9', 'Плоскост')");
        Exec("INSERT INTO DBProd.OtchPro (VID, Data, NDoc, Zveno1ID, Zveno2ID, Zveno3ID) VALUES"
             " (1, '2024-03-05', '12', 'S91', '5', 'S92'), (1, '2024-03-09', '13', 'S91', '5',"
             " 'S92'), (0, '2024-03-06', '14', 'S91', '5', 'S92')");
        // Report 12: 25 of PX-1 and 3 of PX-2, which has no recipe; 13 and the semi-products'
        // 14 other lines.
        Exec("INSERT INTO DBProd.OtPrNds (VID, Data, NDoc, IzdelieID, IzdelieText, ReceptaID,"
             " IzdelieKol, IzdelieMqrkaID) VALUES (1, '2024-03-05', '12', 'PX-1', 'Маса', '1', 25,"
             " 'T9'), (1, '2024-03-05', '12', 'PX-2', 'Стол', '1', 3, 'T9'), (1, '2024-03-09',"
             " '13', 'PX-1', 'Маса', '1', 10, 'T9'), (0, '2024-03-06', '14', 'PX-1', 'Маса', '1',"
             " 1, 'T9')");
    }
    void TearDown() override {
        features::UnregisterFeatureTarget("RunProductionReportProducts");
        features::UnregisterFeatureTarget("RunProductionReportSemiProducts");
        reporting::ReportInfoClose();
        FirmModes::TearDown();
    }
};

TEST_P(ProductionReportPrint, NeedsScaledByTheRecipesQuantityFromTheMenu) {
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFormPeriodi", [this, ok](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2024");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2024");
        ok(f);
    });
    driver_.OnModal("TNDostForm", ok); // no number: every report
    driver_.OnModal("TFormSprCr", ok);
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    const features::FeatureRow* row = features::FeatureTable::Builtin().Find(3, 333, 3371);
    ASSERT_NE(row, nullptr);
    features::FeatureCall call;
    call.Row = row;
    (*features::FindFeatureProcedure(row->Target))(call);
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "TitleL"), Texts{"Отчет за производство - Изделия"});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "NDoc"), (Texts{"12", "13"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "DataText"), (Texts{"05.03.2024", "09.03.2024"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "Zveno1Text"), (Texts{"Склад М", "Склад М"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "IzdelieID"), (Texts{"PX-1", "PX-2", "PX-1"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "GroupText"),
              (Texts{"Основни", "Спомагателни", "", "Основни", "Спомагателни"}));
    // 25 of a recipe for 10: 2.5 times each gross need; PX-2 without recipe uses nothing.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "NeedID"), (Texts{"MX-1", "MX-2", "", "MX-1", "MX-2"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "KolVlozheno"),
              (Texts{"10.000", "2.500", "", "4.000", "1.000"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "UtvL").size(), 2u);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProductionReportPrint, ANumberOrTheOtherKindOnly) {
    struct Case {
        int Kind;
        std::string Number;
        Texts Docs;
    };
    for (const Case& c : {Case{1, "13", {"13"}}, Case{0, "", {"14"}}}) {
        reporting::InstallPreviewWindow();
        testkit::PreviewPages pages;
        testkit::CatchPreviewPages(driver_, pages);
        PreviewProductionReports(c.Kind, core::EncodeDate(2024, 3, 1),
                                 core::EncodeDate(2024, 3, 31), c.Number);
        ASSERT_TRUE(pages) << c.Kind;
        EXPECT_EQ(testkit::PrintedTexts(*pages, "NDoc"), c.Docs) << c.Kind;
    }
    PreviewProductionReports(1, core::EncodeDate(2024, 4, 1), core::EncodeDate(2024, 4, 30), "");
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(ProductionReportPrint);

} // namespace production_report_print_test
} // namespace production
