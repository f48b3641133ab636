// The ledger's chart of accounts and account view from the main menu on the Qt front end
// (offscreen): row 4/802/804 opens the chart's dialog with its root expanded, and row
// 3/308/890 asks " Поглед към  " first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "ledger/reports/registers/TForm804a.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "reporting/RadioChoiceForms.h"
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
        // One timer looks at each dialog while it waits, then leaves it: the chart once its
        // picture is taken, the view's choice once its caption is read.
        ui::Ref<ui::Form> last;
        bool looked = false;
        ui::Timer look(nullptr, "LookAtTheDialogs");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr)
                return;
            if (auto* w = dynamic_cast<ledger::TForm804a*>(modal); w != nullptr && !looked) {
                if (w->AccountTree.TopCount() > 0) {
                    root = w->AccountTree.Top(0)->Text();
                    expanded = w->AccountTree.Top(0)->Expanded();
                    accounts = w->AccountTree.Top(0)->Count() > 0;
                }
                fe.Flush();
                shot = fe.SaveWindowImage(*w, (shots / "chart-of-accounts.png").string());
                looked = true;
            }
            if (auto* c = dynamic_cast<reporting::TPogledChoiceForm*>(modal))
                choice = c->Group.Caption();
            if (last.get() != modal)
                modals.push_back(modal->Name() + ": " + modal->Caption());
            last = ui::Ref<ui::Form>(modal);
            modal->SetModalResult(ui::mrCancel);
        };
        look.SetEnabled(true);
        OpenFeature(4, 802, 804, "Сметкоплан");
        OpenFeature(3, 308, 890, "Поглед към сметка");
        ui::App().ProcessMessages();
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

// The seed's chart seen in the chart window: the asset account 2041 kept by asset, unit and
// person, its depreciation 2414 by the asset's account, asset and unit, and the off-balance
// accounts 9121 and 990 of the kind "Задбалансова".
TEST(GuiLedgerMenu, TheSeedsChartKeepsAssetsByLevelsAndOffBalanceAccountsByKind) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-ledger-chart-seed");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::map<std::string, std::vector<std::string>> levels;
    std::map<std::string, std::string> kinds;
    bool looked = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        ui::Timer look(nullptr, "LookAtTheChart");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            auto* w = dynamic_cast<ledger::TForm804a*>(ui::App().ActiveModalForm());
            if (w == nullptr || looked)
                return;
            looked = true;
            for (const char* account : {"2041", "2414", "9121", "990"}) {
                ui::TreeNode* root = w->AccountTree.Top(0);
                for (int i = 0; i < root->Count(); ++i) {
                    ui::TreeNode* node = root->Item(i);
                    if (node->Text().rfind(std::string(account) + ". ", 0) != 0)
                        continue;
                    for (int j = 0; j < node->Count(); ++j)
                        levels[account].push_back(node->Item(j)->Text());
                    // Opened for editing, its kind read, left with Esc.
                    w->AccountTree.SetSelected(node);
                    EXPECT_TRUE(fe.ClickControl(w->BitBtn1)) << account;
                    kinds[account] = w->DBLookupComboBox1.Text();
                    EXPECT_TRUE(fe.ClickControl(w->btnEsc)) << account;
                    break;
                }
            }
            w->SetModalResult(ui::mrCancel);
        };
        look.SetEnabled(true);
        OpenFeature(4, 802, 804, "Сметкоплан");
        ui::App().ProcessMessages();
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    using Names = std::vector<std::string>;
    EXPECT_EQ(levels["2041"],
              (Names{"Инвентарен номер на актив", "Звено", "Материално отговорно лице"}));
    EXPECT_EQ(levels["2414"], (Names{"Сметка на актива", "Инвентарен номер на актив", "Звено"}));
    EXPECT_EQ(kinds["9121"], "Задбалансова");
    EXPECT_EQ(kinds["990"], "Задбалансова");
    EXPECT_EQ(kinds["2041"], "");
}

} // namespace gui_ledger_menu_test
} // namespace app
