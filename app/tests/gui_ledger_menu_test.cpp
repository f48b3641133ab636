// The ledger's chart of accounts and account view from the main menu on the Qt front end
// (offscreen): row 4/802/804 opens the chart's dialog with its root expanded, and row
// 3/308/890 asks " Поглед към  " first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "ledger/windows/TForm804a.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "reporting/RadioChoiceForms.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_ledger_menu_test {

namespace fs = std::filesystem;

TEST(GuiLedgerMenu, ChartOpensWithItsRootExpandedAndTheViewAsksItsKind) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "ledger-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-ledger-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string root, choice;
    bool expanded = false, accounts = false, shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // The chart is a dialog: it is looked at while it waits, then left like every other.
        ui::Timer look(nullptr, "LookAtTheChart");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            if (auto* c = dynamic_cast<reporting::TPogledChoiceForm*>(ui::App().ActiveModalForm()))
                choice = c->Group.Caption();
            auto* w = dynamic_cast<ledger::TForm804a*>(ui::App().ActiveModalForm());
            if (w == nullptr || shot)
                return;
            if (w->AccountTree.TopCount() > 0) {
                root = w->AccountTree.Top(0)->Text();
                expanded = w->AccountTree.Top(0)->Expanded();
                accounts = w->AccountTree.Top(0)->Count() > 0;
            }
            fe.Flush();
            shot = fe.SaveWindowImage(*w, (shots / "chart-of-accounts.png").string());
        };
        look.SetEnabled(true);
        testkit::ModalCanceller guard(modals);
        OpenFeature(4, 802, 804, "Сметкоплан");
        OpenFeature(3, 308, 890, "Поглед към сметка");
        ui::App().ProcessMessages();
        guard.Stop();
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(root, "Индивидуален сметкоплан");
    EXPECT_TRUE(expanded);
    EXPECT_TRUE(accounts);
    EXPECT_TRUE(shot);
    // The chart, then the view's choice, left: nothing else follows.
    ASSERT_EQ(modals.size(), 2u);
    EXPECT_EQ(modals[1].rfind("PogledChoiceForm:", 0), 0u) << modals[1];
    EXPECT_EQ(choice, " Поглед към  ");
}

} // namespace gui_ledger_menu_test
} // namespace app
