// The settings dialog's system pages from the main menu on the Qt front end (offscreen), on both
// roads: 4/802/881, then "Автоматично заключване" chosen in the tree shows the lock page with
// its 15 minutes on a fresh firm; each page of the family is saved as a picture.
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
namespace gui_settings_system_pages_test {

// Opens the settings dialog from the menu once per mode and reads it in a callback that
// MenuWindowDesk receives and desk.Run sets going. The callback first picks the lock page in the
// tree, as a user would, and notes the active page and the minutes. It then goes through the
// family of pages by caption, saving a picture of each, and the results are checked after the desk
// is gone.
class GuiSettingsSystemPages : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiSettingsSystemPages, TheLockPageShowsFifteenMinutesAndEachPageIsShown) {
    // The mode is part of the folder name, so the second run does not write over the pictures of
    // the first.
    const auto shots =
        apptests::MenuShots(std::string("settings-system-") +
                            (GetParam() == testkit::Mode::Local ? "local" : "server"));
    testkit::TestServer server("gui-settings-system");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string page, minutes;
    int pictures = 0;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            auto* w = dynamic_cast<admin::TForm881*>(&f);
            // Other forms are passed over; if the dialog never comes, page and minutes stay empty
            // and the checks fail.
            if (w == nullptr)
                return;
            for (ui::TreeNode* n : w->TreeView1.Nodes())
                if (n->Text() == "Автоматично заключване")
                    w->TreeView1.UserSelect(n);
            // Must be read before the picture loop, whose ASelectPage calls change the active
            // page.
            page = w->PageControl1.ActivePage()->Caption();
            // When the page has no such control, minutes stays empty and fails the comparison with
            // "15".
            if (ui::Control* c = w->PageByCaption("Автоматично заключване")->Find("AutoLockPer"))
                minutes = c->Text();
            const std::vector<std::pair<const char*, const char*>> family = {
                {"Глобални", "global"},
                {"Сторно настройки", "storno"},
                {"Автоматично заключване", "autolock"},
                {"Системни настройки", "system"},
                {"Допълнителни Броячи", "counters"},
                {"Автоматично архивиране", "archiving"},
                {"Картотечни настройки", "cards"},
                {"Допълннителни картотечни настройки", "cards-more"}};
            for (const auto& [caption, file] : family) {
                w->ASelectPage(w->AFindPage(caption));
                fe.Flush();
                if (fe.SaveWindowImage(*w, (shots / (std::string(file) + ".png")).string()))
                    ++pictures;
            }
        });
        desk.Run(4, 802, 881, "881. Настройка на системата");
    }
    ui::App().Reset();
    EXPECT_EQ(page, "Автоматично заключване");
    EXPECT_EQ(minutes, "15");
    // One picture for each entry of family: a failed save lowers the count, and a page added to
    // that list needs this number raised.
    EXPECT_EQ(pictures, 8);
}

INSTANTIATE_TEST_SUITE_P(, GuiSettingsSystemPages,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_settings_system_pages_test
} // namespace app
