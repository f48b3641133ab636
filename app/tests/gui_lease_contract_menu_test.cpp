// The lease contract entry from the main menu on the Qt front end (offscreen): 1/565/5656 opens
// "Договор за аренда" with the focus on the contract number, saved as a screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "contracts/landlease/TAGDogovor.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_lease_contract_menu_test {

namespace fs = std::filesystem;

// Calls the menu's dispatcher directly in local mode and searches the MDI children for the
// contract window it should leave open. Whatever is read from that window is copied into locals
// declared outside the inner block, because the window, the main form and the workstation are gone
// by the time the checks run. The front end is created before the forms and outlives them.
TEST(GuiLeaseContractMenu, TheEntryOpensOnTheContractNumber) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "lease-contract";
    fs::create_directories(shots);
    testkit::TestServer server("gui-lease-contract");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string caption;
    bool found = false, focused = false, shot = false;
    int width = 0;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        OpenFeature(1, 565, 5656, "Договор за аренда");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<contracts::TAGDogovor*>(f)) {
                found = true;
                caption = w->Caption();
                // Compares addresses, so the focus has to be on this window's own DgID control.
                focused = w->ActiveControl() == &w->DgID;
                width = w->Width();
                fe.Flush();
                shot = fe.SaveWindowImage(*w, (shots / "lease-contract.png").string());
                w->Close();
            }
        ui::App().ProcessMessages();
        main.reset();
    }
    ui::App().Reset();
    // Stops here when no window was found: the values below would be mere defaults, and a width of
    // 0 would even pass the limit of 800.
    ASSERT_TRUE(found);
    EXPECT_EQ(caption, "Договор за аренда");
    EXPECT_TRUE(focused);
    EXPECT_LE(width, 800);
    EXPECT_TRUE(shot);
}

} // namespace gui_lease_contract_menu_test
} // namespace app
