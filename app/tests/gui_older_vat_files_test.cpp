// The VAT files of a year before 2007 started from the main menu's row 5/50/579 on the Qt front
// end (offscreen): the year, period and directory, the renumbering question, then the method;
// Cancel at the method leaves the ledger's row numbers and the directory as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "admin/TExportForm.h"
#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "exchange/TDriveSelForm.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/TDlgForm.h"
#include "reporting/RadioChoiceForms.h"
#include "testing/GuiSteps.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_older_vat_files_test {

// Walks the export through four dialogs and backs out at the last one, then checks that nothing
// was written. A repeated step recognises each modal form by its class, notes a text from it in
// seen and presses its button, so seen records both the texts and their order. The ledger rows and
// the output directory are examined only after the windows and the workstation are gone.
TEST(GuiOlderVatFiles, CancelAtTheMethodChangesNothing) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-older-vat-files");
    // The period's last day, 31 May 2006, is what the export dialog must show for period 5. The
    // row numbers 3 and 7 leave a gap, so closing it up by renumbering would show in the final
    // query.
    server.FirmExec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
                    " (2006, 5, '2006-05-01', '2006-05-31');"
                    "INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, NDoc, DataDoc) VALUES"
                    " (2006, 5, 1, 3, '0012', '2006-05-12'), (2006, 5, 1, 7, '9', '2006-05-13')");
    // The process id keeps test processes running side by side apart. Leftovers under the same
    // name are removed, because the last check needs a directory that starts empty.
    const std::string dir = ::testing::TempDir() + "/gui_older_vat_" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> seen;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        common::CurrentSession().Nastr_4_802_700_3 = true;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        testkit::GuiSteps steps([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (auto* f = dynamic_cast<admin::TExportForm*>(modal)) {
                f->GodCB.SetText("2006");
                f->PeriodDDS.SetText("5");
                // Setting the text does not move the focus out of the field, so the exit handler
                // is called directly. LDate is read only after it.
                f->PeriodDDSExit();
                seen.push_back("export " + f->LDate.Caption());
                f->BitBtn1.Click();
            } else if (auto* d = dynamic_cast<exchange::TDriveSelForm*>(modal)) {
                // Set before the button is pressed, so that the export is pointed at the directory
                // checked at the end.
                d->DirectoryListBoxEx1.SetDirectory(dir);
                seen.push_back("directory");
                d->BitBtn1.Click();
            } else if (auto* q = dynamic_cast<ui::TDlgForm*>(modal)) {
                fe.Flush();
                seen.push_back(q->TextL.Caption());
                // Yes is needed to get as far as the method dialog; a refusal here would test a
                // different way out.
                q->YesBtn.Click();
            } else if (auto* m = dynamic_cast<reporting::TWidDnevnikForm*>(modal)) {
                fe.Flush();
                seen.push_back(m->RedRG.Caption());
                // The Cancel of the method dialog, the last point before the renumbering.
                m->BitBtn2.Click();
            }
        });
        steps.Start();
        OpenFeature(5, 50, 579, "579. Файлове по ЗДДС");
        steps.Stop();
        main.reset();
    }
    ui::App().Reset();
    // The whole list is compared, so a dialog that is missing, repeated or out of order fails the
    // test.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "export 31.05.2006", "directory",
                        "Създаването на ДДС дискета ще преномерира дневниците на покупките и "
                        "продажбите. Сигурен ли сте?",
                        "Метод на преномериране ..."}));
    // Opened anew after the session has ended, so the query reads what is stored and not what a
    // window still holds.
    auto firm = server.OpenFirm();
    // The inner query sorts by No before the rows are joined: row 3 with document 0012 and row 7
    // with document 9 give "3 0012,7 9".
    EXPECT_EQ(firm->Db()
                  .QueryValue("SELECT GROUP_CONCAT(No || ' ' || NDoc, ',') FROM (SELECT No, NDoc"
                              " FROM DBSys.S_DDDS ORDER BY No)")
                  .AsString(),
              "3 0012,7 9");
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

} // namespace gui_older_vat_files_test
} // namespace app
