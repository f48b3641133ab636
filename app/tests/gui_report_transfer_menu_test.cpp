// Report definitions carried from the main menu on the Qt front end (offscreen), on a fresh
// firm: report 310 built in the designer (3/315/3151), exported by 3/315/3153 into a folder and
// imported from it by 3/315/3154 under 410, which the designer then opens with 310's formula.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "designer/TFGS_Import.h"
#include "designer/TNast_GS.h"
#include "exchange/TDriveSelForm.h"
#include "exchange/TFGS_Export.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"
#include "reporting/TUniBoxForm.h"
#include "testing/ReportTestUtil.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_report_transfer_menu_test {

namespace fs = std::filesystem;

template <class W> W* Child() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* w = dynamic_cast<W*>(f))
            return w;
    return nullptr;
}

TEST(GuiReportTransferMenu, AReportExportedAndImportedUnderAnotherNumberOpensInTheDesigner) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "report-transfer-menu";
    fs::create_directories(shots);
    reporttest::TempDir folder;
    testkit::TestServer server("gui-report-transfer");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> messages, asked, folders;
    std::string number = "310", formula, tokens;
    int listed = 0;
    bool exportShot = false, importShot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        exchange::InstallDirectoryDialog();
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        ui::Timer answer(nullptr, "AnswerTheDialogs");
        answer.SetInterval(40);
        answer.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (auto* f = dynamic_cast<exchange::TDriveSelForm*>(modal)) {
                // The folder the user picks in the folder window.
                folders.push_back(f->DirLabel.Caption());
                f->DirectoryListBoxEx1.SetDirectory(folder.Path());
                f->BitBtn1.Click();
            } else if (auto* box = dynamic_cast<reporting::TUniBoxForm*>(modal)) {
                box->Edit1.SetText(number);
                box->BitBtn1.Click();
            } else if (auto* m = dynamic_cast<ui::MessageForm*>(modal)) {
                messages.push_back(m->MessageText());
                m->SetModalResult(ui::mrOk);
            } else if (auto* d = dynamic_cast<designer::TFGS_Import*>(modal)) {
                asked.push_back(d->Label1.Caption());
                fe.Flush();
                fe.ProcessEvents();
                d->RadioGroup1.SetItemIndex(2);
                importShot = fe.SaveWindowImage(*d, (shots / "import-question.png").string());
                d->Edit1.SetText("410");
                d->BitBtn1.Click();
            }
        };
        answer.SetEnabled(true);

        OpenFeature(3, 315, 3151, "Дизайнер на справки");
        ui::App().ProcessMessages();
        auto* w = Child<designer::TNast_GS>();
        ASSERT_NE(w, nullptr);
        w->AdvStringGrid1.UserSelectCell(1, 1);
        w->RichEdit1.SetText("2:1*3");
        w->SpeedButton16.Click();
        w->B_Save.Click();
        ui::App().ProcessMessages();
        w->Close();
        ui::App().ProcessMessages();

        OpenFeature(3, 315, 3153, "Експорт на справки");
        ui::App().ProcessMessages();
        auto* e = Child<exchange::TFGS_Export>();
        ASSERT_NE(e, nullptr);
        listed = e->Spravki.RecordCount();
        e->DBGrid1.SetFocus();
        e->DBGrid1.UserSetText("True");
        e->DBGrid1.PostRow();
        fe.Flush();
        fe.ProcessEvents();
        exportShot = fe.SaveWindowImage(*e, (shots / "export-window.png").string());
        e->Button1.Click();
        ui::App().ProcessMessages();
        e->Close();
        ui::App().ProcessMessages();

        OpenFeature(3, 315, 3154, "Импорт на справки");
        ui::App().ProcessMessages();

        number = "410";
        OpenFeature(3, 315, 3151, "Дизайнер на справки");
        ui::App().ProcessMessages();
        w = Child<designer::TNast_GS>();
        ASSERT_NE(w, nullptr);
        formula = w->AdvStringGrid1.Cells(1, 1);
        tokens = w->AdvStringGrid2.Cells(1, 1);
        answer.SetEnabled(false);
        w->Close();
        ui::App().ProcessMessages();
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Данните са записани.", "Експортът приключи успешно!",
                                        "Импорта приключи успешно!"}));
    EXPECT_EQ(asked, std::vector<std::string>{"Съществува справка №310 - НОВА"});
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], folders[1]);
    EXPECT_FALSE(folders[0].empty());
    EXPECT_EQ(formula, "2:1*3");
    EXPECT_EQ(tokens, "2:1\n3\n*\n;\n");
    EXPECT_TRUE(exportShot);
    EXPECT_TRUE(importShot);
}

} // namespace gui_report_transfer_menu_test
} // namespace app
