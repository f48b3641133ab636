// The month's output of the production account by department and product (3/363/335) and the
// direct costs by product (3/363/340): the archive and the daily turnovers added together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "production/ProductionSettings.h"
#include "production/reports/ProducedByUnitPrint.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"
#include "testing/WorkYear.h"
#include "testing/YearMonthAnswers.h"

namespace production {
namespace produced_by_unit_print_test {

using Texts = std::vector<std::string>;

// Runs features 335 and 340 of 3/363 as the menu would, over turnovers seeded for one production
// account, and compares the texts printed in the preview. SetUp writes the turnovers under the
// account read back from the firm's setting, Run queues the dialog answers and calls the procedure
// found by the feature's target name, and the tests read the caught pages. A test that expects a
// preview must install the preview window and the page catcher before Run, because the pages
// appear during that call.
class ProducedByUnitPrint : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
        common::CurrentSession().WorkMonth = 3;
        RegisterProducedByUnitReports();
        testkit::SetFirmSetting(Server(), 6, 30, 311, kProductionAccount, "611");
        // Read back through the production code, so the seeded rows carry the same account text
        // that the reports look up.
        account_ = ReadProductionSetting(kProductionAccount);
        Exec("INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('5', 'Цех 5'),"
             " ('7', 'Цех 7')");
        auto firm = Server().OpenFirm();
        // Output (analytic 1 "99") of March: P-10 of workshop 5 in the archive and the day,
        // P-12 of 7; a row of another analytic and one of April only are left out.
        for (const auto& [table, an1, an2, an3, kt3, dt3] : std::vector<
                 std::tuple<std::string, std::string, std::string, std::string, double, double>>{
                 {"DbSysA.S_AMK_A", "99", "5", "P-10", 10, 0},
                 {"DbSysD.S_AMK_D", "99", "5", "P-10", 4, 0},
                 {"DbSysA.S_AMK_A", "99", "7", "P-12", 3, 0},
                 {"DbSysA.S_AMK_A", "10", "5", "P-11", 50, 0},
                 {"DbSysA.S_AMS_A", "99", "5", "P-10", 0, 120.5},
                 {"DbSysD.S_AMS_D", "99", "7", "P-12", 0, 30}})
            firm->Db().Execute("INSERT INTO " + table +
                                   " (Godina, Smetka, An1, An2, An3, KtM3, DtM3) VALUES (2024, ?1,"
                                   " ?2, ?3, ?4, ?5, ?6)",
                               {account_, an1, an2, an3, kt3, dt3});
        // Months are separate columns of one row, so April needs its own insert into KtM4. The row
        // matches the account, year and analytic 1, and only the choice of the month's column
        // keeps P-13 out of March.
        firm->Db().Execute("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, KtM4)"
                           " VALUES (2024, ?1, '99', '5', 'P-13', 8)",
                           {account_});
    }
    // The targets registered in SetUp are removed again, so one test's registrations do not reach
    // the next, and the report's information window is closed before the base fixture is torn
    // down.
    void TearDown() override {
        features::UnregisterFeatureTarget("RunProducedProductsByUnitReport");
        features::UnregisterFeatureTarget("RunDirectCostsByProductReport");
        reporting::ReportInfoClose();
        FirmModes::TearDown();
    }
    // All answers are queued before the procedure is called, since it opens the dialogs itself and
    // returns only after they are closed. An unknown feature ends this helper with a recorded
    // failure, and the caller's own checks still run.
    void Run(int feature, const char* month) {
        testkit::AnswerYearAndMonth(driver_, "2024", month);
        const auto ok = driver_.PressButton("BitBtn1");
        driver_.OnModal("TUniBoxForm", ok); // every department
        driver_.OnModal("TFormSprCr", ok);
        const features::FeatureRow* row = features::FeatureTable::Builtin().Find(3, 363, feature);
        ASSERT_NE(row, nullptr);
        features::FeatureCall call;
        call.Row = row;
        (*features::FindFeatureProcedure(row->Target))(call);
    }
    std::string account_;
};

TEST_P(ProducedByUnitPrint, QuantitiesOfTheMonthPerDepartmentAndProduct) {
    // With an empty account the seeded rows and the report could agree on nothing meaningful, so
    // the test stops here.
    ASSERT_FALSE(account_.empty());
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    Run(335, "3");
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "MesGodL"), Texts{"Година: 2024   Месец:3"});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "ZvenoText"), (Texts{"Цех 5", "Цех 7"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "IzdID"), (Texts{"P-10", "P-12"}));
    // P-10 adds the archive and the day, 10 + 4 = 14; P-12 has only the 3 in the archive. The 50
    // of P-11 stands under analytic 10 and is left out.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "Suma"), (Texts{"14.000", "3.000"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "SumExpr"), (Texts{"14.000", "3.000"}));
    // Each department has one product, so its total repeats the product's figure, and the grand
    // total is 14 + 3 = 17.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "SumAllExpr"), Texts{"17.000"});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProducedByUnitPrint, DirectCostsInValues) {
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    Run(340, "3");
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(*pages, "TitleL"), Texts{"ВЛОЖЕНИ ПРЕКИ РАЗХОДИ ПО ИЗДЕЛИЯ"});
    // The label is printed once for each of the two departments and names values here.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "SumL"), (Texts{"Стойност", "Стойност"}));
    // One value lies only in the archive and the other only in the daily table, so losing either
    // source drops a product. Values print with two decimals, quantities with three.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "Suma"), (Texts{"120.50", "30.00"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "SumAllExpr"), Texts{"150.50"});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProducedByUnitPrint, AMonthWithoutOutputShowsNoPreview) {
    // The seeded turnovers are in March and April, so May has none. The dialogs are still all
    // asked, as the empty queue of answers shows, and the message takes the place of the preview.
    Run(335, "5");
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(ProducedByUnitPrint);

} // namespace produced_by_unit_print_test
} // namespace production
