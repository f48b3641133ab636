// The sales invoice register opened from the main menu's row 3/313/797 on the Qt front end
// (offscreen): the date-kind step opens beside the summary window; "Изход" closes both.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "reporting/RadioChoiceForms.h"

namespace app {
namespace gui_invoice_register_menu_test {

TEST(GuiInvoiceRegisterMenu, SalesRegisterAsksTheDateKindFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<reporting::TStojnKolForm>(
        "gui-invoice-register", 3, 313, 797, "797. Издадени фактури за продажба",
        [](reporting::TStojnKolForm& s) {
            EXPECT_EQ(s.Group.Caption(), "Справка по ... ");
            EXPECT_FALSE(s.BackBtn.Enabled());
            s.BitBtn2.Click();
        });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "797. Издадени фактури за продажба");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_invoice_register_menu_test
} // namespace app
