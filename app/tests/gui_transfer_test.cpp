// The transfer between warehouses on the Qt front end (offscreen): the main menu's row 1/705/301
// opens it as a child window with the menu caption and Tag 301; F5 maximises it, Escape with an
// empty accounting date closes it. The window is saved as a screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "warehouse/transfers/TPrem_form.h"

namespace app {
namespace gui_transfer_test {

namespace fs = std::filesystem;

warehouse::TPrem_form* OpenTransfer() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<warehouse::TPrem_form*>(f))
            return t;
    return nullptr;
}

TEST(GuiTransfer, MenuOpensTheTransferAsAChildWindow) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "transfer";
    fs::create_directories(shots);
    testkit::TestServer server("gui-transfer");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    int tag = 0;
    bool child = false, shot = false, maximised = false, closed = false;
    std::string caption;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        testkit::ModalCanceller guard(modals);
        OpenFeature(1, 705, 301, "301. Преместване от склад в склад");
        ui::App().ProcessMessages();
        if (auto* t = OpenTransfer()) {
            tag = t->Tag();
            child = t->GetFormStyle() == ui::FormStyle::MDIChild;
            caption = t->Caption();
            fe.Flush();
            shot = fe.SaveWindowImage(*t, (shots / "transfer-301.png").string());
            // Maximising moves the focus on: the accounting date is filled for its check.
            auto& session = common::CurrentSession();
            session.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
            session.WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
            t->DataSch.SetText("15.03.2024");
            t->PressKey(ui::VK_F5);
            ui::App().ProcessMessages();
            maximised = t->GetWindowState() == ui::WindowState::Maximized;
            t->DataSch.SetText("");
            t->PressKey(ui::VK_ESCAPE);
            ui::App().ProcessMessages();
            closed = OpenTransfer() == nullptr;
        }
        guard.Stop();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(tag, 301);
    EXPECT_TRUE(child);
    EXPECT_EQ(caption, "301. Преместване от склад в склад");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(maximised);
    EXPECT_TRUE(closed);
}

} // namespace gui_transfer_test
} // namespace app
