// The receivables provisions report opened from the main menu's row 3/305/895 on the Qt front
// end (offscreen): the summary window titled with the menu caption and the year step open;
// "Изход" closes both and builds nothing.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "common/TFormGod.h"

namespace app {
namespace gui_provisions_report_menu_test {

TEST(GuiProvisionsReportMenu, TheReportAsksTheYearFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<common::TFormGod>(
        "gui-provisions-report", 3, 305, 895, "895. Справка за провизиите",
        [](common::TFormGod& s) { s.ExitBtn.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "895. Справка за провизиите");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_provisions_report_menu_test
} // namespace app
