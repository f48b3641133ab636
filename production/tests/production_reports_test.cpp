// The production reports of the contracts, the limit card and the recipes from their menu rows
// in both modes: the contract months by period with a month or the whole year; the limit card
// summing the needs of the month's orders of a unit by resource, "***" for a resource its
// catalogue does not know and a recipe of base quantity 0 taken once and marked; the recipes of
// every product whose code holds a part; an empty report with no preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/core/DateTime.h"
#include "production/contracts/ProductionContractReports.h"
#include "production/reports/LimitCardReport.h"
#include "production/reports/PlanReport.h"
#include "production/reports/RecipesReport.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"
#include "testing/ProductionOrders.h"
#include "testing/WorkYear.h"
#include "testing/YearMonthAnswers.h"

namespace production {
namespace production_reports_test {

using Texts = std::vector<std::string>;

// Each test queues the answers to the dialogs in the order the report opens them, then starts the
// report through its menu row. The answers must be queued first, because the report opens its
// dialogs while Start is still running. Run adds a catcher for the preview, and the tests compare
// the texts printed in the named controls of the caught pages. The seeded catalogue, recipes and
// contract are shared by all the tests, while the orders are stored by the tests that need them.
class ProductionReports : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
        // Sets the three decimals that the expected quantity texts rely on: 950 is printed as
        // "950.000".
        common::CurrentSession().QuantityMask = "0.000";
        RegisterContractReports();
        RegisterLimitCardReport();
        RegisterRecipesReport();
        RegisterPlanReports();
        // The rows are chosen so that a wrong filter changes a total. P-11 has needs 1, 2 and 4,
        // with a gap at 3, and its need X-9 has no row in Mat. S-1040 has base quantity 0. The
        // 2024 months 100, 150 and 950 add up to the contract's 1200, month 0 being the whole-year
        // row, and the 7 of 2025 must stay out. Mrka uses OR IGNORE, so a unit '1' that is already
        // there does not fail the insert.
        Exec("INSERT OR IGNORE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', "
             "'килограм', 'кг');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('40', 'Клиент 40');"
             "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('5', 'Цех 5'), ('7', 'Цех 7');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('P-10', 'Маса', '1'), "
             "('P-11', 'Стол', '1'), ('S-1040', 'Плот', '1'), ('M-1', 'Дъска', '1');"
             "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text, Rec_MqrkaID) "
             "VALUES ('P-10', '2', 5, 'Основна', '1'), ('P-11', '1', 10, 'Стол', '1'), "
             "('S-1040', '1', 0, 'Плот', '');"
             "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto, "
             "Need_MqrkaId, Need_Text) VALUES ('P-10', '2', 1, 'M-1', 12.5, '1', 'Дъска'), "
             "('P-11', '1', 1, 'M-1', 1, '1', 'Дъска'), ('P-11', '1', 2, 'X-9', 2, '1', ''), "
             "('P-11', '1', 4, 'M-1', 100, '1', ''), ('S-1040', '1', 1, 'M-1', 3, '1', '');"
             "INSERT INTO DBProd.DogovInf (KlientID, DogovorID, Text, Data) VALUES ('40', 'K-5', "
             "'Годишен', '2024-01-05');"
             "INSERT INTO DBProd.Dogovori (KlientID, DogovorID, IzdelieID, KolDog) VALUES ('40', "
             "'K-5', 'P-10', 1200);"
             "INSERT INTO DBProd.DogMes (KlientID, DogovorID, IzdelieID, Godina, Mesec, KolDog) "
             "VALUES ('40', 'K-5', 'P-10', 2024, 1, 100), ('40', 'K-5', 'P-10', 2024, 2, 150), "
             "('40', 'K-5', 'P-10', 2024, 0, 950), ('40', 'K-5', 'P-10', 2025, 2, 7);");
    }
    void TearDown() override {
        // These are the target names that the feature rows look up. They are removed by name so
        // that no registration made in SetUp is carried into the next test; a report newly
        // registered in SetUp needs its names added here.
        for (const char* t :
             {"RunClientContractsReport", "RunClientContractsByProductReport",
              "RunClientContractsByPeriodReport", "RunLimitCardReport", "RunRecipesReport",
              "RunProductionPlansReport", "RunProductionOrdersReport"})
            features::UnregisterFeatureTarget(t);
        // The report window is closed before the base class takes down what it set up.
        reporting::ReportInfoClose();
        FirmModes::TearDown();
    }
    // Queues one answer for one code dialog, so a report asking for three codes needs three calls
    // in the order it asks. The code is captured by value because the handler runs later, when the
    // argument may be gone.
    void Code(const std::string& code) {
        driver_.OnModal("TUniBoxForm", [this, code](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), code);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // The year dialog and the month typed as a number (0 every month).
    void Period(const std::string& year, const std::string& month) {
        // The year is queued before the month because the report asks for them in that order.
        testkit::AnswerYear(driver_, year);
        driver_.OnModal("TFormNomProt", [this, month](ui::Form& f) {
            driver_.SetText(*f.FindControl("NomT"), month);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // Answers the last dialog before a report is built, so it is queued after the codes in every
    // test.
    void Confirm() { driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1")); }
    // Follows the same path as the menu: the row is found by its three numbers, its Target names
    // the registered procedure, and the row travels in the call. A failed ASSERT here leaves only
    // Start and not the test, so callers check the pages or the message afterwards.
    void Start(int menu2, int feature) {
        const features::FeatureRow* row = features::FeatureTable::Builtin().Find(3, menu2, feature);
        ASSERT_NE(row, nullptr);
        features::FeatureCall call;
        call.Row = row;
        const auto* run = features::FindFeatureProcedure(row->Target);
        ASSERT_NE(run, nullptr);
        (*run)(call);
    }
    // Returns empty pages when no preview was opened, which is why the tests assert on the result
    // before dereferencing it. The catcher is set before Start, since the preview opens during
    // that call.
    testkit::PreviewPages Run(int menu2, int feature) {
        reporting::InstallPreviewWindow();
        testkit::PreviewPages pages;
        testkit::CatchPreviewPages(driver_, pages);
        Start(menu2, feature);
        return pages;
    }
};

TEST_P(ProductionReports, ContractMonthsOfAYearOrOfOneMonth) {
    Period("2024", "0");
    Code("");
    Code("");
    Code("");
    Confirm();
    auto pages = Run(333, 3364);
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "TitleUpL"),
              Texts{"(3-333-3364). Договори с клиенти - по периоди"});
    // The month rows were inserted as 1, 2, 0 but print as 0, 1, 2, so the report orders them by
    // month and the whole-year row comes first.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "MText"), (Texts{"Цяла година", "Януари", "Февруари"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "KolDog"), (Texts{"950.000", "100.000", "150.000"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "KlientCap").front(), "40 - Клиент 40");
    // Zero pending answers means that every queued dialog was really opened by the report. It also
    // keeps a leftover answer from being taken by the second run below.
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    // The same report is now narrowed to one month, customer, contract and product, and is started
    // from the second menu that offers it, 338.
    Period("2024", "2");
    Code("40");
    Code("K-5");
    Code("P-10");
    Confirm();
    pages = Run(338, 3364);
    ASSERT_TRUE(pages);
    // Asking for month 2 gives only the 150 of February 2024: the whole-year 950 is not added, and
    // the 7 of February 2025 is left out by the year.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "KolDog"), Texts{"150.000"});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "DogData"), Texts{"05.01.2024"});
}

TEST_P(ProductionReports, TheOtherContractReportsAndAnEmptyOne) {
    Code("40");
    Code("");
    Confirm();
    auto pages = Run(333, 3361);
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(*pages, "DogovorCap"), Texts{"K-5 - Годишен"});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "KolDog"), Texts{"1200.000"});
    // This report is asked for by product, so a single code comes before the confirmation.
    Code("P-10");
    Confirm();
    pages = Run(333, 3362);
    ASSERT_TRUE(pages);
    // The contract report prints the full name of the unit, while the limit card prints its short
    // form "кг".
    EXPECT_EQ(testkit::PrintedTexts(*pages, "MrkaText"), Texts{"килограм"});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "KlientCap"), Texts{"40 - Клиент 40"});
    // A customer without contracts: the message and no preview.
    Code("41' OR '1'='1");
    Code("");
    Confirm();
    // Start is called instead of Run because no preview is expected, so no catcher is set that
    // would have nothing to catch.
    Start(333, 3361);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProductionReports, TheLimitCardSumsTheOrdersNeedsByResource) {
    // An order line gives product, recipe and quantity, and the last argument is the unit the
    // order is for. Orders 1 and 2 share unit 5 and March 2024, so both go into the first card.
    testkit::StoreProductionOrder(Server(), "1", core::EncodeDate(2024, 3, 4), {{"P-10", "2", 20}},
                                  "5");
    testkit::StoreProductionOrder(Server(), "2", core::EncodeDate(2024, 3, 9), {{"P-11", "1", 10}},
                                  "5");
    // Another unit and another month are left out.
    testkit::StoreProductionOrder(Server(), "3", core::EncodeDate(2024, 3, 9),
                                  {{"P-10", "2", 5}, {"S-1040", "1", 2}}, "7");
    // The first of April is the day right after the period. Counted by mistake, it would add 5 / 5
    // × 12.5 and turn 51.000 into 63.500.
    testkit::StoreProductionOrder(Server(), "4", core::EncodeDate(2024, 4, 1), {{"P-10", "2", 5}},
                                  "5");
    testkit::AnswerYearAndMonth(driver_, "2024", "3");
    Code("5");
    Confirm();
    auto pages = Run(333, 3351);
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "TitleL"), Texts{"Л И М И Т Н А   К А Р Т А"});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "SubL1"),
              Texts{"Година: 2024   Месец: 3   За звено: 5 - Цех 5"});
    // M-1 is needed by both P-10 and P-11 but takes a single row, because the card groups by
    // resource and not by product.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "No"), (Texts{"M-1", "X-9"}));
    // 20 / 5 × 12.5 + 10 / 10 × 1; the fourth line of P-11 follows a number missing, unread.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "Kol"), (Texts{"51.000", "2.000"}));
    // The name is looked up in the catalogue by the resource code. X-9 still keeps its quantity
    // and unit, since these come from the recipe's need and not from the catalogue.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "Text"), (Texts{"Дъска", "***"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "Mqrka"), (Texts{"кг", "кг"}));

    // A recipe for a base quantity of 0 scales by the quantity alone and is marked.
    testkit::AnswerYearAndMonth(driver_, "2024", "3");
    Code("7");
    Confirm();
    pages = Run(338, 3351);
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(*pages, "Kol"), Texts{"18.500"}); // 5 / 5 × 12.5 + 2 × 3
    // The sum mixes 12.5 from a normal recipe with 6 from the recipe of base quantity 0. One such
    // part is enough to mark the whole row of the resource.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "Text"), Texts{"Дъска (рецепта с количество 0)"});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProductionReports, RecipesByPartOfTheCode) {
    driver_.OnModal("TWidDnevnikForm", [this](ui::Form& f) {
        // The choice is made before the next dialog asks for the part of the code, so this handler
        // is queued first.
        driver_.Select(*f.FindControlAs<ui::RadioGroup>("RedRG"), 1);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TFormNomProt", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("NomT"), "10");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    Confirm();
    auto pages = Run(333, 3331);
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "TitleUpL"), Texts{"(3-333-3331). Рецепти"});
    // The part "10" ends P-10 and stands inside S-1040, so it is matched anywhere in the code.
    // P-11 does not hold it and is left out.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "ProductCap"), (Texts{"P-10 - Маса", "S-1040 - Плот"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "NoUnit"),
              (Texts{"", "ЛИПСВА МЯРНА ЕДИНИЦА ЗА  РЕЦЕПТАТА"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "RecQtyCap"), (Texts{"5.000  кг", "0.000  "}));
    // The needs are printed as the recipe stores them, for its base quantity: 12.5 is for 5 pieces
    // of P-10 and is not divided.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "Need_KolBrutto"), (Texts{"12.500", "3.000"}));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProductionReports, TheMonthsOrdersWithTheirRecipesNeeds) {
    testkit::StoreProductionOrder(Server(), "1", core::EncodeDate(2024, 3, 4), {{"P-10", "2", 20}},
                                  "5");
    testkit::StoreProductionOrder(Server(), "2", core::EncodeDate(2024, 3, 9), {{"S-1040", "1", 2}},
                                  "5");
    // This order is in April. If the month were ignored, it would print a third row with 5 / 5 ×
    // 12.5 = 12.500.
    testkit::StoreProductionOrder(Server(), "3", core::EncodeDate(2024, 4, 9), {{"P-10", "2", 5}},
                                  "5");
    testkit::AnswerYearAndMonth(driver_, "2024", "3");
    Code("");
    Code("");
    Confirm();
    std::string caption;
    // The steps of Run are repeated here because the test also needs the caption of the preview,
    // which Run does not return.
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages, &caption);
    Start(333, 3342);
    ASSERT_TRUE(pages);
    EXPECT_EQ(caption, "Заповеди за производство");
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "TitleUpL"),
              Texts{"(3-333-3342). Очаквано за производство"});
    EXPECT_EQ(testkit::PrintedTexts(*pages, "ProductCap"), (Texts{"P-10 - Маса", "S-1040 - Плот"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "DataCap"), (Texts{"4.3.2024", "9.3.2024"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "RecipeCap"),
              (Texts{"2 - Основна", "1 - Плот (рецепта с количество 0)"}));
    // 20 / 5 × 12.5; a recipe for 0 scaled by the quantity alone.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "Kol"), (Texts{"50.000", "6.000"}));
    // No plans in the month: the message and no preview.
    testkit::AnswerYearAndMonth(driver_, "2024", "3");
    Code("");
    Code("");
    Confirm();
    // The two March orders are still stored, so the message also shows that orders are not taken
    // for plans.
    Start(333, 3341);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// A TEST_P body runs only once its suite is instantiated. This line does it for the whole fixture,
// so a test added above runs in both modes without more work.
PELVA_BOTH_MODES(ProductionReports);

} // namespace production_reports_test
} // namespace production
