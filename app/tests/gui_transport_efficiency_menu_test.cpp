// The transport efficiency by month from the main menu on the Qt front end (offscreen): row
// 3/960/9601 opens its step "Година" beside the summary window.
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
namespace gui_transport_efficiency_menu_test {

TEST(GuiTransportEfficiencyMenu, YearStepOpensBesideTheSummaryWindow) {
    const auto shots = apptests::MenuShots("transport-efficiency-menu");
    testkit::TestServer server("gui-transport-efficiency-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string summaryTitle, label;
    bool summaryShown = false, shot = false;
    {
        // The year step is looked at once while it waits, then left with "Изход".
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& modal) {
            auto* year = dynamic_cast<common::TFormGod*>(&modal);
            if (year == nullptr)
                return;
            label = year->Label1.Caption();
            if (auto* info = reporting::ReportInfoWindow()) {
                summaryShown = info->Visible();
                summaryTitle = info->SpravkaTitle.Caption();
            }
            fe.Flush();
            shot = fe.SaveWindowImage(modal, (shots / "transport-efficiency-year.png").string());
        });
        desk.Run(3, 960, 9601, "Ефективност на транспорта по месеци");
    }
    ui::App().Reset();
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].rfind("FormGod:", 0), 0u) << modals[0];
    EXPECT_EQ(label, "Година");
    EXPECT_TRUE(summaryShown);
    EXPECT_EQ(summaryTitle, "Ефективност на транспорта по месеци");
    EXPECT_TRUE(shot);
    // Exit on the year step closes the summary window.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

} // namespace gui_transport_efficiency_menu_test
} // namespace app
