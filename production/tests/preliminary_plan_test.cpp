// The preliminary plan's explosion over the stored recipes, level by level, in both modes: the
// quantities down the tree, the stocks and prices of the lists with their shortages, the recipe
// for 0, the cycle, the cancel that keeps the pending semi-products, and the price list refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Graphics.h"
#include "production/plans/PreliminaryPlan.h"
#include "production/plans/TPrPlanProiz.h"
#include "production/plans/TProdPlanNivo_Frm.h"
#include "production/recipes/TRecepForm.h"
#include "testing/FirmModes.h"
#include "testing/StockMovements.h"

namespace production {
namespace preliminary_plan_test {

// Runs the plan's explosion twice over: straight through ExplodePlanProduct with stocks held in
// memory, and through the planning window with stocks and prices posted to the database. Both
// routes use the recipes seeded in SetUp and the same stock and price figures, so they must give
// the same needs, values and shortages. At a level with semi-products a chooser, or the modal
// level editor in the window, fills in recipes and decides whether the explosion goes on. Tests
// that read the database call StockAndPrices first, and modal answers are registered before the
// click that opens the dialog.
class PreliminaryPlan : public testkit::FirmModes {
protected:
    void SetUp() override {
        testkit::FirmModes::SetUp();
        // Rec_Kol is the quantity one recipe makes, so a need is planned quantity / Rec_Kol *
        // Need_KolBrutto. For 12 of T-1 the factor is 12 / 4 = 3, which gives S-1 2 * 3 = 6 and
        // M-1 3 * 3 = 9; S-1 then takes M-2 0.5 * 6 = 3. C-1 and C-2 need each other and form the
        // cycle, and Z-1 makes 0. Changing any of these numbers shifts the expected texts of
        // nearly every test below.
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('T-1', 'Маса', '1'), "
             "('S-1', 'Плот', '1'), ('M-1', 'Дъска', '1'), ('M-2', 'Лепило', '1'), "
             "('C-1', 'Кръг 1', '1'), ('C-2', 'Кръг 2', '1');"
             "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES "
             "('T-1', '1', 4, 'Маса'), ('S-1', '1', 1, 'Плот'), ('Z-1', '1', 0, 'Празна'), "
             "('C-1', '1', 1, 'К1'), ('C-2', '1', 1, 'К2');"
             "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, NeedId, "
             "Need_KolBrutto) VALUES ('T-1', '1', 1, 1, 'S-1', 2), ('T-1', '1', 2, 1, 'M-1', 3), "
             "('S-1', '1', 1, 1, 'M-2', 0.5), ('Z-1', '1', 1, 1, 'M-1', 1), "
             "('C-1', '1', 1, 1, 'C-2', 1), ('C-2', '1', 1, 1, 'C-1', 1)");
    }

