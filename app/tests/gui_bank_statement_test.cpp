// The statement entry in leva on the Qt front end (offscreen): the menu row 1/709/7091 opens it
// as a child window of the main window with Tag 7091, the bank account is chosen in its tree
// and the window is saved as a screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "bank/TFBank1Lv.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/FirmSettings.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_bank_statement_test {

namespace fs = std::filesystem;

TEST(GuiBankStatement, TheMenuOpensTheLevaStatementWindow) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "bank-statement";
    fs::create_directories(shots);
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
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get()); // as the program's start-up does
        main->Show();
        testkit::ModalCanceller guard(modals);
        OpenFeature(1, 709, 7091, "7091. Въвеждане на банкови извлечения - лева");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<bank::TFBank1Lv*>(f)) {
                tag = w->Tag();
                child = w->GetFormStyle() == ui::FormStyle::MDIChild;
                caption = w->Caption();
                w->Tree.UserSelect(w->FindBankaNode("Банка Пример")->Item(0));
                ui::App().ProcessMessages();
                if (w->Tree1.TopCount() > 0)
                    statementsRoot = w->Tree1.Top(0)->Text();
                fe.Flush();
                shot = fe.SaveWindowImage(*w, (shots / "statement-7091.png").string());
                w->Close();
            }
        ui::App().ProcessMessages();
        guard.Stop();
        ui::App().SetMainForm(nullptr);
        main.reset();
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
