// The balance sheet's definition editor in the program: on the Qt front end (offscreen) row
// 4/802/819 opens it as an MDI child over the current definition table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "ledger/reports/statements/StatementDefinitionForms.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_statement_definitions_menu_test {

namespace fs = std::filesystem;

TEST(GuiStatementDefinitionsMenu, BalanceEditorOpensOverItsTable) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "statement-definitions";
    fs::create_directories(shots);
    testkit::TestServer server("gui-statement-definitions");
    server.FirmExec(
        "INSERT INTO DBSys.balansF (RowId, ARazd, AOtchSt) VALUES (1, 'Машини', '204')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, label;
    int rows = 0;
    bool child = false, shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        testkit::ModalCanceller guard(modals);
        OpenFeature(4, 802, 819, "Създаване на баланс");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<ledger::TBuildBalansForm*>(f)) {
                caption = w->Caption();
                label = w->TBNameL.Caption();
                rows = w->Table1.Active() ? w->Table1.RecordCount() : -1;
                child = w->GetFormStyle() == ui::FormStyle::MDIChild;
                fe.Flush();
                shot = fe.SaveWindowImage(*w, (shots / "balance-definition.png").string());
                w->Close();
            }
        guard.Stop();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Създаване на БАЛАНС");
    EXPECT_EQ(label, "Текуща настройка: balansF");
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(child);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(modals.empty());
}

} // namespace gui_statement_definitions_menu_test
} // namespace app