    // Builds a chooser that answers every level with recipe 1 and lets the explosion continue. The
    // lambda keeps the raw pointer, so a vector passed in must outlive the chooser; with the
    // default null nothing is recorded.
    static PlanLevelChooser Default(std::vector<int>* levels = nullptr) {
        return [levels](int n, const PlanProduct&, std::vector<WorkPlanRow>& plan) {
            if (levels)
                levels->push_back(n);
            ApplyDefaultRecipe(plan, "1");
            return true;
        };
    }
    // Puts into the database the same figures that stocks_ holds in memory: M-1 4 at 1.5 and M-2 3
    // at 2. The movements are dated 10.03.2024, inside the work period set here and before the
    // plan dates of 14 to 16 March, so moving the plan date within those days leaves the stock
    // unchanged.
    void StockAndPrices() {
        auto& s = common::CurrentSession();
        s.WorkYear = 2024;
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        Exec("UPDATE DBPelva.MS SET MS_Levels = 4 WHERE Ms_id = '302';"
             "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('302', 'M', 1, 2);"
             "INSERT INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Доставни');"
             "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('M-1', '1', 1.5), "
             "('M-2', '1', 2)");
        for (const auto& [code, kol] : {std::pair{"M-1", 4.0}, std::pair{"M-2", 3.0}}) {
            std::string why;
            // A fatal assertion leaves only this helper, not the test that called it; the failure
            // is still recorded, with the reason from why.
            ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"302", "2", code},
                                                   {"401", "", ""}, kol, kol, "10.03.2024", &why))
                << why;
        }
    }
    // The window with one product row typed in, the date, warehouse and price list set.
    auto Window(const std::string& code, const std::string& recipe, const std::string& kol,
                const std::string& prices = "1") {
        // Text goes into the grid column selected just before it, so each SetSelectedIndex must
        // precede its SetText: 0 is the code, 2 the recipe and 4 the quantity. Focus moves out of
        // the grid at the end so that the row is not left in the middle of editing.
        auto f = ui::MakeForm<TPrPlanProiz>();
        f->Show();
        driver_.SetText(f->DataE, "14.03.2024");
        driver_.SetText(f->NZvenoE1, "2");
        driver_.SetText(f->PrList, prices);
        driver_.Focus(f->DBGrid1);
        f->DBGrid1.SetSelectedIndex(0);
        driver_.SetText(f->DBGrid1, code);
        f->DBGrid1.SetSelectedIndex(2);
        driver_.SetText(f->DBGrid1, recipe);
        f->DBGrid1.SetSelectedIndex(4);
        driver_.SetText(f->DBGrid1, kol);
        driver_.Focus(f->DataE);
        return f;
    }
    // The code, name, need, value or stock, stock or shortage, shortage, and the colour.
    static std::string Grid(const ui::DBGrid& g, std::vector<int> cols = {0, 1, 3, 4, 5, 6}) {
        // Only the first column's font is checked, and anything other than clRed reads as black. A
        // grid without rows gives an empty string, which the tests use to check that a list was
        // cleared.
        std::string s;
        for (int r = 0; r < g.RowCount(); ++r) {
            for (int c : cols)
                s += g.CellText(r, c) + "|";
            s += g.CellStyle(r, 0).FontColor == ui::clRed ? "red; " : "black; ";
        }
        return s;
    }
    // The middle map, the stock of semi-products, is empty, so S-1 shows a stock of 0 and its
    // whole need as shortage.
    PlanStocks stocks_{{{"M-1", 4}, {"M-2", 3}}, {}, {{"M-1", 1.5}, {"M-2", 2}}};
};

// Prints need/stock/value/shortage/shortage value for each row. A stock that is not set prints as
// -1.000, which keeps it apart from a real stock of 0.
std::string Rows(const std::vector<PlanListRow>& rows) {
    std::string s;
    for (const auto& r : rows)
        s += r.ID + " " + r.MatName + " " + core::FormatFloat("0.000", r.Kol) + "/" +
             core::FormatFloat("0.000", r.Nal.value_or(-1)) + "/" +
             core::FormatFloat("0.00", r.Stoinost()) + "/" +
             core::FormatFloat("0.000", r.Nedost()) + "/" + core::FormatFloat("0.00", r.StNed()) +
             "; ";
    return s;
}

TEST_P(PreliminaryPlan, TheTreeExplodesLevelByLevelIntoNeedsStocksAndShortages) {
    std::vector<WorkPlanRow> plan;
    std::vector<int> levels;
    const auto out = ExplodePlanProduct({"T-1", "1", 12}, stocks_, Default(&levels), plan);
    EXPECT_TRUE(out.Ok);
    EXPECT_EQ(out.CancelledLevel, 0);
    // The chooser is asked once: S-1 is the only component with a recipe, and level 2 holds just
    // the material M-2, which leaves nothing to choose.
    EXPECT_EQ(levels, std::vector<int>{1});
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].ID + " " + std::to_string(plan[0].SFL), "S-1 2");
    EXPECT_DOUBLE_EQ(plan[0].NKol, 6);
    EXPECT_EQ(plan[0].RPName, "Плот");
    // The components of S-1 are appended after both rows of level 1, so M-2 sits at index 2 with
    // level 2 and S-1 as its parent.
    EXPECT_EQ(plan[2].ID + " " + std::to_string(plan[2].Nivo) + " " + plan[2].ZID, "M-2 2 S-1");
    // Koef is the multiplier of the parent's recipe: 6 of S-1 / Rec_Kol 1 = 6, and 6 * 0.5 gives
    // the need of 3.
    EXPECT_DOUBLE_EQ(plan[2].Koef, 6);
    // M-1 needs 9 with 4 in stock, so 5 are short: 9 * 1.5 = 13.50 and 5 * 1.5 = 7.50. M-2 needs
    // exactly the 3 in stock and has no shortage.
    EXPECT_EQ(Rows(PlanMaterials(plan)), "M-1 Дъска 9.000/4.000/13.50/5.000/7.50; "
                                         "M-2 Лепило 3.000/3.000/6.00/0.000/0.00; ");
    EXPECT_EQ(Rows(PlanSemiProducts(plan)), "S-1 Плот 6.000/0.000/0.00/6.000/0.00; ");

    // The same product planned again adds up.
    ExplodePlanProduct({"T-1", "1", 4}, stocks_, Default(), plan);
    // The plan is not cleared between the calls, so the second product's rows join the first's.
    // Another 4 of T-1 adds 3 of M-1 and 1 of M-2, and the stock is set once against the sum: 12 -
    // 4 = 8 short, not 5 + 3 with the stock used twice.
    EXPECT_EQ(Rows(PlanMaterials(plan)), "M-1 Дъска 12.000/4.000/18.00/8.000/12.00; "
                                         "M-2 Лепило 4.000/3.000/8.00/1.000/2.00; ");
}

