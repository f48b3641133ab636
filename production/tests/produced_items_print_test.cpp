// The produced items of a period from 3/333/3381: the product lines of the production reports
// of the kind summed per workshop and product, a workshop chosen or all of them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "production/reports/ProducedItemsPrint.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"
#include "testing/WorkYear.h"

namespace production {
namespace produced_items_print_test {

using Texts = std::vector<std::string>;

// Runs feature 3/333/3381 over seeded production reports and compares the products and quantities
// printed in the preview. SetUp stores report headers with their product lines, Answer queues the
// replies to the period, workshop and last dialogs, and StartFromMenu calls the procedure through
// the feature table. Answer and the page catcher must come before StartFromMenu, because the
// dialogs and the preview open during that call.
class ProducedItemsPrint : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
        RegisterProducedItemsReport();
        Exec("INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('5', 'Цех 5'),"
             " ('7', 'Цех 7')");
        // The short text differs from the full one, so the printed unit shows which of the two
        // columns the report takes.
        Exec("INSERT OR IGNORE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('T9',"
             " 'брой', 'бр.т')");
        auto firm = Server().OpenFirm();
        // Kind 1 reports of March in workshops 5 and 7, one of April; a kind 0 report of March.
        for (const auto& [vid, day, doc, zveno, product, kol] : std::vector<
                 std::tuple<int, std::string, std::string, std::string, std::string, double>>{
                 {1, "2024-03-05", "1", "5", "P-10", 10},
                 {1, "2024-03-05", "1", "5", "P-11", 2},
                 {1, "2024-03-20", "2", "5", "P-10", 5},
                 {1, "2024-03-10", "3", "7", "P-12", 3},
                 {1, "2024-04-02", "4", "5", "P-10", 100},
                 {0, "2024-03-06", "5", "5", "S-1", 7}}) {
            // The header is inserted once per product line, so report 1 with its two products
            // comes twice; OR IGNORE keeps the first header and lets the second line join it.
            firm->Db().Execute("INSERT OR IGNORE INTO DBProd.OtchPro (VID, Data, NDoc, Zveno2ID)"
                               " VALUES (?1, ?2, ?3, ?4)",
                               {vid, day, doc, zveno});
            // A line belongs to its header by kind, date and number together, so these three
            // values must be the same in both inserts.
            firm->Db().Execute("INSERT INTO DBProd.OtPrNds (VID, Data, NDoc, IzdelieID,"
                               " IzdelieText, IzdelieKol, IzdelieMqrkaID) VALUES (?1, ?2, ?3, ?4,"
                               " ?5, ?6, 'T9')",
                               {vid, day, doc, product, "Изделие " + product, kol});
        }
    }
    // Removes what SetUp registered, so the next test starts with its own registration.
    void TearDown() override {
        features::UnregisterFeatureTarget("RunProducedItemsReport");
        reporting::ReportInfoClose();
        FirmModes::TearDown();
    }
    // An empty unit means all workshops. The handlers run after this method has returned, so they
    // hold copies of unit and ok; a reference to either would be dangling by then.
    void Answer(const std::string& unit) {
        const auto ok = driver_.PressButton("BitBtn1");
        // The period covers the whole of March, which leaves out the April report with its 100 of
        // P-10.
        driver_.OnModal("TFormPeriodi", [this, ok](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), "01.03.2024");
            driver_.SetText(*f.FindControl("Fin"), "31.03.2024");
            ok(f);
        });
        driver_.OnModal("TUniBoxForm", [this, unit, ok](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), unit);
            ok(f);
        });
        driver_.OnModal("TFormSprCr", ok);
    }
    void StartFromMenu() {
        const features::FeatureRow* row = features::FeatureTable::Builtin().Find(3, 333, 3381);
        ASSERT_NE(row, nullptr);
        features::FeatureCall call;
        call.Row = row;
        // The argument is the kind of report. Kind 1 leaves out the March report of kind 0 with
        // S-1.
        call.Args = {data::Value(1)};
        const auto* run = features::FindFeatureProcedure(row->Target);
        // The target resolves only after registration in SetUp, and the pointer is dereferenced
        // right below, so a missing procedure has to stop here.
        ASSERT_NE(run, nullptr);
        (*run)(call);
    }
};

TEST_P(ProducedItemsPrint, ThePeriodsProductsSummedPerWorkshop) {
    Answer("");
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    StartFromMenu();
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "TitleUpL"),
              Texts{"(3-333).3381. Произведени изделия"});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "SrokL"), Texts{"Период: 01.03.2024 - 31.03.2024"});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "ZvenoText"), (Texts{"Цех 5", "Цех 7"}));
    // P-10 appears in two reports of workshop 5 but prints once, and a product's row follows its
    // workshop.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "NIzdelie"), (Texts{"P-10", "P-11", "P-12"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "Mrka"), (Texts{"бр.т", "бр.т", "бр.т"}));
    // P-10 sums over the reports of 5 and 20 March, 10 + 5 = 15. With April it would be 115.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "Kol"), (Texts{"15.000", "2.000", "3.000"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "UtvL").size(), 2u);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProducedItemsPrint, AChosenWorkshopOnly) {
    // Workshop 7 has a single March report with P-12, so any other product in the output means
    // that the workshop was not applied.
    Answer("7");
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    StartFromMenu();
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(*pages, "NIzdelie"), Texts{"P-12"});
    // An empty queue shows that choosing a workshop still leads through every dialog that was
    // answered.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(ProducedItemsPrint);

} // namespace produced_items_print_test
} // namespace production
