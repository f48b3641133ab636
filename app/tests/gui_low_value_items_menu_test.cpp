// The low-value items' stock opened from the main menu's row 3/312/7120 on the Qt front end
// (offscreen): "Към Дата" opens beside the summary window; "Изход" closes both.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/MenuWindowDesk.h"
#include "app/tests/ReportMenuSteps.h"
#include "platform/qt/QtFrontEnd.h"
#include "reporting/TFormData.h"

namespace app {
namespace gui_low_value_items_menu_test {

TEST(GuiLowValueItemsMenu, TheDateStepOpensBesideTheSummaryWindow) {
    const auto shots = apptests::MenuShots("low-value-items-menu");
    bool shot = false, back = true;
    const ReportFirstStep seen = OpenReportToItsFirstStep<reporting::TFormData>(
        "gui-low-value-items", 3, 312, 7120, "Наличности ММП",
        [&](reporting::TFormData& s, qtfe::QtFrontEnd& fe) {
            back = s.BackBtn.Visible() && s.BackBtn.Enabled();
            shot = fe.SaveWindowImage(s, (shots / "low-value-items-date.png").string());
            s.BitBtn2.Click();
        });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "Наличности ММП");
    EXPECT_FALSE(back);
    EXPECT_TRUE(shot);
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_low_value_items_menu_test
} // namespace app
