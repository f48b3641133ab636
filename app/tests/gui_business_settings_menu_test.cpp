// The business pages of the settings dialog from the main menu on the Qt front end (offscreen),
// on both roads: 4/802/881, then "Каса и банка" / "Каса II" shows the cash page, "Банка" the bank
// page, "Магазин" the shop page and "Материални ресурси" its rows on tabs, each saved as a picture.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "admin/settings/TForm881.h"
#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_business_settings_menu_test {

class GuiBusinessSettingsMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiBusinessSettingsMenu, TheTreeShowsTheCashBankAndShopPages) {
    const auto shots = apptests::MenuShots("business-settings-menu");
    testkit::TestServer server("gui-business-settings-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::map<std::string, std::string> shown;
    std::map<std::string, bool> shot;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            auto* w = dynamic_cast<admin::TForm881*>(&f);
            if (w == nullptr)
                return;
            for (const auto& [node, file] : std::vector<std::pair<std::string, std::string>>{
                     {"Каса II", "cash"},
                     {"Банка", "bank"},
                     {"Магазин", "shop"},
                     {"Материални ресурси", "materials"}}) {
                for (ui::TreeNode* n : w->TreeView1.Nodes())
                    if (n->Text() == node) {
                        w->TreeView1.UserSelect(n);
                        break;
                    }
                shown[node] =
                    w->PageControl1.ActivePage() ? w->PageControl1.ActivePage()->Caption() : "";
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
    for (const char* node : {"Каса II", "Банка", "Магазин", "Материални ресурси"}) {
        EXPECT_EQ(shown[node], node);
        EXPECT_TRUE(shot[node]) << node;
    }
}

INSTANTIATE_TEST_SUITE_P(, GuiBusinessSettingsMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_business_settings_menu_test
} // namespace app
