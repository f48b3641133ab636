// The tools' pages of the settings dialog from the main menu on the Qt front end (offscreen), on
// both roads: 4/802/881, then "Допълнителни икони" shows the switch, the user and the icon grid,
// and "Месечни отчети", "FTP Настройки", "Интерактивен Анализ" and "Лого" their pages, each saved
// as a picture.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "admin/settings/TForm881.h"
#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_tool_settings_menu_test {

// Opens the settings dialog through the menu and walks five nodes of its tree from within the
// desk's modal callback. For each node it selects the tree entry as a user would, notes the
// caption of the page that became active and saves a picture; the icon page is also examined
// control by control. Captions and picture results are kept in maps keyed by the node's text and
// compared once the dialog and the desk are gone.
class GuiToolSettingsMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiToolSettingsMenu, TheIconPageShowsTheSwitchTheUserAndTheGrid) {
    const auto shots = apptests::MenuShots("tool-settings-menu");
    testkit::TestServer server("gui-tool-settings-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::map<std::string, std::string> shown;
    std::map<std::string, bool> shot;
    bool switchShown = false, gridOpen = false;
    std::string user;
    {
        // The callback ignores modal forms of other types, so they leave the maps untouched.
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            auto* w = dynamic_cast<admin::TForm881*>(&f);
            if (w == nullptr)
                return;
            // Pairs the node's text in the tree with a plain name for the picture's file.
            for (const auto& [node, file] : std::vector<std::pair<std::string, std::string>>{
                     {"Допълнителни икони", "icons"},
                     {"Месечни отчети", "monthly"},
                     {"FTP Настройки", "ftp"},
                     {"Интерактивен Анализ", "analysis"},
                     {"Лого", "logo"}}) {
                // Nodes are matched by their text and the first match wins. If none matches, the
                // previous page stays active: a missing "Лого" would record "Интерактивен Анализ"
                // under it, and the caption check would fail.
                for (ui::TreeNode* n : w->TreeView1.Nodes())
                    if (n->Text() == node) {
                        w->TreeView1.UserSelect(n);
                        break;
                    }
                // With no active page an empty caption is stored, which can't equal the node's
                // text and so fails the check as well.
                shown[node] =
                    w->PageControl1.ActivePage() ? w->PageControl1.ActivePage()->Caption() : "";
                if (file == "icons") {
                    admin::SettingsPageView* p = w->PageByCaption(node);
                    switchShown = p->Find("ExtIcoEnabled")->Visible();
                    user = p->Find("PotrFlt")->Text();
                    // The grid is looked up on the whole form by its name, and counts as open when
                    // it is a data grid with a data set attached; its rows are not looked at.
                    auto* grid = dynamic_cast<ui::DBGrid*>(w->FindControl("IcoGrd"));
                    gridOpen = grid != nullptr && grid->GetDataSet() != nullptr;
                }
                fe.Flush();
                shot[node] = fe.SaveWindowImage(
                    *w,
                    (shots / ("Form881-" + file + "-" +
                              std::string(GetParam() == testkit::Mode::Local ? "local" : "server") +
                              ".png"))
                        .string());
            }
        });
        desk.Run(4, 802, 881, "881. Настройка на системата");
    }
    ui::App().Reset();
    // The key is the node's text, so a page passes only when its caption is the same as the text
    // of its tree entry.
    for (const auto& [node, caption] : shown) {
        EXPECT_EQ(caption, node);
        EXPECT_TRUE(shot[node]) << node;
    }
    // Without this count the loop above would pass with nothing checked if the dialog had never
    // come up and the map were empty.
    EXPECT_EQ(shown.size(), 5u);
    EXPECT_TRUE(switchShown);
    EXPECT_EQ(user, "1");
    EXPECT_TRUE(gridOpen);
}

INSTANTIATE_TEST_SUITE_P(, GuiToolSettingsMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_tool_settings_menu_test
} // namespace app
