// The step protocol: the summary window, the confirmation and a chain of year, month and
// confirmation steps going back and out.
#include <gtest/gtest.h>

#include "platform/ui/TestDriver.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/ScopedSession.h"

namespace reporting {
namespace steps_test {

using ui::TestDriver;

// Drives the step dialogs through handlers queued on the test driver, each queued before the call
// that opens its dialog, and compares the summary window's rows after the answers. The summary
// window is reached through free functions instead of a fixture member, so a test that leaves it
// open would hand it on to the next one; TearDown closes it. YearMonthReport plays the part of a
// real report procedure, so the last two tests check how the return codes and the row removal fit
// together.
class Steps : public ::testing::Test {
protected:
    void SetUp() override {
        session.WorkYear = 2019;
        session.WorkMonth = 6;
    }
    void TearDown() override { ReportInfoClose(); }
    // The summary's rows as "caption=value".
    static std::vector<std::string> Rows() {
        std::vector<std::string> out;
        TSpravkaInfoForm* f = ReportInfoWindow();
        // No window gives an empty list, which differs from an open window with one blank row,
        // read as "=".
        if (!f)
            return out;
        for (int r = 0; r < f->InfoSG.RowCount(); ++r)
            out.push_back(f->InfoSG.Cells(0, r) + "=" + f->InfoSG.Cells(1, r));
        return out;
    }
    using Rows_t = std::vector<std::string>;
    // Members are destroyed in reverse order and after TearDown, so the window is closed while
    // both the driver and the session still exist.
    testkit::ScopedSession session;
    TestDriver driver; // 05.06.2019
};

TEST_F(Steps, SummaryFillsTheFirstRowThenGrowsAndKeepsOneRow) {
    ReportInfoOpen("Оборотна ведомост");
    TSpravkaInfoForm* f = ReportInfoWindow();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->SpravkaTitle.Caption(), "Оборотна ведомост");
    EXPECT_EQ(Rows(), Rows_t{"="});
    ReportInfoAdd("Година", "2019");
    EXPECT_EQ(Rows(), Rows_t{"Година=2019"});
    ReportInfoAdd("Месец", "6");
    EXPECT_EQ(Rows(), (Rows_t{"Година=2019", "Месец=6"}));
    // Asking for more rows than there are is allowed: five from two leaves one blank row, which
    // the next ReportInfoAdd fills instead of adding a second.
    ReportInfoRemoveRows(5);
    EXPECT_EQ(Rows(), Rows_t{"="});
    ReportInfoAdd("Склад", "01");
    EXPECT_EQ(Rows(), Rows_t{"Склад=01"});
    ReportInfoClose();
    EXPECT_EQ(ReportInfoWindow(), nullptr);
    // Without a window the operations do nothing.
    ReportInfoAdd("Склад", "01");
    ReportInfoRemoveRows(1);
    ReportInfoClose();
}

TEST_F(Steps, SummaryStandsAtTheRightOfTheScreen) {
    struct Case {
        int width, left;
    };
    // No single right margin yields these positions: 1920 leaves 220 and 1600 leaves 400, while
    // 1360 and 1366 share 1020. A new width needs its own expected value.
    for (const Case c : {Case{800, 470}, Case{1024, 670}, Case{1280, 1000}, Case{1366, 1020},
                         Case{1360, 1020}, Case{1920, 1700}, Case{1600, 1200}})
        EXPECT_EQ(SummaryLeft(c.width), c.left) << c.width;
    ReportInfoOpen("x");
    EXPECT_EQ(ReportInfoWindow()->Left(), 670); // the driver's screen is 1024 wide
    EXPECT_EQ(ReportInfoWindow()->Top(), 100);
}

TEST_F(Steps, ConfirmationEscMeansExitEvenWithBackEnabled) {
    driver.OnModal("TFormSprCr", [&](ui::Form& f) {
        EXPECT_EQ(f.FindControl("Label1")->Caption(), "Създаване на справката");
        EXPECT_EQ(f.BorderIcons(), 0u);
        EXPECT_EQ(f.Width(), 330);
        EXPECT_EQ(f.Height(), 125);
        driver.PressKey(f, ui::VK_ESCAPE);
    });
    EXPECT_EQ(ConfirmReportCreationStep(true), kStepExit);
    // Back has its own result, so a caller can tell it from Esc, which ends the whole chain.
    driver.OnModal("TFormSprCr", driver.PressButton("BackBtn"));
    EXPECT_EQ(ConfirmReportCreationStep(true), kStepBack);
    // The plain variant counts "Назад" as not OK.
    driver.OnModal("TFormSprCr", driver.PressButton("BackBtn"));
    EXPECT_FALSE(AskConfirmation("Печат?"));
    driver.OnModal("TFormSprCr", [&](ui::Form& f) {
        EXPECT_FALSE(f.FindControl("BackBtn")->Enabled());
        EXPECT_EQ(f.FindControl("Label1")->Caption(), "Печат?");
        driver.Click(*f.FindControl("BitBtn1"));
    });
    EXPECT_EQ(AskConfirmationStep("Печат?", false), kStepOk);
}

// A report procedure of three steps as the callers chain them; true when it was built.
bool YearMonthReport(int& year, int& month) {
    // The window must be open before the first answer, since ReportInfoAdd does nothing without
    // one.
    ReportInfoOpen("Справка");
    // The outer loop asks the year and the inner one the month and the confirmation. Leaving the
    // inner loop by break is the way back to the year; the other ways out of it return and close
    // the summary first.
    for (;;) {
        // Back is disabled on the first step, so a result other than OK is treated as an exit.
        if (AskYearStep(year, false) != kStepOk) {
            ReportInfoClose();
            return false;
        }
        ReportInfoAdd("Година", std::to_string(year));
        for (;;) {
            const int m = AskMonthStep(month, true);
            if (m == kStepExit) {
                ReportInfoClose();
                return false;
            }
            if (m == kStepBack)
                break;
            ReportInfoAdd("Месец", std::to_string(month));
            const int c = ConfirmReportCreationStep(true);
            if (c == kStepBack) {
                // Takes off the month's row before the month is asked again; otherwise the
                // repeated answer would add a second one.
                ReportInfoRemoveRows(1);
                continue;
            }
            ReportInfoClose();
            return c == kStepOk;
        }
        // Reached only by Back on the month, when the year's row is the last one left.
        ReportInfoRemoveRows(1);
    }
}

TEST_F(Steps, BackOnTheMonthRemovesTheYearRowAndAsksTheYearAgain) {
    int year = 0, month = 0;
    driver.OnModal("TFormGod", [&](ui::Form& f) {
        EXPECT_FALSE(f.FindControl("BackBtn")->Enabled());
        driver.SetText(*f.FindControl("GodCB"), "2018");
        driver.Click(*f.FindControl("OkBtn"));
    });
    driver.OnModal("TFormMes", [&](ui::Form& f) {
        EXPECT_EQ(Rows(), Rows_t{"Година=2018"});
        driver.Click(*f.FindControl("BackBtn"));
    });
    driver.OnModal("TFormGod", [&](ui::Form& f) {
        EXPECT_EQ(Rows(), Rows_t{"="}); // the year's row is gone
        EXPECT_EQ(year, 2018);          // the caller's value as it stands
        driver.Click(*f.FindControl("OkBtn"));
    });
    driver.OnModal("TFormMes", [&](ui::Form& f) {
        driver.SetText(*f.FindControl("MesCB"), "3");
        driver.Click(*f.FindControl("OkBtn"));
    });
    // The second year dialog was confirmed untouched and gave 2019, not the 2018 held by the
    // caller: the dialog offers the working year again. The month does the same below, where 3
    // turns into 6.
    driver.OnModal("TFormSprCr", [&](ui::Form& f) {
        EXPECT_EQ(Rows(), (Rows_t{"Година=2019", "Месец=3"}));
        driver.Click(*f.FindControl("BackBtn"));
    });
    driver.OnModal("TFormMes", [&](ui::Form& f) {
        EXPECT_EQ(Rows(), Rows_t{"Година=2019"});
        driver.Click(*f.FindControl("OkBtn"));
    });
    driver.OnModal("TFormSprCr", driver.PressButton("BitBtn1"));
    EXPECT_TRUE(YearMonthReport(year, month));
    EXPECT_EQ(year, 2019);
    EXPECT_EQ(month, 6);
    EXPECT_EQ(ReportInfoWindow(), nullptr);
    // No handler is left over, so the dialogs opened as often as the chain expects.
    EXPECT_EQ(driver.PendingAnswers(), 0);
}

TEST_F(Steps, ExitOnTheFirstStepClosesTheSummaryAndBuildsNothing) {
    // 2000 differs from the working year, so a write to the variable on exit can be seen.
    int year = 2000, month = 0;
    driver.OnModal("TFormGod", [&](ui::Form& f) {
        EXPECT_NE(ReportInfoWindow(), nullptr);
        driver.PressKey(f, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(YearMonthReport(year, month));
    EXPECT_EQ(ReportInfoWindow(), nullptr);
    EXPECT_EQ(year, 2019); // the year field is written always
}

} // namespace steps_test
} // namespace reporting
