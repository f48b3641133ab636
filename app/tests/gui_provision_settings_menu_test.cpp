// The provisions settings from the main menu on the Qt front end (offscreen): row 6/67/700 opens
// "Настройка на провизиите" modally on its first tab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "ledger/reports/debts/TFProvizNastr.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_provision_settings_menu_test {

namespace fs = std::filesystem;

// Drives a modal window from a timer. OpenFeature does not return while the window is open, so the
// reading, the picture and the closing happen in the timer's handler, and the test body only
// compares what was recorded.
TEST(GuiProvisionSettingsMenu, TheSettingsOpenOnTheirFirstTab) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The pictures go to the folder named by the environment, or under the temporary root when the
    // variable is not set. The null test is needed because a path cannot be built from a null
    // pointer.
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "provision-settings-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-provision-settings-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string caption;
    bool firstTab = false, shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        ui::Timer look(nullptr, "LookAtTheSettings");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            auto* f = dynamic_cast<ledger::TFProvizNastr*>(ui::App().ActiveModalForm());
            // Ticks that come before the settings window is up, or while some other form is on
            // top, do nothing and wait for the next one.
            if (f == nullptr)
                return;
            caption = f->Caption();
            // The page is compared by address, so a different tab with the same title would not
            // pass.
            firstTab = f->PageControl1.ActivePage() == &f->TabSheet1;
            fe.Flush();
            shot = fe.SaveWindowImage(*f, (shots / "provision-settings.png").string());
            // Ends the modal state, which lets the OpenFeature call below return.
            f->SetModalResult(ui::mrCancel);
        };
        // Must be running before OpenFeature, since nothing after that call is reached until the
        // window closes.
        look.SetEnabled(true);
        OpenFeature(6, 67, 700, "Настройка на провизиите");
        ui::App().ProcessMessages();
        // Stopped before the main window goes, so the handler does not fire during the teardown.
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Настройка на провизиите");
    EXPECT_TRUE(firstTab);
    EXPECT_TRUE(shot);
}

} // namespace gui_provision_settings_menu_test
} // namespace app