TEST_P(PreliminaryPlan, ACancelKeepsThePendingSemiProductsListedWithTheirNeed) {
    std::vector<WorkPlanRow> plan;
    // A chooser that returns false stops the explosion at the level it was asked about; the rows
    // already in the plan stay.
    const auto out = ExplodePlanProduct(
        {"T-1", "1", 12}, stocks_,
        [](int, const PlanProduct&, std::vector<WorkPlanRow>&) { return false; }, plan);
    EXPECT_EQ(out.CancelledLevel, 1);
    // S-1 was never exploded, so it moves to the materials with a note in its name and M-2 does
    // not appear at all. Without that row the need of 6 would be lost from the result.
    EXPECT_EQ(Rows(PlanMaterials(plan)),
              "S-1 Плот (неразгънат полуфабрикат) 6.000/0.000/0.00/6.000/0.00; "
              "M-1 Дъска 9.000/4.000/13.50/5.000/7.50; ");
    EXPECT_TRUE(PlanSemiProducts(plan).empty());
}

TEST_P(PreliminaryPlan, TheEditorsChoicesDropAndSetAside) {
    std::vector<WorkPlanRow> plan;
    // Dropped: S-1 and its components vanish.
    ExplodePlanProduct(
        {"T-1", "1", 12}, stocks_,
        [](int, const PlanProduct&, std::vector<WorkPlanRow>& p) {
            // Only pending rows are dropped. M-1 is a material and not pending, so it keeps its
            // need of 9.
            for (auto& r : p)
                if (r.SFL == kPlanPending)
                    r.SFL = kPlanDropped;
            return true;
        },
        plan);
    EXPECT_EQ(Rows(PlanMaterials(plan)), "M-1 Дъска 9.000/4.000/13.50/5.000/7.50; ");
    // A stock above the need sets it aside unexploded; equal to the need it stays.
    for (const auto& [wip, left] : {std::pair{6.0, 1u}, std::pair{6.5, 0u}}) {
        plan.clear();
        PlanStocks s = stocks_;
        s.Wip["S-1"] = wip;
        ExplodePlanProduct(
            {"T-1", "1", 12}, s,
            [](int n, const PlanProduct&, std::vector<WorkPlanRow>& p) {
                // Exclusion comes before the default recipe, so a row covered by stock is already
                // set aside when the remaining rows get theirs.
                ExcludeStocked(p, n);
                ApplyDefaultRecipe(p, "1");
                return true;
            },
            plan);
        EXPECT_EQ(std::count_if(plan.begin(), plan.end(),
                                [](const WorkPlanRow& r) { return r.ID == "M-2"; }),
                  left)
            << wip;
        // Set aside or exploded, S-1 stays in the semi-products list, unlike a dropped row.
        EXPECT_EQ(PlanSemiProducts(plan).size(), 1u);
    }
}

TEST_P(PreliminaryPlan, ACycleStopsWithItsChainAndARecipeForNothingIsRefused) {
    std::vector<WorkPlanRow> plan;
    auto out = ExplodePlanProduct({"C-1", "1", 1}, stocks_, Default(), plan);
    EXPECT_FALSE(out.Ok);
    // The default chooser would go on supplying recipes for C-1 and C-2 without end, so the
    // explosion has to stop itself. The message gives the chain from the first product to its
    // repetition.
    EXPECT_EQ(out.Failure, "Цикъл в рецептите: C-1 → C-2 → C-1");

    // Cleared so that the empty plan checked below is the result of the refused call and not of
    // the cycle.
    plan.clear();
    out = ExplodePlanProduct({"Z-1", "1", 5}, stocks_, Default(), plan);
    // Needs are divided by the recipe's quantity, so a recipe for 0 has no usable factor: 5 / 0.
    EXPECT_EQ(out.Failure, "Рецепта Z-1/1 има количество 0!");
    EXPECT_TRUE(plan.empty());
}

