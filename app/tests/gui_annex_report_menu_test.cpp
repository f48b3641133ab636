// An annex of the annual statements opened from the main menu's row 3/307/3074 on the Qt front
// end (offscreen): the summary window titled with the annex's title and the year step open;
// "Изход" closes both and builds nothing.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "common/TFormGod.h"

namespace app {
namespace gui_annex_report_menu_test {

TEST(GuiAnnexReportMenu, TheSecuritiesAnnexAsksTheYearFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<common::TFormGod>(
        "gui-annex-report", 3, 307, 3074, "3074. Справка за ценните книжа",
        [](common::TFormGod& s) { s.ExitBtn.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "СПРАВКА ЗА ЦЕННИТЕ КНИЖА");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_annex_report_menu_test
} // namespace app
