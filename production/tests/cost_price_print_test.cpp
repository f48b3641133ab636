// The month's cost calculation printed from 3/333/3510: the cost lines by department, product
// and item, then the totals per department and item, each in its own preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "production/costs/CostPricePrint.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"
#include "testing/WorkYear.h"

namespace production {
namespace cost_price_print_test {

// Prints the stored cost calculation of the session's work month and checks the two previews it
// opens, one after the other. March writes products and their cost lines straight into the tables,
// with amounts simple enough to add by hand, and StartFromMenu calls the procedure registered for
// the menu row. The run asks no questions: the work year and month in the session choose the data,
// so they have to be set before the start.
class CostPricePrint : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
        common::CurrentSession().WorkMonth = 3;
        RegisterCostPricePrint();
        Exec("INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('5', 'Цех 5'),"
             " ('7', 'Цех 7')");
        // Only items 71 and 72 get a card. March also uses 79, which tests a cost line whose
        // heading cannot be found.
        Exec("INSERT INTO DBKart.StatCalc (ID, Text, AntetText) VALUES (71, 'Материали',"
             " 'Основни материали'), (72, 'Труд', 'Работна заплата')");
    }
    // The target is unregistered before the base fixture closes, so no later test finds it.
    void TearDown() override {
        features::UnregisterFeatureTarget("PreviewCostPriceCalculation");
        FirmModes::TearDown();
    }
    // Department 5 makes P-10 (10 units) and P-11 (20), department 7 P-12 (5); every product
    // has items 71 and 72, P-12 also item 79, which has no card.
    void March() {
        // The opened firm is kept in a variable because db refers into it for all the inserts.
        auto firm = Server().OpenFirm();
        auto& db = firm->Db();
        for (const auto& [dep, id, kol] : std::vector<std::tuple<std::string, std::string, int>>{
                 {"5", "P-10", 10}, {"5", "P-11", 20}, {"7", "P-12", 5}}) {
            db.Execute("INSERT INTO DBProd.Sebest (Godina, Mesec, ZvenoID, IzdelieID, IzdelieText,"
                       " IzdelieMqrkaText, Kol) VALUES (2024, 3, ?1, ?2, ?3, 'бр', ?4)",
                       {dep, id, "Изделие " + id, kol});
            std::vector<int> items{71, 72};
            if (id == "P-12")
                items.push_back(79);
            // The unit cost is the item number less 70, and the total is that times the quantity.
            // Item 72 of P-11 gives 2 and 2 * 20 = 40; item 79 of P-12 gives 9 and 9 * 5 = 45.
            for (const int n : items)
                db.Execute("INSERT INTO DBProd.SebStC (Godina, Mesec, ZvenoID, StatID, IzdelieID,"
                           " Argument, Edenica, Obshto) VALUES (2024, 3, ?1, ?2, ?3, ?4, ?5, ?6)",
                           {dep, n, id, 1.0 * kol, n - 70.0, (n - 70.0) * kol});
        }
    }
    // Looks up the row by its menu numbers and then the procedure by the row's Target, so both the
    // table and the registration are tested.
    void StartFromMenu() {
        const features::FeatureRow* row = features::FeatureTable::Builtin().Find(3, 333, 3510);
        ASSERT_NE(row, nullptr);
        features::FeatureCall call;
        call.Row = row;
        const auto* run = features::FindFeatureProcedure(row->Target);
        ASSERT_NE(run, nullptr);
        (*run)(call);
    }
};

TEST_P(CostPricePrint, LinesByProductThenTotalsByDepartmentAndItem) {
    March();
    reporting::InstallPreviewWindow();
    testkit::PreviewPages lines, totals;
    // The cost lines are shown first and the totals second; the catchers must be queued in that
    // order.
    testkit::CatchPreviewPages(driver_, lines);
    testkit::CatchPreviewPages(driver_, totals);
    StartFromMenu();
    ASSERT_TRUE(lines);
    ASSERT_TRUE(totals);
    // An empty list means that no printed fields cover one another.
    EXPECT_EQ(testkit::LayoutOverlaps(*lines), std::vector<std::string>{});
    EXPECT_EQ(testkit::LayoutOverlaps(*totals), std::vector<std::string>{});
    using Texts = std::vector<std::string>;
    EXPECT_EQ(testkit::PrintedTexts(*lines, "HeadL"),
              Texts{"(3-330-3510). Калкулация на себестойността"});
    EXPECT_EQ(testkit::PrintedTexts(*lines, "GodL"), Texts{"2024"});
    EXPECT_EQ(testkit::PrintedTexts(*lines, "MesL"), Texts{"3"});
    // A department is printed once for its products, so two names stand over three products.
    EXPECT_EQ(testkit::PrintedTexts(*lines, "ZvenoText"), (Texts{"Цех 5", "Цех 7"}));
    EXPECT_EQ(testkit::PrintedTexts(*lines, "IzdelieID"), (Texts{"P-10", "P-11", "P-12"}));
    EXPECT_EQ(testkit::PrintedTexts(*lines, "Kol"), (Texts{"10.000", "20.000", "5.000"}));
    // An item without its card prints with an empty heading.
    EXPECT_EQ(testkit::PrintedTexts(*lines, "AntetText"),
              (Texts{"Основни материали", "Работна заплата", "Основни материали", "Работна заплата",
                     "Основни материали", "Работна заплата", ""}));
    // In product order: 10 and 20 for P-10, 20 and 40 for P-11, then 5, 10 and 45 for P-12.
    EXPECT_EQ(testkit::PrintedTexts(*lines, "Obshto"),
              (Texts{"10.000", "20.000", "20.000", "40.000", "5.000", "10.000", "45.000"}));

    EXPECT_EQ(testkit::PrintedTexts(*totals, "SubTitleL"),
              Texts{"(по статии на калкулация - общо)"});
    // The totals add the products of a department together, so no product number is printed.
    EXPECT_EQ(testkit::PrintedTexts(*totals, "IzdelieID"), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(*totals, "StatID"), (Texts{"71", "72", "71", "72", "79"}));
    // Department 5 adds its two products: 10 + 20 = 30 for item 71 and 20 + 40 = 60 for item 72.
    // Department 7 has one product, so its amounts are those of P-12.
    EXPECT_EQ(testkit::PrintedTexts(*totals, "Obshto"),
              (Texts{"30.000", "60.000", "5.000", "10.000", "45.000"}));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(CostPricePrint, AMonthWithoutCalculationShowsNoPreview) {
    March();
    // The month is changed after the data is written, so March is stored but the run looks at
    // month 4.
    common::CurrentSession().WorkMonth = 4;
    StartFromMenu();
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    // No catcher is queued here: the message is all that the run shows.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(CostPricePrint);

} // namespace cost_price_print_test
} // namespace production