TEST_P(PreliminaryPlan, StocksAndPricesAreReadAndAPriceListNotStoredIsRefused) {
    StockAndPrices();
    std::string why;
    const auto day = core::EncodeDate(2024, 3, 14);
    auto got = ReadPlanStocks(day, "2", "", "1", why);
    ASSERT_TRUE(got) << why;
    // Indexing a missing key would yield 0, so a material that was not read fails here as a wrong
    // number.
    EXPECT_DOUBLE_EQ(got->Materials["M-1"], 4);
    EXPECT_DOUBLE_EQ(got->Prices["M-1"], 1.5);
    // The price list is matched as a whole code: text that merely begins with the stored 1 is not
    // found, and why receives the message for the user.
    EXPECT_FALSE(ReadPlanStocks(day, "2", "", "1 OR 1=1", why));
    EXPECT_EQ(why, "Липсва такъв вид цена!");
}

TEST_P(PreliminaryPlan, TheWindowListsNeedsShortagesAndTotalsAndCalculatesAgainAlike) {
    StockAndPrices();
    auto f = Window("T-1", "1", "12");
    // With the default recipe switched on and filled in, the level editor is not needed, so no
    // answer for it is registered in this test.
    driver_.Click(f->ActivDefRec);
    driver_.SetText(f->DefRec, "1");
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "MatName") + "/" + f->DBGrid1.FieldTextAt(0, "RecName"),
              "Маса/Маса");
    const std::string materials = "M-1|Дъска|9.000|13.50|4.000|5.000|red; "
                                  "M-2|Лепило|3.000|6.00|3.000|0.000|black; ";
    EXPECT_EQ(Grid(f->DBGrid2), materials);
    EXPECT_EQ(Grid(f->DBGrid3, {0, 1, 3, 4, 5}), "S-1|Плот|6.000|0.000|6.000|red; ");
    // The planned quantity, then the sums over the materials: 13.50 + 6.00 = 19.50 in value and
    // 7.50 + 0.00 = 7.50 in shortages.
    EXPECT_EQ(f->KolL.Caption() + " " + f->StL.Caption() + " " + f->StNedL.Caption(),
              "12.000 19.50 7.50");
    EXPECT_FALSE(f->IzdBtn.Enabled());

    // The semi-product's recipes open from its list, on the semi-product.
    EXPECT_EQ(&driver_.ContextMenu(f->DBGrid3), &f->PFMenu);
    // LoadRecipeClick returns a reference to the form it opened; the owner here destroys it when
    // the test ends.
    const ui::Owned<TRecepForm> recipes(&f->LoadRecipeClick());
    EXPECT_EQ(recipes->NMatE.Text() + " " + recipes->NMatL.Caption(), "S-1 Плот");
    EXPECT_EQ(recipes->ActiveControl(), &recipes->NRecE);
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    // Changing the date invalidates the result: the lists and totals empty and the button becomes
    // active again, so figures for the old date cannot stay beside the new one.
    driver_.SetText(f->DataE, "15.03.2024");
    EXPECT_TRUE(f->IzdBtn.Enabled());
    EXPECT_EQ(Grid(f->DBGrid2), "");
    EXPECT_EQ(f->KolL.Caption(), "");
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(Grid(f->DBGrid2), materials);
}

