// The offsetting document from the main menu on the Qt front end (offscreen): row 1/707/7081
// opens its window as an MDI child with the menu's caption, on the customers' page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "ledger/reports/debts/TfmPrisZad.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_offsetting_window_test {

namespace fs = std::filesystem;

TEST(GuiOffsettingWindow, MenuOpensTheWindowOnTheCustomersPage) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "offsetting";
    fs::create_directories(shots);
    testkit::TestServer server("gui-offsetting");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, page;
    int tag = 0, pageTag = -1;
    bool child = false, shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        testkit::ModalCanceller guard(modals);
        OpenFeature(1, 707, 7081, "Прихващане на вземания и задължения");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<ledger::TfmPrisZad*>(f)) {
                caption = w->Caption();
                tag = w->Tag();
                child = w->GetFormStyle() == ui::FormStyle::MDIChild;
                pageTag = w->PageTag();
                if (const ui::TabSheet* s = w->PageControl1.ActivePage())
                    page = s->Caption();
                fe.Flush();
                shot = fe.SaveWindowImage(*w, (shots / "offsetting-7081.png").string());
                w->Close();
            }
        ui::App().ProcessMessages();
        guard.Stop();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Прихващане на вземания и задължения");
    EXPECT_EQ(tag, 7081);
    EXPECT_TRUE(child);
    EXPECT_EQ(pageTag, 0);
    EXPECT_EQ(page, "Клиенти");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(modals.empty()) << modals.front();
}

} // namespace gui_offsetting_window_test
} // namespace app
