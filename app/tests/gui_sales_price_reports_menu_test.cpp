// The sales price reports opened from the main menu's rows 3/313/3140 and 3141 on the Qt front
// end (offscreen): the price kind is asked first beside the summary window; "Изход" closes both.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "reporting/FixedCodeForms.h"

namespace app {
namespace gui_sales_price_reports_menu_test {

TEST(GuiSalesPriceReportsMenu, BothAskThePriceKindFirst) {
    struct Row {
        int Feature;
        const char* Title;
    };
    for (const Row& row : {Row{3140, "3140. Справка за продажните цени"},
                           Row{3141, "3141. Ценова листа по групи"}}) {
        SCOPED_TRACE(row.Feature);
        const ReportFirstStep seen = OpenReportToItsFirstStep<reporting::TFVidCena>(
            "gui-sales-prices-" + std::to_string(row.Feature), 3, 313, row.Feature, row.Title,
            [](reporting::TFVidCena& s) {
                EXPECT_EQ(s.Caption(), "Вид цена");
                s.BitBtn2.Click();
            });
        EXPECT_TRUE(seen.Asked);
        EXPECT_EQ(seen.Title, row.Title);
        EXPECT_FALSE(seen.InfoLeftOpen);
    }
}

} // namespace gui_sales_price_reports_menu_test
} // namespace app
