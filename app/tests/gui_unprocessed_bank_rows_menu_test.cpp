// The unprocessed bank statement rows opened from the main menu's row 3/351/3511 on the Qt front
// end (offscreen): the summary window titled with the menu caption and the period step open;
// "Изход" closes both and builds nothing.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "reporting/TFormPeriodi.h"

namespace app {
namespace gui_unprocessed_bank_rows_menu_test {

TEST(GuiUnprocessedBankRowsMenu, TheLevaRowsAskThePeriodFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<reporting::TFormPeriodi>(
        "gui-unprocessed-bank-rows", 3, 351, 3511, "3511. Необработени банкови извлечения",
        [](reporting::TFormPeriodi& s) { s.BitBtn2.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "3511. Необработени банкови извлечения");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_unprocessed_bank_rows_menu_test
} // namespace app
