// The text import from the main menu on the Qt front end (offscreen), on both roads: 1/805/849
// opens the list "Импортиране на данни" with the seven kinds that have handling; kind 11 with a
// file chosen in the open-file dialog posts two accounting entries 889 on the seeded chart of
// accounts and says so; kind 3 asks whether to import the invoice it counted and posts it on the
// seeded customer and article. The list, the dialog and the question are saved as pictures
// under <out>/textimport.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "appserver/ServerOptions.h"
#include "common/TDLGComboBox_Frm.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"
#include "testing/BothModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_text_import_menu_test {

class GuiTextImportMenu : public ::testing::TestWithParam<testkit::Mode> {
protected:
    std::string Shot(const std::string& name) const {
        return (apptests::MenuShots("textimport") /
                ("textimport-" + name +
                 (GetParam() == testkit::Mode::Local ? "-local" : "-server") + ".png"))
            .string();
    }
};

TEST_P(GuiTextImportMenu, TheKindListAndTheEntriesOfAFile) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    reporttest::TempDir dir;
    const std::string file = dir.File("entries.csv");
    const std::string line = ";05.06.2024;501;0;0;0;0;0;0;75.5;411;0;0;0;0;0;0;75.5;Вноска";
    std::ofstream(file, std::ios::binary) << "1" << line << "\r\n1" << line << "\r\n2" << line;
    testkit::TestServer server("gui-text-import-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, kinds, messages;
    std::string caption, label;
    bool listShot = false, fileShot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& modal) {
            if (auto* box = dynamic_cast<ui::MessageForm*>(&modal)) {
                messages.push_back(box->MessageText());
                modal.SetModalResult(ui::mrOk);
                return;
            }
            auto* list = dynamic_cast<common::TDLGComboBox_Frm*>(&modal);
            if (list == nullptr)
                return;
            caption = list->Caption();
            label = list->Gr.Caption();
            for (int i = 0; i < list->CBox.Items().Count(); ++i)
                kinds.push_back(list->CBox.Items()[i]);
            fe.Flush();
            listShot = fe.SaveWindowImage(modal, Shot("list"));
            list->CBox.SetItemIndex(6);
            fe.ClickControl(list->OkBtn);
        });
        // The open-file dialog is Qt's own window.
        ui::Timer answer(nullptr, "AnswerTheFileDialog");
        answer.SetInterval(40);
        answer.OnTimer = [&](ui::Component&) {
            if (!fileShot)
                fileShot = fe.AnswerOpenFileDialog(file, Shot("open-dialog"));
        };
        answer.SetEnabled(true);
        desk.Run(1, 805, 849, "Импорт на документи от текстов файл");
        answer.SetEnabled(false);
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Импортиране на данни");
    EXPECT_EQ(label, "Вид на импорта");
    EXPECT_EQ(kinds, (std::vector<std::string>{
                         "Импорт на фактури (Стандартни) ", "Импорт на фактури (PPC/PDA)",
                         "Импорт на наличност от PPC/PDA", "Импорт на фактури доставки (НЕД 725) ",
                         "Импорт продажби(789) Zimmelhorf ", "Импорт на дневник покупки от НАП",
                         "Импорт счет. статии - НЕД 889"}));
    EXPECT_TRUE(listShot);
    EXPECT_TRUE(fileShot);
    EXPECT_EQ(messages,
              std::vector<std::string>{"Импортирането приключи!\r\nИмпортирани документи:2"});
    EXPECT_EQ(server.OpenFirm()
                  ->Db()
                  .QueryValue("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 889")
                  .AsInteger(),
              2);
}

// Kind 3: the count's question and the missing customer's question pictured; the document of
// the missing customer skipped, the invoice of the seeded customer posted.
TEST_P(GuiTextImportMenu, TheSalesInvoicesQuestion) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    reporttest::TempDir dir;
    const std::string file = dir.File("sales.csv");
    std::ofstream(file, std::ios::binary)
        << "16;S;1;05.06.2024;1;Демо стока;20;10;3;;;;Нов;;404;;;;банка;BGN\r\n"
        << "15;S;1;05.06.2024;1;Демо стока;20;10;3;;;;;;1;;;;банка;BGN\r\n";
    testkit::TestServer server("gui-text-import-sales",
                               [](appserver::ServerOptions& o) { o.DemoRows = true; });
    // The field separator, which no window enters yet.
    testkit::SetFirmSetting(server, 262, 0, 1, 8, ";");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, messages;
    bool questionShot = false, fileShot = false, missingShot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& modal) {
            if (auto* box = dynamic_cast<ui::MessageForm*>(&modal)) {
                messages.push_back(box->MessageText());
                const bool question = modal.FindControl("Yes") != nullptr;
                if (question) {
                    fe.Flush();
                    questionShot = fe.SaveWindowImage(modal, Shot("sales-question"));
                }
                modal.SetModalResult(question ? ui::mrYes : ui::mrOk);
                return;
            }
            // The missing customer's question: pictured, the document skipped.
            if (modal.Name() == "MissingCardQuestion") {
                fe.Flush();
                missingShot = fe.SaveWindowImage(modal, Shot("sales-missing-customer"));
                fe.ClickControl(*modal.FindControl("Skip"));
                return;
            }
            if (auto* list = dynamic_cast<common::TDLGComboBox_Frm*>(&modal)) {
                list->CBox.SetItemIndex(0);
                fe.ClickControl(list->OkBtn);
            }
        });
        ui::Timer answer(nullptr, "AnswerTheFileDialog");
        answer.SetInterval(40);
        answer.OnTimer = [&](ui::Component&) {
            if (!fileShot)
                fileShot = fe.AnswerOpenFileDialog(file, "");
        };
        answer.SetEnabled(true);
        desk.Run(1, 805, 849, "Импорт на документи от текстов файл");
        answer.SetEnabled(false);
    }
    ui::App().Reset();
    EXPECT_TRUE(questionShot);
    EXPECT_TRUE(missingShot);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].rfind("Във файл " + file + " са открити 2 документа!", 0), 0u)
        << messages[0];
    EXPECT_NE(messages[1].find("Импортирани: 1 документа!"), std::string::npos) << messages[1];
    EXPECT_EQ(server.OpenFirm()->Db().QueryValue("SELECT COUNT(*) FROM DBSys.F_PROD").AsInteger(),
              1);
}

INSTANTIATE_TEST_SUITE_P(, GuiTextImportMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_text_import_menu_test
} // namespace app
