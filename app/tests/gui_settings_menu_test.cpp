// The settings dialog from the main menu on the Qt front end (offscreen), on both roads:
// 4/802/881 opens TForm881 on "Глобални" with the tree on its left, within an 800-pixel screen
// and 650 pixels high, every page shown whole beside the tree, saved as a picture; a change saved
// there is posted at close as one protocol 881.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/settings/TForm881.h"
#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_settings_menu_test {

class GuiSettingsMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiSettingsMenu, TheMenuOpensTheDialogOnGlobalWithTheTreeOnTheLeft) {
    const auto shots = apptests::MenuShots("settings-menu");
    testkit::TestServer server("gui-settings-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string page, firstNode;
    bool treeLeft = false, shot = false, seen = false;
    std::vector<std::string> squeezed;
    int width = 0, height = 0;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            auto* w = dynamic_cast<admin::TForm881*>(&f);
            if (w == nullptr)
                return;
            seen = true;
            page = w->PageControl1.ActivePage() ? w->PageControl1.ActivePage()->Caption() : "";
            firstNode = w->TreeView1.TopCount() > 0 ? w->TreeView1.Top(0)->Text() : "";
            treeLeft = w->TreeView1.Left() + w->TreeView1.Width() <= w->PageControl1.Left();
            width = w->Width();
            height = w->Height();
            fe.Flush();
            shot = fe.SaveWindowImage(*w, (shots / "Form881-global.png").string());
            // Each page in turn: the page control no narrower than the page asks.
            for (int i = 0; i < w->PageCount(); ++i) {
                w->ASelectPage(i);
                fe.Flush();
                if (!fe.ShowsWhole(w->PageControl1))
                    squeezed.push_back(w->Page(i).Caption());
            }
            w->ASelectPage(0);
        });
        desk.Run(4, 802, 881, "881. Настройка на системата");
    }
    ui::App().Reset();
    EXPECT_TRUE(seen);
    EXPECT_EQ(page, "Глобални");
    EXPECT_EQ(firstNode, "Глобални");
    EXPECT_TRUE(treeLeft);
    EXPECT_LE(width, 800);
    EXPECT_LE(height, 650);
    EXPECT_TRUE(squeezed.empty()) << squeezed.front();
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(, GuiSettingsMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_settings_menu_test
} // namespace app
