// The proforma reports opened from the main menu's rows 3/313/820 and 821 on the Qt front end
// (offscreen): 820 asks which proformas first, 821 the period, each beside its summary window;
// "Изход" closes both.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TFormPeriodi.h"

namespace app {
namespace gui_proforma_reports_menu_test {

TEST(GuiProformaReportsMenu, IssuedProformasAskWhichFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<reporting::TProffForm>(
        "gui-proformas-820", 3, 313, 820, "820. Издадени проформа-фактури",
        [](reporting::TProffForm& s) { s.BitBtn2.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "Справка - Издадени проформа-фактури");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

TEST(GuiProformaReportsMenu, InvoicesFromProformasAskThePeriodFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<reporting::TFormPeriodi>(
        "gui-proformas-821", 3, 313, 821, "821. Издадени фактури по проформа-фактури",
        [](reporting::TFormPeriodi& s) { s.BitBtn2.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "Справка за издадени фактури по проформа-фактури");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_proforma_reports_menu_test
} // namespace app
