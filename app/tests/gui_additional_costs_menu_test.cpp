// The additional-cost distribution and the group transfer from the main menu on the Qt front
// end (offscreen), on the seeded firm: 4/550/551 opens the settings window, 2/360/555 the year
// step and 2/810/910 the year step under "Групово прехвърляне на данни", each saved as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "common/TFormGod.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "production/norms/TDopRazhFrm.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_additional_costs_menu_test {

class GuiAdditionalCostsMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiAdditionalCostsMenu, TheSettingsWindowAndTheRunsFirstStepsOpen) {
    const auto shots = apptests::MenuShots("additional-costs-menu");
    testkit::TestServer server("gui-additional-costs-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string settings, summary;
    int years = 0;
    bool shot = true;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            fe.Flush();
            if (auto* s = dynamic_cast<production::TDopRazhFrm*>(&f)) {
                settings = s->Caption();
                EXPECT_LE(f.Width(), 800);
                shot = shot && fe.SaveWindowImage(f, (shots / "settings-551.png").string());
            } else if (dynamic_cast<common::TFormGod*>(&f) != nullptr) {
                ++years;
                if (const auto* info = reporting::ReportInfoWindow())
                    summary = info->SpravkaTitle.Caption();
                shot =
                    shot && fe.SaveWindowImage(
                                f, (shots / ("year-" + std::to_string(years) + ".png")).string());
            }
        });
        desk.Run(4, 550, 551, "Разпределяне на ДР по ГП");
        desk.Run(2, 360, 555, "Обработка по норми за месеца");
        EXPECT_EQ(summary, "");
        desk.Run(2, 810, 910, "Прехвърляне на данни по групи");
    }
    ui::App().Reset();
    EXPECT_EQ(settings, "551.Разпределяне на ДР по ГП");
    EXPECT_EQ(years, 2);
    EXPECT_EQ(summary, "Групово прехвърляне на данни");
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(, GuiAdditionalCostsMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_additional_costs_menu_test
} // namespace app
