// The stock list opened from the main menu's row 3/312/717 on the Qt front end (offscreen): the
// year step opens beside the summary window "717. Наличности"; "Изход" closes both.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "common/TFormGod.h"

namespace app {
namespace gui_stock_list_menu_test {

TEST(GuiStockListMenu, StockListAsksTheYearFirst) {
    const ReportFirstStep seen =
        OpenReportToItsFirstStep<common::TFormGod>("gui-stock-list", 3, 312, 717, "717. Наличности",
                                                   [](common::TFormGod& s) { s.ExitBtn.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "717. Наличности");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_stock_list_menu_test
} // namespace app
