// The initialisation before going live and its lists from the main menu on the Qt front end
// (offscreen), on both roads: 2/810/811 opens TForm811 with "Изход" focused and 6/75/749 opens
// TFmSysEmpty on its first page, each within an 800-pixel screen and saved as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/maintenance/TFmSysEmpty.h"
#include "admin/maintenance/TForm811.h"
#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_going_live_menu_test {

class GuiGoingLiveMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiGoingLiveMenu, TheMenuRowsOpenTheInitialisationAndItsLists) {
    const auto shots = apptests::MenuShots("going-live-menu");
    testkit::TestServer server("gui-going-live-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    bool quitFocused = false, firstPage = false, shot811 = false, shot749 = false;
    int width = 0, height = 0;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            if (auto* w = dynamic_cast<admin::TForm811*>(&f)) {
                quitFocused = w->ActiveControl() == &w->QuitBtn;
                fe.Flush();
                shot811 = fe.SaveWindowImage(*w, (shots / "Form811.png").string());
            } else if (auto* l = dynamic_cast<admin::TFmSysEmpty*>(&f)) {
                firstPage = l->PageControl1.ActivePage() == &l->TabSheet1;
                width = l->Width();
                height = l->Height();
                fe.Flush();
                shot749 = fe.SaveWindowImage(*l, (shots / "FmSysEmpty.png").string());
            }
        });
        desk.Run(2, 810, 811, "811. Инициализация на данните на фирмата");
        desk.Run(6, 75, 749, "749. Изчистване на данни");
    }
    ui::App().Reset();
    EXPECT_TRUE(quitFocused);
    EXPECT_TRUE(firstPage);
    EXPECT_LE(width, 800);
    EXPECT_LE(height, 800);
    EXPECT_TRUE(shot811);
    EXPECT_TRUE(shot749);
}

INSTANTIATE_TEST_SUITE_P(, GuiGoingLiveMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_going_live_menu_test
} // namespace app
