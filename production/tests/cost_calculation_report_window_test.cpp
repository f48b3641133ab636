// The cost calculation report (3/338/3850) from its menu row: the production account, year and
// month asked, the first page with the products and four items, pages of six after it padded
// with empty items, the sums per department and for the firm; a month without data says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "production/costs/TCS1RUF.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/WorkYear.h"
#include "testing/YearMonthAnswers.h"

namespace production {
namespace cost_calculation_report_window_test {

// Checks how items are split into pages on plain numbers, then runs the whole report from its menu
// row on a small set of data for account 611. March stores the data, Answer queues the dialogs in
// the order they open, and StartFromMenu looks up and calls the registered procedure. Printed
// pages are caught from the preview and compared by field name. Answers and page catchers must be
// queued before the start, and a pending count of 0 at the end shows that each of them was used.
TEST(CostCalculationPages, FourItemsFirstThenPagesOfSixPadded) {
    struct Case {
        int Items;
        std::vector<std::vector<int>> Pages;
    };
    // A 0 is an empty place. Five items give 1 to 4 and then 5 with five zeros; two items still
    // fill a page of four. Ten items end exactly on a full page, and no empty third page follows.
    const std::vector<Case> cases{
        {2, {{1, 2, 0, 0}}},
        {4, {{1, 2, 3, 4}}},
        {5, {{1, 2, 3, 4}, {5, 0, 0, 0, 0, 0}}},
        {10, {{1, 2, 3, 4}, {5, 6, 7, 8, 9, 10}}},
        {11, {{1, 2, 3, 4}, {5, 6, 7, 8, 9, 10}, {11, 0, 0, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        std::vector<int> items;
        for (int n = 1; n <= c.Items; ++n)
            items.push_back(n);
        EXPECT_EQ(CostCalculationPages(items), c.Pages) << c.Items;
    }
}

// Holds the session, the registered report and the cards that the window tests share.
class CostCalculationReportWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
        common::CurrentSession().WorkMonth = 3;
        // StartFromMenu finds the procedure only after this registration, which TearDown takes
        // back.
        RegisterCostCalculationReport();
        Exec("INSERT OR IGNORE INTO DBProd.SmOsnPro (Smetka, Text1) VALUES ('611', 'Основно')");
        Exec("INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('5', 'Цех 5'),"
             " ('7', 'Цех 7')");
    }
    // The report's registration and its information window go first, while the firm opened by the
    // base fixture is still there.
    void TearDown() override {
        features::UnregisterFeatureTarget("RunCostPriceCalculationReport");
        reporting::ReportInfoClose();
        FirmModes::TearDown();
    }
    // Items 1..count with headings "Ст<n>"; three products in two departments, each item of a
    // product n units and 10 * n in total for item n.
    void March(int count) {
        for (int n = 1; n <= count; ++n)
            Server().OpenFirm()->Db().Execute(
                "INSERT INTO DBProd.SmStatCalc (Smetka, Stat_ID, Text, AntetText) VALUES ('611',"
                " ?1, ?2, ?3)",
                {n, "Статия " + std::to_string(n), "Ст" + std::to_string(n)});
        // Department, product and quantity. The quantities matter only for the quantity sums, 10 +
        // 20 = 30 for department 5 and 5 for department 7.
        for (const auto& [dep, id, kol] : std::vector<std::tuple<std::string, std::string, int>>{
                 {"5", "P-10", 10}, {"5", "P-11", 20}, {"7", "P-12", 5}}) {
            Server().OpenFirm()->Db().Execute(
                "INSERT INTO DBProd.SebestS (Godina, Mesec, Smetka, ZvenoID, IzdelieID,"
                " IzdelieText, IzdelieMqrkaText, Kol) VALUES (2024, 3, '611', ?1, ?2, ?3, 'бр', "
                "?4)",
                {dep, id, "Изделие " + id, kol});
            // The total depends on the item alone, not on the quantity made: item 6 is 60.00 for
            // each of the three products.
            for (int n = 1; n <= count; ++n)
                Server().OpenFirm()->Db().Execute(
                    "INSERT INTO DBProd.SebStCs (Godina, Mesec, Smetka, ZvenoID, StatID, IzdelieID,"
                    " Edenica, Obshto) VALUES (2024, 3, '611', ?1, ?2, ?3, ?4, ?5)",
                    {dep, n, id, n, 10.0 * n});
        }
    }
    // The order is the account, then the year and month, then the TFormSprCr dialog. The last one
    // is shown even for a month without data, so both tests use up all the answers.
    void Answer(const char* month) {
        driver_.OnModal("TUniBoxForm", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), "611");
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        testkit::AnswerYearAndMonth(driver_, "2024", month);
        driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    }
    // Goes the way of a menu choice: the table row is found by its three numbers, and its Target
    // names the procedure. A missing row or registration fails here and not later as a missing
    // preview.
    void StartFromMenu() {
        const features::FeatureRow* row = features::FeatureTable::Builtin().Find(3, 338, 3850);
        ASSERT_NE(row, nullptr);
        features::FeatureCall call;
        call.Row = row;
        call.Args = {data::Value(0)};
        const auto* run = features::FindFeatureProcedure(row->Target);
        ASSERT_NE(run, nullptr);
        (*run)(call);
    }
};

TEST_P(CostCalculationReportWindow, SixItemsPrintOnTwoPagesWithDepartmentSums) {
    March(6);
    Answer("3");
    reporting::InstallPreviewWindow();
    testkit::PreviewPages first, second;
    // The catchers are used in the order queued, so the first gets the page with the products and
    // the second the one after it.
    testkit::CatchPreviewPages(driver_, first);
    testkit::CatchPreviewPages(driver_, second);
    StartFromMenu();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(testkit::PrintedTexts(first, "HeadL"),
              std::vector<std::string>{"(3-338)№3850. Калкулация на себестойността"});
    EXPECT_EQ(testkit::PrintedTexts(first, "SmetkaL"), std::vector<std::string>{"Сметка: 611"});
    EXPECT_EQ(testkit::PrintedTexts(first, "IzdelieID"),
              (std::vector<std::string>{"P-10", "P-11", "P-12"}));
    EXPECT_EQ(testkit::PrintedTexts(first, "ZvenoE"),
              (std::vector<std::string>{"5 - Цех 5", "7 - Цех 7"}));
    // The first page has room for items 1 to 4; 5 and 6 go on to the next.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(testkit::PrintedTexts(first, "Stat" + std::to_string(k) + "L"),
                  std::vector<std::string>{"Ст" + std::to_string(k)});
    // Item 1: 10.00 for each product; department 5 sums two, 7 one, the firm three.
    EXPECT_EQ(testkit::PrintedTexts(first, "S1S"), (std::vector<std::string>{"20.00", "10.00"}));
    EXPECT_EQ(testkit::PrintedTexts(first, "S1SF"), std::vector<std::string>{"30.00"});
    EXPECT_EQ(testkit::PrintedTexts(first, "KolS"), (std::vector<std::string>{"30.000", "5.000"}));

