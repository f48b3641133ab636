// The customers' protocol debts opened from the main menu's row 3/400/401 on the Qt front end
// (offscreen): the year step open beside the summary window; "Изход" closes both.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "common/TFormGod.h"

namespace app {
namespace gui_consignment_protocols_menu_test {

TEST(GuiConsignmentProtocolsMenu, ProtocolDebtsAskTheYearFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<common::TFormGod>(
        "gui-consignment-protocols", 3, 400, 401, "401. Задължения на клиенти по протоколи",
        [](common::TFormGod& s) { s.ExitBtn.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "401. Задължения на клиенти по протоколи");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_consignment_protocols_menu_test
} // namespace app
