// The support commands from the main window on the Qt front end (offscreen), on both roads: the
// about command opens the about box, 4/701/799 the retail chain's unit table, and the test
// window's menu item is offered to administrators only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/TAboutBox.h"
#include "admin/TFmMrka_Metro.h"
#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_support_menu_test {

// Checks the main window's support commands in both modes. The first test works through the desk,
// whose callback recognises the modal forms it is handed by their type and records that they
// appeared. The second sets up its own workstation, because the visibility of the menu item has to
// be read under the login of an ordinary user.
class GuiSupportMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiSupportMenu, TheAboutBoxAndTheUnitTableOpenFromTheMainWindow) {
    const auto shots = apptests::MenuShots("support-menu");
    testkit::TestServer server("gui-support-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    bool about = false, units = false, testItem = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            // Once set, the flag stays set; the forms that come later in the run can't clear it.
            about = about || dynamic_cast<admin::TAboutBox*>(&f) != nullptr;
            if (dynamic_cast<admin::TFmMrka_Metro*>(&f) != nullptr) {
                units = true;
                fe.Flush();
                fe.SaveWindowImage(f, (shots / "FmMrka_Metro.png").string());
            }
        });
        // Read before any command runs. This is the positive half of the pair: the next test
        // expects the same item hidden for user 12.
        testItem = desk.Main().N9.Visible();
        desk.Main().SpeedButton1.Click();
        ui::App().ProcessMessages();
        desk.Run(4, 701, 799, "Мерни единици за Метро");
    }
    ui::App().Reset();
    EXPECT_TRUE(about);
    EXPECT_TRUE(units);
    EXPECT_TRUE(testItem);
}

TEST_P(GuiSupportMenu, TheTestWindowIsNotOfferedToAUserWhoIsNotAnAdministrator) {
    apptests::MenuShots("support-menu");
    testkit::TestServer server("gui-support-menu-clerk");
    // The last argument is the one that makes this user no administrator; number and password must
    // match the login given to the workstation below.
    server.AddUser(12, "Иван Петров", "x1234", false);
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    // Starts at the value that fails, so the test passes only if the item was really read as
    // hidden.
    bool testItem = true;
    {
        testkit::Workstation ws(server, GetParam(), testkit::Login{12, "x1234"});
        common::CurrentSession().CurrentUserNo = 12;
        auto main = ui::MakeForm<app::TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        testItem = main->N9.Visible();
        // The application's pointer to the main window is cleared while the window still exists,
        // as the window is destroyed at the end of this block.
        ui::App().SetMainForm(nullptr);
    }
    ui::App().Reset();
    EXPECT_FALSE(testItem);
}

INSTANTIATE_TEST_SUITE_P(, GuiSupportMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_support_menu_test
} // namespace app
