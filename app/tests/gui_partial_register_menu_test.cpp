// The partial chronological register II opened from the main menu's row 3/308/859 on the Qt
// front end (offscreen): the summary window titled with the menu caption and the period step
// open; "Изход" closes both and builds nothing.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "reporting/TFormPeriodi.h"

namespace app {
namespace gui_partial_register_menu_test {

TEST(GuiPartialRegisterMenu, TheRegisterAsksThePeriodFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<reporting::TFormPeriodi>(
        "gui-partial-register", 3, 308, 859, "859. Хронологичен опис - частичен II",
        [](reporting::TFormPeriodi& s) { s.BitBtn2.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "859. Хронологичен опис - частичен II");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_partial_register_menu_test
} // namespace app
