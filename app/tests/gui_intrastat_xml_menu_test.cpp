// The Intrastat XML declaration of the arrivals opened from the main menu's row 5/50/561 on the
// Qt front end (offscreen): the summary window titled with the menu caption and the year step
// open; "Изход" closes both and writes nothing.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "common/TFormGod.h"

namespace app {
namespace gui_intrastat_xml_menu_test {

TEST(GuiIntrastatXmlMenu, TheArrivalsAskTheYearFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<common::TFormGod>(
        "gui-intrastat-xml", 5, 50, 561, "561. Интрастат XML - пристигания",
        [](common::TFormGod& s) { s.ExitBtn.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "561. Интрастат XML - пристигания");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

} // namespace gui_intrastat_xml_menu_test
} // namespace app
