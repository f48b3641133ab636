// The balance sheet's definition editor in the program: on the Qt front end (offscreen) row
// 4/802/819 opens it as an MDI child over the current definition table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "ledger/reports/statements/StatementDefinitionForms.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_statement_definitions_menu_test {

// Puts one definition row into the server's balansF table, opens the editor through the menu
// numbers and checks what it shows. The callback given to the desk copies the window's state into
// locals declared outside the block, so the checks can run after the desk is gone and the
// application reset.
TEST(GuiStatementDefinitionsMenu, BalanceEditorOpensOverItsTable) {
    const auto shots = apptests::MenuShots("statement-definitions");
    testkit::TestServer server("gui-statement-definitions");
    // The row goes in before the desk opens the window, and the expected record count of 1 rests
    // on it.
    server.FirmExec(
        "INSERT INTO DBSys.balansF (RowId, ARazd, AOtchSt) VALUES (1, 'Машини', '204')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, label;
    int rows = 0;
    bool child = false, shot = false;
    {
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        desk.Open<ledger::TBuildBalansForm>(
            4, 802, 819, "Създаване на баланс", [&](ledger::TBuildBalansForm& w) {
                caption = w.Caption();
                label = w.TBNameL.Caption();
                // A closed table gives -1, so a failed check tells "never opened" (-1) from
                // "opened but empty" (0).
                rows = w.Table1.Active() ? w.Table1.RecordCount() : -1;
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "balance-definition.png").string());
            });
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