TEST_P(PreliminaryPlan, TheLevelEditorChoosesTheRecipeOrCancelsKeepingThePending) {
    StockAndPrices();
    auto f = Window("T-1", "1", "12");
    // A blank recipe keeps the editor open; the default recipe lets it go on.
    driver_.OnModal("ProdPlanNivo_Frm", [this](ui::Form& form) {
        auto& e = static_cast<TProdPlanNivo_Frm&>(form);
        EXPECT_EQ(e.Pan.Caption(), "Полуфабрикати на 1-во ниво");
        EXPECT_EQ(e.RCap.Caption(), "(За 12 1  T-1 - Маса)");
        EXPECT_EQ(e.Grd.CellText(0, 0) + " " + e.Grd.CellText(0, 5), "S-1 6.000");
        driver_.Click(e.NextBtn);
        EXPECT_EQ(driver_.LastMessage(),
                  "За да продължите е необходимо да попълните полето \"рецепта\"!!!");
        driver_.SetText(e.DefRec, "1");
        driver_.Click(e.NextBtn);
    });
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(Grid(f->DBGrid2), "M-1|Дъска|9.000|13.50|4.000|5.000|red; "
                                "M-2|Лепило|3.000|6.00|3.000|0.000|black; ");

    // A new date is needed first, because the button stays disabled after a finished calculation.
    driver_.SetText(f->DataE, "15.03.2024");
    driver_.OnModal("ProdPlanNivo_Frm", driver_.PressButton("OtkazBtn"));
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(driver_.LastMessage(), "Разгъването е прекъснато на ниво 1.");
    EXPECT_EQ(Grid(f->DBGrid2), "S-1|Плот (неразгънат полуфабрикат)|6.000|0.00|0.000|6.000|red; "
                                "M-1|Дъска|9.000|13.50|4.000|5.000|red; ");
    EXPECT_EQ(Grid(f->DBGrid3), "");

    // The row unchecked in the editor leaves the plan with its components.
    driver_.SetText(f->DataE, "16.03.2024");
    driver_.OnModal("ProdPlanNivo_Frm", [this](ui::Form& form) {
        auto& e = static_cast<TProdPlanNivo_Frm&>(form);
        driver_.Focus(e.Grd);
        // Column 2 holds the row's check mark, edited as the text true or false.
        e.Grd.SetSelectedIndex(2);
        driver_.SetText(e.Grd, "false");
        driver_.Click(e.NextBtn);
    });
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(Grid(f->DBGrid2), "M-1|Дъска|9.000|13.50|4.000|5.000|red; ");
    EXPECT_EQ(Grid(f->DBGrid3), "");
}

TEST_P(PreliminaryPlan, TheWindowRefusesWhatCannotBeCalculated) {
    struct Case {
        const char* Code;
        const char* Recipe;
        const char* Kol;
        const char* Prices;
        const char* Message;
    };
    // Each case must reach its own message. An empty price list does not stop the calculation, the
    // default recipe does not fill a blank recipe on the product row itself, and a row with
    // quantity 0 counts as no product.
    for (const Case& c : {Case{"C-1", "1", "1", "", "Цикъл в рецептите: C-1 → C-2 → C-1"},
                          Case{"T-1", "1", "12", "1 OR 1=1", "Липсва такъв вид цена!"},
                          Case{"T-1", "", "12", "",
                               "Моля попълнете всички рецепти преди да "
                               "продължите!"},
                          Case{"T-1", "1", "0", "", "Липсват изделия за планиране?"}}) {
        auto f = Window(c.Code, c.Recipe, c.Kol, c.Prices);
        driver_.Click(f->ActivDefRec);
        driver_.SetText(f->DefRec, "1");
        driver_.Click(f->IzdBtn);
        EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Code << " " << c.Prices;
        EXPECT_EQ(Grid(f->DBGrid2), "") << c.Code;
        EXPECT_TRUE(f->IzdBtn.Enabled());
    }
    // A recipe the product does not have is cleared when the row is posted.
    auto f = Window("T-1", "9", "1");
    driver_.Click(f->IzdBtn);
    const auto& shown = driver_.Messages();
    // The size is checked first because the next line indexes the last message but one.
    ASSERT_GE(shown.size(), 2u);
    // The first message comes from posting the row, the second from the click, which then finds
    // the recipe blank.
    EXPECT_EQ(shown[shown.size() - 2].Text, "Несъществуващ номер рецепта");
    EXPECT_EQ(driver_.LastMessage(), "Моля попълнете всички рецепти преди да продължите!");
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "Cust"), "");
}

TEST_P(PreliminaryPlan, TheProductLineOpensThePlanWithItsRowCalculated) {
    StockAndPrices();
    driver_.OnModal("ProdPlanNivo_Frm", [this](ui::Form& form) {
        auto& e = static_cast<TProdPlanNivo_Frm&>(form);
        driver_.SetText(e.DefRec, "1");
        driver_.Click(e.NextBtn);
    });
    // A batch of the product plans the product itself.
    std::unique_ptr<TPrPlanProiz, ui::ComponentDeleter> f(
        &OpenPreliminaryPlanFor("T-1.240314", "1", 12));
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "ID") + " " + f->DBGrid1.FieldTextAt(0, "RecName"),
              "T-1 Маса");
    EXPECT_EQ(f->KolL.Caption(), "12.000");
    EXPECT_FALSE(f->IzdBtn.Enabled());
}

// TEST_P bodies run only once they are instantiated, so this line is what makes the tests above
// execute.
PELVA_BOTH_MODES(PreliminaryPlan);

} // namespace preliminary_plan_test
} // namespace production
