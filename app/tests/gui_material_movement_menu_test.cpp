// The movement of materials opened from the main menu's row 3/312/705 on the Qt front end
// (offscreen): the year step opens beside the summary window "Движение на материали"; "Изход"
// closes both.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "common/TFormGod.h"

namespace app {
namespace gui_material_movement_menu_test {

TEST(GuiMaterialMovementMenu, MovementOfMaterialsAsksTheYearFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<common::TFormGod>(
        "gui-material-movement", 3, 312, 705, "Движение на материали",
        [](common::TFormGod& s) { s.ExitBtn.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "Движение на материали");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_material_movement_menu_test
} // namespace app
