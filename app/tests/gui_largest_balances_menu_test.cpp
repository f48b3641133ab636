// The largest balances from the main menu on the Qt front end (offscreen): rows 3/313/3137 of the
// customers and 3/330/3138 of the suppliers open their step "Година" beside the summary window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "common/TFormGod.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_largest_balances_menu_test {

struct LargestBalancesRow {
    int Menu2, Feature;
    const char* Caption;
    const char* Shot;
};

TEST(GuiLargestBalancesMenu, YearStepOpensBesideTheSummaryWindow) {
    const auto shots = apptests::MenuShots("largest-balances-menu");
    const LargestBalancesRow rows[] = {
        {313, 3137, "3137. Клиенти с най-големи задължения", "largest-3137-year.png"},
        {330, 3138, "3138. Най-големи общи задължения към доставчици", "largest-3138-year.png"}};
    for (const LargestBalancesRow& row : rows) {
        SCOPED_TRACE(row.Feature);
        testkit::TestServer server("gui-largest-balances-menu-" + std::to_string(row.Feature));
        qtfe::QtFrontEnd fe;
        ui::App().Reset();
        std::vector<std::string> modals;
        std::string summaryTitle, label;
        bool summaryShown = false, shot = false;
        {
            // The year step is looked at once while it waits, then left with "Изход".
            apptests::MenuWindowDesk desk(
                server, testkit::Mode::Local, modals, [&](ui::Form& modal) {
                    auto* year = dynamic_cast<common::TFormGod*>(&modal);
                    if (year == nullptr)
                        return;
                    label = year->Label1.Caption();
                    if (auto* info = reporting::ReportInfoWindow()) {
                        summaryShown = info->Visible();
                        summaryTitle = info->SpravkaTitle.Caption();
                    }
                    fe.Flush();
                    shot = fe.SaveWindowImage(modal, (shots / row.Shot).string());
                });
            desk.Run(3, row.Menu2, row.Feature, row.Caption);
        }
        ui::App().Reset();
        ASSERT_EQ(modals.size(), 1u);
        EXPECT_EQ(modals[0].rfind("FormGod:", 0), 0u) << modals[0];
        EXPECT_EQ(label, "Година");
        EXPECT_TRUE(summaryShown);
        EXPECT_EQ(summaryTitle, row.Caption);
        EXPECT_TRUE(shot);
        // Exit on the year step closes the summary window.
        EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    }
}

} // namespace gui_largest_balances_menu_test
} // namespace app
