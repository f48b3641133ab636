// The receivables by document opened from the main menu's row 3/313/3131 on the Qt front end
// (offscreen): the summary window "Задължения на клиенти" and the year step open; "Изход" closes
// both.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "common/TFormGod.h"

namespace app {
namespace gui_debt_reports_menu_test {

TEST(GuiDebtReportsMenu, CustomerReceivablesAskTheYearFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<common::TFormGod>(
        "gui-debt-reports", 3, 313, 3131, "3131. Задължения на клиенти",
        [](common::TFormGod& s) { s.ExitBtn.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "Задължения на клиенти");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_debt_reports_menu_test
} // namespace app
