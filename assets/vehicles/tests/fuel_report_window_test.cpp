// The fuel settings window (TSprGorivoNastr) and the fuel report "Налично гориво" (694, 695) on
// both roads: the settings checked and stored, the report refused without them, and run from
// its steps to the preview with a car's start, fillings, end and the used fuel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/vehicles/FuelReport.h"
#include "common/ClientSession.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/YearMonthAnswers.h"

namespace assets {
namespace fuel_report_window_test {

using Texts = std::vector<std::string>;

// Drives the report from seeded postings to the texts printed in the preview. SetUp posts one
// car's month on account 6011, Save goes through the real settings window, and Steps queues
// answers for the dialogs the report opens. Those dialogs run inside the report's own call, so the
// answers and the page catcher have to be queued before it; PendingAnswers() being 0 afterwards
// shows that the run went through them.
class FuelReportWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        // The expected cells are texts such as "62.50", so the masks are fixed here and the
        // comparison does not hang on other session settings.
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.00";
        // The rows of 1 and 31 May become the car's start and end: 25 for 62.50, and -15 for
        // -37.50, which prints without its minus. The other two are fillings: 60 for 150 under
        // code 4 and 40 for 104 under code 41.
        Exec("INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('3', 'Транспорт');"
             "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, "
             "SAR1, SAR2, SARN, NStat, KolDt, SumDt, KolKt, SumKt, KorSm, DataSch) VALUES "
             "('6011', '4', '3', 'CB0001AA', 2024, 5, 1, 789, 1, 1, 1, 1, 60, 150, 0, 0, '3024', "
             "'2024-05-10'),"
             "('6011', '41', '3', 'CB0001AA', 2024, 5, 2, 789, 2, 2, 1, 1, 40, 104, 0, 0, '401', "
             "'2024-05-12'),"
             "('6011', '4', '3', 'CB0001AA', 2024, 5, 3, 838, 3, 3, 1, 1, 25, 62.5, 0, 0, '601', "
             "'2024-05-01'),"
             "('6011', '4', '3', 'CB0001AA', 2024, 5, 4, 838, 4, 4, 1, 1, -15, -37.5, 0, 0, "
             "'601', '2024-05-31')");
    }
    bool Save(const std::string& sm, const std::string& own, const std::string& bg,
              const std::string& abroad) {
        auto f = ui::MakeForm<TSprGorivoNastr>();
        f->Show();
        driver_.SetText(f->Sm, sm);
        driver_.SetText(f->OwnF, own);
        driver_.SetText(f->BGF, bg);
        driver_.SetText(f->NOBG, abroad);
        return f->SaveBtnClick();
    }
    void Steps() {
        testkit::AnswerYear(driver_, "2024");
        testkit::AnswerMonth(driver_, "5");
        driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    }
};

TEST_P(FuelReportWindow, SettingsAreCheckedAndTheReportShowsTheCar) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(Save("6011,9999", "4", "41", "38"));
    EXPECT_EQ(driver_.LastMessage(), "Няма такава сметка: 9999");
    // Without the Bulgarian codes the report is refused.
    ASSERT_TRUE(Save("6011", "4", "", "38"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    RunFuelReport("694. Справка за горивото");
    EXPECT_EQ(driver_.LastMessage(), kFuelSettingsMissing);
    // The spaces typed round the account must not reach the stored setting, or the read below
    // would not give "6011".
    ASSERT_TRUE(Save(" 6011 ", "4", "41", "38"));
    EXPECT_EQ(ReadFuelSettings().Sm, "6011");
    Steps();
    testkit::PreviewPages pages;
    std::string caption;
    testkit::CatchPreviewPages(driver_, pages, &caption);
    RunFuelReport("694. Справка за горивото");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "TitleL"), (Texts{"Налично гориво"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "PeriodL"), (Texts{"За 5 месец   2024 г."}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell0"), (Texts{"CB0001AA"}));
    // Start, own, Bulgaria, abroad, filled, end, used: quantity and value each.
    const Texts want = {"25.00", "62.50",  "60.00",  "150.00", "40.00", "104.00", "0.00",
                        "0.00",  "100.00", "254.00", "15.00",  "37.50", "110.00", "279.00"};
    // Cell0 holds the car, so want[i] belongs to cell i + 1. The used fuel is start plus filled
    // less end: 25 + 100 - 15 = 110, and 62.50 + 254 - 37.50 = 279.
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(testkit::PrintedTexts(pages, "Cell" + std::to_string(i + 1)), Texts{want[i]})
            << i;
}

// No settings are saved in this case, yet the report gets past the point where the other one is
// refused. The seeded 6011 rows give no car line here, and the preview still opens.
TEST_P(FuelReportWindow, FixedAccountsReadNoSettingsAndPreviewAnEmptyMonth) {
    Steps();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    RunFuelReportFixedAccounts("695. Налично гориво");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell0"), Texts{});
}

PELVA_BOTH_MODES(FuelReportWindow);

} // namespace fuel_report_window_test
} // namespace assets
