// The check of invoices with rows of kind 29 opened from the main menu's row 3/313/3219 on the
// Qt front end (offscreen): the summary window titled with the menu caption and the period step
// open; "Изход" closes both and builds nothing.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "reporting/TFormPeriodi.h"

namespace app {
namespace gui_invoice_rows_kind29_menu_test {

TEST(GuiInvoiceRowsKind29Menu, TheCheckAsksThePeriodFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<reporting::TFormPeriodi>(
        "gui-invoice-rows-kind29", 3, 313, 3219, "3219. Фактури с редове от вид 29",
        [](reporting::TFormPeriodi& s) { s.BitBtn2.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "3219. Фактури с редове от вид 29");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_invoice_rows_kind29_menu_test
} // namespace app
