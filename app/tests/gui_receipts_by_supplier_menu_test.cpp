// The receipts of materials from suppliers opened from the main menu's row 3/312/725 on the Qt
// front end (offscreen): the period step opens beside the summary window titled with the row's
// caption; "Изход" closes both.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "reporting/TFormPeriodi.h"

namespace app {
namespace gui_receipts_by_supplier_menu_test {

TEST(GuiReceiptsBySupplierMenu, AsksThePeriodFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<reporting::TFormPeriodi>(
        "gui-receipts-by-supplier", 3, 312, 725, "Приход на материали от доставчици",
        [](reporting::TFormPeriodi& s) { s.BitBtn2.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "Приход на материали от доставчици");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_receipts_by_supplier_menu_test
} // namespace app
