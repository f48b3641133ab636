// The VAT files of 2013 started from the main menu's row 5/50/579 on the Qt front end
// (offscreen): the year, period and directory, the renumbering question and the method of the
// current writer, the ledger renumbered, then OK at the missing return's question ends without
// files.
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
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "reporting/RadioChoiceForms.h"
#include "testing/GuiSteps.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_vat_agency_files_test {

// Runs the VAT files feature against two seeded sales rows and checks both the dialogue and what
// it did to the data. A GuiSteps script answers each dialog by type and notes its text in seen, so
// the expected list fixes the order of the steps. The method chosen on the way decides the new row
// numbers, which are read back from the server after the workstation is closed. The target
// directory is a fresh one, so any file in it would come from this run.
TEST(GuiVatAgencyFiles, Year2013ReachesTheCurrentWriter) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-vat-agency-files");
    // The rows are chosen so that the orders differ: document 12 has the earlier date and the
    // lower RNom, document 7 the lower number. By document number 7 comes first, by date or by the
    // old RNom it would be 12.
    server.FirmExec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
                    " (2013, 6, '2013-06-01', '2013-06-30');"
                    "INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc, DataDoc, RNom)"
                    " VALUES (2013, 6, 1, '12', '2013-06-12', 5), (2013, 6, 1, '7', '2013-06-13',"
                    " 9)");
    // The process number keeps the directories of parallel runs apart, and remove_all clears what
    // an earlier process with the same number may have left.
    const std::string dir = ::testing::TempDir() + "/gui_vat_agency_" + std::to_string(::getpid());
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
                f->GodCB.SetText("2013");
                f->PeriodDDS.SetText("6");
                // Setting the text from code does not leave the field, so the exit handler is
                // called by hand. The date read next is the end of period 6 in the seeded table,
                // 30.06.2013.
                f->PeriodDDSExit();
                seen.push_back("export " + f->LDate.Caption());
                f->BitBtn1.Click();
            } else if (auto* d = dynamic_cast<exchange::TDriveSelForm*>(modal)) {
                d->DirectoryListBoxEx1.SetDirectory(dir);
                seen.push_back("directory");
                d->BitBtn1.Click();
            } else if (auto* q = dynamic_cast<ui::TDlgForm*>(modal)) {
                fe.Flush();
                seen.push_back(q->TextL.Caption());
                q->YesBtn.Click();
            } else if (auto* m = dynamic_cast<reporting::TWidDnevnikForm*>(modal)) {
                fe.Flush();
                seen.push_back(m->RedRG.Caption());
                m->RedRG.SetItemIndex(1); // by document number
                m->BitBtn1.Click();
            } else if (auto* box = dynamic_cast<ui::MessageForm*>(modal)) {
                fe.Flush();
                const std::string& text = box->MessageText();
                const std::string missing = "Не са открити данни за избрания период!";
                // A message that starts with the expected sentence is cut down to it, so the rest
                // of its text does not matter. Another message is kept whole and makes the
                // comparison fail with its full wording.
                seen.push_back(text.rfind(missing, 0) == 0 ? missing : text);
                box->FindControlAs<ui::Button>("OK")->Click();
            }
        });
        steps.Start();
        OpenFeature(5, 50, 579, "579. Файлове по ЗДДС");
        steps.Stop();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "export 30.06.2013", "directory",
                        "Създаването на ДДС дискета ще преномерира дневниците на покупките и "
                        "продажбите. Сигурен ли сте?",
                        "Метод на преномериране ...", "Не са открити данни за избрания период!"}));
    auto firm = server.OpenFirm();
    // The inner query sorts by RNom before the pairs are joined, so the text lists the rows by
    // their new numbers. RNom 5 and 9 have become 2 and 1: document 7 is first and document 12
    // second, compared as numbers, since as text '12' would sort before '7'.
    EXPECT_EQ(firm->Db()
                  .QueryValue("SELECT GROUP_CONCAT(RNom || ' ' || NDoc, ',') FROM (SELECT RNom,"
                              " NDoc FROM DBSys.DDSPROD_EURO ORDER BY RNom)")
                  .AsString(),
              "1 7,2 12");
    // This has to be checked before the directory is removed.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

} // namespace gui_vat_agency_files_test
} // namespace app