    // The following page has a heading of its own and no product numbers. Its places count from 1
    // again, so Stat1L is item 5 and Stat2L item 6.
    EXPECT_EQ(testkit::PrintedTexts(second, "HeadL"),
              std::vector<std::string>{"(3-330-3510). Калкулация на себестойността"});
    EXPECT_EQ(testkit::PrintedTexts(second, "IzdelieID"), std::vector<std::string>{});
    EXPECT_EQ(testkit::PrintedTexts(second, "Stat1L"), std::vector<std::string>{"Ст5"});
    EXPECT_EQ(testkit::PrintedTexts(second, "Stat2L"), std::vector<std::string>{"Ст6"});
    // Item 6 in the second place: three products at 60.00 make 180.00 for the firm.
    EXPECT_EQ(testkit::PrintedTexts(second, "S2SF"), std::vector<std::string>{"180.00"});
    // Places 3 to 6 are padding. What they print must be blank, and a field that is not printed at
    // all passes as well.
    for (const char* empty : {"Stat3L", "Stat6L", "S3SF", "S6SF"})
        for (const auto& t : testkit::PrintedTexts(second, empty))
            EXPECT_EQ(t, "") << empty;
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(CostCalculationReportWindow, AMonthWithoutDataSaysSoAndShowsNoReport) {
    // The data is for month 3 and the answer asks for month 4.
    March(2);
    Answer("4");
    StartFromMenu();
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за Април 2024 година");
    // No preview catcher was queued, so only the three dialogs of Answer had to be used up.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(CostCalculationReportWindow);

} // namespace cost_calculation_report_window_test
} // namespace production
