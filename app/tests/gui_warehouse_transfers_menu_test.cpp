// The transfers between warehouses for a month opened from the main menu's row 3/312/721 on the
// Qt front end (offscreen): the year step opens beside the summary window titled with the row's
// caption; its exit closes both.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "common/TFormGod.h"

namespace app {
namespace gui_warehouse_transfers_menu_test {

TEST(GuiWarehouseTransfersMenu, AsksTheYearFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<common::TFormGod>(
        "gui-warehouse-transfers", 3, 312, 721, "Преместване между складове за месец",
        [](common::TFormGod& s) { s.ExitBtn.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "Преместване между складове за месец");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_warehouse_transfers_menu_test
} // namespace app
