// The statement entry in leva on the Qt front end (offscreen): the menu row 1/709/7091 opens it
// as a child window of the main window with Tag 7091, the bank account is chosen in its tree
// and the window is saved as a screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "bank/TFBank1Lv.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/FirmSettings.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_bank_statement_test {

TEST(GuiBankStatement, TheMenuOpensTheLevaStatementWindow) {
    const auto shots = apptests::MenuShots("bank-statement");
    testkit::TestServer server("gui-bank-statement");
    testkit::SetFirmSetting(server, 1, 709, 7091, 2, "991");
    testkit::SetFirmSetting(server, 1, 709, 7091, 1, "999");
    server.FirmExec("INSERT INTO DBKart.Banks (ID, Text_text) VALUES ('BNK', 'Банка Пример');"
                    "INSERT INTO DBKart.BankSSm (Id, Text_text) VALUES ('ACC1', 'BNK');");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    int tag = 0;
    bool child = false, shot = false;
    std::string caption, statementsRoot;
    {
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        desk.Open<bank::TFBank1Lv>(
            1, 709, 7091, "7091. Въвеждане на банкови извлечения - лева", [&](bank::TFBank1Lv& w) {
                tag = w.Tag();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                caption = w.Caption();
                w.Tree.UserSelect(w.FindBankaNode("Банка Пример")->Item(0));
                ui::App().ProcessMessages();
                if (w.Tree1.TopCount() > 0)
                    statementsRoot = w.Tree1.Top(0)->Text();
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "statement-7091.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(tag, 7091);
    EXPECT_TRUE(child);
    EXPECT_TRUE(shot);
    EXPECT_EQ(caption, "7091. Въвеждане на банкови извлечения - лева");
    EXPECT_EQ(statementsRoot, "Извлечения");
}

} // namespace gui_bank_statement_test
} // namespace app
