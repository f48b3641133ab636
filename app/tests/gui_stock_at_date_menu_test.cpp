// The stock at a date opened from the main menu's row 3/312/713 on the Qt front end (offscreen):
// the date step opens beside the summary window; "Изход" closes both.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "reporting/TFormData.h"

namespace app {
namespace gui_stock_at_date_menu_test {

TEST(GuiStockAtDateMenu, StockAtDateAsksTheDateFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<reporting::TFormData>(
        "gui-stock-at-date", 3, 312, 713, "713. Наличност на стоки към дата",
        [](reporting::TFormData& s) { s.BitBtn2.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "713. Наличност на стоки към дата");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_stock_at_date_menu_test
} // namespace app
