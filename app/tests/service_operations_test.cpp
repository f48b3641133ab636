// The service commands guarded by the service access code, the coded messages, the generic
// table editor and the abort of a pending shutdown.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "admin/TExportForm.h"
#include "admin/posting/PasswordHash.h"
#include "admin/posting/ServiceAccessCode.h"
#include "app/ExportVatFilesDialog.h"
#include "app/FeatureDispatch.h"
#include "app/ServiceCommands.h"
#include "app/ShellFeatures.h"
#include "app/ShutdownAbort.h"
#include "app/TFormMess.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "common/TDLGComboBox_Frm.h"
#include "common/TFormGod.h"
#include "common/YearMonthPrompts.h"
#include "exchange/TDriveSelForm.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/TProgressForm.h"
#include "platform/ui/TestDriver.h"
#include "reporting/TFormArhNo.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/FolderWindowAnswers.h"
#include "testing/ReportTestUtil.h"

namespace app {

using namespace features;
namespace service_operations_test {

// Every test starts with the hash of the code 482913 stored and with 2019 as the answer to the
// year question. Rows are written and read directly in the firm's store, while the commands under
// test run through the windows.
class ServiceOperations : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // The non-administrator that one of the tests logs in as.
        server.AddUser(12, "Иван Петров", "x1234", false);
    }
    void SetUp() override {
        BothModes::SetUp();
        // The firm's store, written beside the server; the table editor still opens it itself.
        firm_ = Server().OpenFirm();
        // Only the hash is stored, under the four keys by which the service code is looked up. The
        // six-character code is written directly, past the prompt that asks for at least eight
        // characters. The minimum cost keeps the hashing quick.
        Db().Execute("INSERT INTO DBSys.AdminSettings (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                     "VALUES (?, ?, ?, ?, ?)",
                     {admin::kServiceCodeVidRab, admin::kServiceCodeSubRab,
                      admin::kServiceCodeNomer, admin::kServiceCodeVidNastr,
                      admin::HashPassword("482913", admin::PasswordCost::Minimum)});
        // 2019 is the year of the rows that Pair writes, so the commands find them without a year
        // window.
        common::ReportStepHooks hooks;
        hooks.AskYear = [](int& year) {
            year = 2019;
            return true;
        };
        common::SetReportStepHooks(hooks);
    }
    void TearDown() override {
        common::SetReportStepHooks({});
        // The session is let go before the base class takes down the server it was opened from.
        firm_.reset();
        BothModes::TearDown();
    }
    data::Database& Db() { return firm_->Db(); }

    // Queues the answer to one prompt, so a test calls it once for each time the code will be
    // asked.
    void AnswerCode(const std::string& code) {
        driver_.OnModal("PasswordDlg", [code](ui::Form& f) {
            static_cast<ui::TInputForm&>(f).Value.SetText(code);
            f.SetModalResult(ui::mrOk);
        });
    }
    // A reversed document and its reversal, whose journal lines cancel out.
    void Pair(std::int64_t sar, std::int64_t reversal) {
        // Pair(10, 11) writes document 10/10 with BelStorno 1 and no reference, and 11/11 with
        // BelStorno 9 whose Star1 and Star2 point back to 10/10. Their journal lines of 80 and -80
        // on account 411 add up to 0.
        for (auto [s, bel, star, amount] :
             {std::tuple<std::int64_t, int, std::int64_t, double>{sar, 1, 0, 80.0},
              {reversal, 9, sar, -80.0}}) {
            Db().Execute("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, BelStorno, "
                         "Star1, Star2) VALUES (2019, 2, 301, ?, ?, ?, ?, ?)",
                         {s, s, bel, star, star});
            Db().Execute("INSERT INTO DbSysD.S_MST_D (Smetka, Godina, Mesec, \"No\", NED, SAR1, "
                         "SAR2, SARN, NStat, SumDt) VALUES ('411', 2019, 2, ?, 301, ?, ?, 1, 1, ?)",
                         {s, s, s, amount});
        }
    }
    // Counts both halves of a pair, so one call of Pair gives 2.
    std::int64_t Documents() {
        return Db().QueryValue("SELECT COUNT(*) FROM DbSysD.SYS_VD_D").AsLargeInt();
    }

    ui::TestDriver driver_;
    std::unique_ptr<data::Session> firm_;
};

TEST_P(ServiceOperations, StornoPurgeDeletesTheCancellingPairOfTheChosenArray) {
    Pair(10, 11);
    AnswerCode("482913");
    driver_.OnModal("DLGComboBox_Frm", [](ui::Form& f) {
        auto& dlg = static_cast<common::TDLGComboBox_Frm&>(f);
        dlg.CBox.SetItemIndex(1); // DbSysD
        dlg.OkBtn.Click();
    });
    // Answers the closing message, the last window of the run after the code and the array choice.
    driver_.OnModal("*", driver_.PressButton("OK"));
    PurgeStornoDocumentsCommand();
    EXPECT_EQ(Documents(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!\r\nПрепоръчително е да "
                                     "извършите компресиране на архивните масиви преди да "
                                     "продължите!");
}

TEST_P(ServiceOperations, StornoPurgeAsksTheYearAndItsProgressReachesTheNumberOfPairs) {
    // Drops the fixed answer of SetUp first, so that the year is really asked in the installed
    // window.
    common::SetReportStepHooks({});
    common::InstallYearMonthPrompts(); // what the program installs
    Pair(10, 11);
    Pair(20, 21);
    Pair(30, 31);
    AnswerCode("482913");
    driver_.OnModal("TFormGod", [this](ui::Form& f) {
        driver_.SetText(static_cast<common::TFormGod&>(f).GodCB, "2019");
        driver_.Click(static_cast<common::TFormGod&>(f).OkBtn);
    });
    driver_.OnModal("DLGComboBox_Frm", [](ui::Form& f) {
        auto& dlg = static_cast<common::TDLGComboBox_Frm&>(f);
        dlg.CBox.SetItemIndex(1);
        dlg.OkBtn.Click();
    });
    // The last pair's step fills the bar and closes the window before the closing message.
    int position = -1;
    driver_.OnModal("*", [&position](ui::Form& f) {
        // A progress window that is already gone counts as filled. The starting -1 remains only if
        // the closing message never came.
        position = ui::ProgressForm() != nullptr ? ui::ProgressForm()->PrBar.Position() : 3;
        f.SetModalResult(ui::mrOk);
    });
    PurgeStornoDocumentsCommand();
    EXPECT_EQ(Documents(), 0);
    // One step for each pair: three pairs bring the bar to 3.
    EXPECT_EQ(position, 3);
    // An answer left over would mean that one of the windows, such as the year's, was never shown.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ServiceOperations, StornoPurgeStopsOnAWrongCodeAndOnACancelledArrayChoice) {
    Pair(10, 11);
    // No answer is queued for the array choice: a wrong code has to end the command before that
    // window, without a message.
    AnswerCode("000000");
    PurgeStornoDocumentsCommand();
    EXPECT_EQ(Documents(), 2);
    EXPECT_TRUE(driver_.Messages().empty());

    AnswerCode("482913");
    driver_.OnModal("DLGComboBox_Frm", [](ui::Form& f) {
        auto& dlg = static_cast<common::TDLGComboBox_Frm&>(f);
        // An array is selected all the same, to show that Cancel counts and not the selection.
        dlg.CBox.SetItemIndex(1);
        dlg.CancelBtn.Click();
    });
    PurgeStornoDocumentsCommand();
    EXPECT_EQ(Documents(), 2);
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(ServiceOperations, StornoPurgeOfAYearWithoutReversalsOnlySaysSo) {
    // No pair is written here, so the year has nothing to purge. The 2019 in the message comes
    // from the year hook.
    AnswerCode("482913");
    driver_.OnModal("DLGComboBox_Frm", driver_.PressButton("OkBtn"));
    PurgeStornoDocumentsCommand();
    EXPECT_EQ(driver_.LastMessage(), "Не са открити сторна за 2019 г.");
}

TEST_P(ServiceOperations, NoCodeIsAcceptedBeforeTheAdministratorSetsOne) {
    // Removes the hash stored by SetUp, which leaves the firm as one where no code was ever set.
    Db().Execute("DELETE FROM DBSys.AdminSettings WHERE VidRab = ? AND SubRab = ? AND Nomer = ?",
                 {admin::kServiceCodeVidRab, admin::kServiceCodeSubRab, admin::kServiceCodeNomer});
    // With no code stored, an empty entry must not count as a match: it is refused for its length
    // and the result is false.
    AnswerCode("");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(AskServiceAccessCode("Контрол за достъп"));
    EXPECT_EQ(driver_.LastMessage(), "Кодът за достъп трябва да е поне 8 знака!");
    EXPECT_FALSE(admin::ServiceCodeMatches("482913", "482913")); // a clear text is no hash
    // The administrator sets the code there and goes on; the next ask checks it.
    AnswerCode("Код-2026!");
    // Setting the code takes two prompts with the same text, hence two answers for one call. Its
    // nine characters meet the minimum of eight.
    AnswerCode("Код-2026!");
    EXPECT_TRUE(AskServiceAccessCode("Контрол за достъп"));
    AnswerCode("Код-2026!");
    EXPECT_TRUE(AskServiceAccessCode("Контрол за достъп"));
    // The code from SetUp no longer opens anything once another one is stored.
    AnswerCode("482913");
    EXPECT_FALSE(AskServiceAccessCode("Контрол за достъп"));
}

TEST_P(ServiceOperations, HotKeyRefusesTheStartTextAndTakesTheDocumentOffTheTurnovers) {
    // The hot key asks in an ordinary input box, not in the password window. Its unchanged start
    // text is refused without a message.
    driver_.OnModal("InputForm", driver_.PressButton("OKBtn")); // "****" left as it is
    RemoveTurnoversCommand(true);
    EXPECT_TRUE(driver_.Messages().empty());

    // Document 40/41 has one line of 30, debit 411 and credit 702, in February 2019.
    Db().Execute("INSERT INTO DbSysD.SYS_VS_D (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, "
                 "KtSm, SumDt, SumKt) VALUES (2019, 2, 301, 40, 41, 1, 1, '411', '702', 30, 30)");
    // The debit turnover of 411 for the same month is 50, of which the document's 30 is a part.
    Db().Execute("INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM2) VALUES (2019, '411', 0, "
                 "50)");
    driver_.OnModal("InputForm", [](ui::Form& f) {
        static_cast<ui::TInputForm&>(f).Value.SetText("482913");
        f.SetModalResult(ui::mrOk);
    });
    // The archive number is asked after the code and names the document to take off.
    driver_.OnModal("FormArhNo", [](ui::Form& f) {
        auto& dlg = static_cast<reporting::TFormArhNo&>(f);
        dlg.Edit1.SetText("40");
        dlg.Edit2.SetText("41");
        dlg.BitBtn1.Click();
    });
    driver_.OnModal("*", driver_.PressButton("OK"));
    RemoveTurnoversCommand(true);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    // 50 less the document's 30 leaves 20.
    EXPECT_DOUBLE_EQ(
        Db().QueryValue("SELECT DtM2 FROM DbSysD.S_OV_D WHERE Smetka = '411'").AsFloat(), 20);
    // The preparation and the execution windows, both closed at the end.
    const auto& forms = driver_.ShownForms();
    // Compares only the beginning of the recorded name, so anything that follows "ProgressForm" in
    // it doesn't matter.
    EXPECT_EQ(std::count_if(forms.begin(), forms.end(),
                            [](const std::string& f) { return f.rfind("ProgressForm", 0) == 0; }),
              2);
    EXPECT_EQ(ui::ProgressForm(), nullptr);
}

TEST_P(ServiceOperations, CodedErrorShowsTheTextInTheLoginLanguageAndTheExtra) {
    // The suffix picks the language of the text, and a blank always stands between text and extra.
    // So an empty extra leaves a trailing blank, and 4711, which has no text, shows a blank
    // followed by the extra.
    struct Case {
        int code;
        std::string suffix, extra, shown;
    } cases[] = {{9005, "_Text", "", "Няма такъв потребител! "},
                 {9005, "_TextGB", "", "No such user! "},
                 {130, "_Text", "край", "Новата парола е записана. край"},
                 {4711, "_Text", "само това", " само това"}};
    for (const Case& c : cases) {
        // Set before each call, because the language is taken from the session when the message is
        // shown.
        common::CurrentSession().LanguageSuffix = c.suffix;
        // New for each case, so a window that doesn't open leaves it empty and fails the
        // comparison instead of passing on the previous text.
        std::string shown;
        driver_.OnModal("FormMess", [&shown](ui::Form& f) {
            shown = static_cast<TFormMess&>(f).MessL.Caption();
            f.SetModalResult(ui::mrOk);
        });
        ShowCodedError(c.code, c.extra);
        EXPECT_EQ(shown, c.shown) << c.code;
    }
}

TEST_P(ServiceOperations, ShutdownAbortRunsTheCancelCommandWithoutAShell) {
    const std::string dir = core::TempRoot() + "/pelva-shutdown-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const std::string script = dir + "/fake-shutdown", log = dir + "/args";
    {
        // The inner block closes the script before it is run; a file still open for writing can't
        // be executed on Linux.
        std::ofstream f(script);
        // Writes the arguments of each call on a line of their own, so the log shows how often the
        // program ran as well as with what.
        f << "#!/bin/sh\necho \"$@\" >> '" << log << "'\n";
    }
    ::chmod(script.c_str(), 0755);
    // From here the fake is called instead of the system's own shutdown program.
    SetShutdownProgram(script);
    AbortWindowsShutdown("");
    // Naming another machine runs nothing, so this call must leave no line in the log.
    AbortWindowsShutdown("another-machine; reboot");
    SetShutdownProgram(dir + "/missing"); // a failure is silent
    AbortWindowsShutdown("");
    // The setting outlives the test, so the usual program name is put back.
    SetShutdownProgram("shutdown");
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    // Exactly one line: the first call with -c and nothing from the other two.
    EXPECT_EQ(text.str(), "-c\n");
    EXPECT_TRUE(driver_.Messages().empty());
    std::filesystem::remove_all(dir);
}

TEST_P(ServiceOperations, VatFilesEntryPassesYearPeriodAndDirectoryToTheWriter) {
    // A firm not registered for VAT gets the message before any window, so no answers are queued
    // for this call.
    common::CurrentSession().Nastr_4_802_700_3 = false;
    ExportVatFilesDialog("Файлове по ЗДДС", 579);
    EXPECT_EQ(driver_.LastMessage(), "Фирмата не е регистрирана по ДДС!");

    common::CurrentSession().Nastr_4_802_700_3 = true;
    common::CurrentSession().WorkYear = 2019;
    std::string written;
    // The first of the two writers is the one that 579 reaches; the second is left empty. It only
    // notes what it was given and writes no files.
    SetVatFilesWriters({[&](int year, int period, const std::string& dir, const std::string&) {
                            written =
                                std::to_string(year) + "/" + std::to_string(period) + " " + dir;
                        },
                        {}});
    std::string year;
    driver_.OnModal("ExportForm", [&year](ui::Form& f) {
        auto& form = static_cast<admin::TExportForm&>(f);
        // Read before anything is typed: the form has to start with the session's work year.
        year = form.GodCB.Text();
        form.PeriodDDS.SetText("3");
        form.BitBtn1.Click();
    });
    exchange::InstallDirectoryDialog();
    const reporttest::TempDir vat;
    testkit::AnswerFolderWindow(driver_, vat.Path());
    ExportVatFilesDialog("Файлове по ЗДДС", 579);
    EXPECT_EQ(year, "2019");
    // With period 3 the writer's note begins with "2019/3", followed by the chosen folder.
    EXPECT_EQ(written, "2019/3 " + vat.Path());
    // Cancel in the export form stops before the directory is asked.
    written.clear();
    // No folder answer is queued this time, since the folder must not be asked after Cancel.
    driver_.OnModal("ExportForm", driver_.PressButton("QuitBtn"));
    ExportVatFilesDialog("Файлове по ЗДДС", 579);
    EXPECT_TRUE(written.empty());
    // The writer refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    SetVatFilesWriters({});
}

// The directory of the VAT files is chosen in the folder window, which starts empty: "Изход"
// after moving writes nothing, "OK" hands the writer the folder the list shows.
TEST_P(ServiceOperations, VatFilesGoIntoTheFolderChosenInTheFolderWindow) {
    common::CurrentSession().Nastr_4_802_700_3 = true;
    common::CurrentSession().WorkYear = 2019;
    exchange::InstallDirectoryDialog();
    std::vector<std::string> written;
    SetVatFilesWriters(
        {[&](int, int, const std::string& dir, const std::string&) { written.push_back(dir); },
         {}});
    // Queues the export form's answer for one run, so it is called again before each of the two
    // exports.
    const auto period = [this] {
        driver_.OnModal("ExportForm", [](ui::Form& f) {
            auto& form = static_cast<admin::TExportForm&>(f);
            form.PeriodDDS.SetText("3");
            form.BitBtn1.Click();
        });
    };
    const reporttest::TempDir root;
    std::filesystem::create_directories(root.File("chosen"));
    period();
    driver_.OnModal("DriveSelForm", [&](ui::Form& f) {
        auto& dlg = static_cast<exchange::TDriveSelForm&>(f);
        EXPECT_EQ(dlg.DirLabel.Caption(), "");
        // Moves to a real folder before leaving, so that an empty result is due to the exit and
        // not to a missing choice.
        dlg.DirectoryListBoxEx1.SetDirectory(root.Path());
        driver_.Click(dlg.QuitBtn);
    });
    ExportVatFilesDialog("Файлове по ЗДДС", 579);
    EXPECT_TRUE(written.empty());
    period();
    std::vector<std::string> starts;
    // Also records the folder the window shows when it opens, checked below.
    testkit::AnswerFolderWindow(driver_, root.File("chosen"), &starts);
    ExportVatFilesDialog("Файлове по ЗДДС", 579);
    // Empty again on the second run: the folder visited before the exit is not remembered.
    EXPECT_EQ(starts, std::vector<std::string>{""});
    EXPECT_EQ(written, std::vector<std::string>{root.File("chosen")});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    SetVatFilesWriters({});
}

// The server lets only an administrator purge or take documents off the turnovers; the code
// is not enough. A non-administrator's workstation does not even get the code's hash to check
// it against, so the right code stops there.
TEST_P(ServiceOperations, ServiceCommandsOfANonAdministratorAreRefusedByTheServer) {
    Pair(10, 11);
    Relogin({12, "x1234"});
    // For this user the setting reads as empty, although SetUp has stored the hash.
    EXPECT_EQ(Ws().Proxy().GetNastrX(admin::kServiceCodeVidRab, admin::kServiceCodeSubRab,
                                     admin::kServiceCodeNomer, admin::kServiceCodeVidNastr),
              "");
    // The right code, with no answer queued for the array choice, because the command has to stop
    // at the code.
    AnswerCode("482913");
    PurgeStornoDocumentsCommand();
    EXPECT_EQ(Documents(), 2);
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    std::int64_t sar1 = 10, sar2 = 10;
    // These calls skip the windows and the code prompt, so the refusal can come only from the
    // server. Both throw, and the count below shows that the pair is still there.
    EXPECT_THROW(Ws().Proxy().RemoveFromTurnovers(sar1, sar2), std::exception);
    EXPECT_THROW(Ws().Proxy().StornoPurgePair(2019, 1, 11, 11), std::exception);
    EXPECT_EQ(Documents(), 2);
}

// A pair the server does not find among the year's reversals is left alone.
TEST_P(ServiceOperations, OnlyAReversalOfTheYearIsPurged) {
    Pair(10, 11);
    // The arguments are the year, the array as numbered in the choice window, and the two archive
    // numbers of the reversal. Document 10/10 is in the right year and array, but its BelStorno is
    // 1 and not 9.
    EXPECT_FALSE(Ws().Proxy().StornoPurgePair(2019, 1, 10, 10)); // the reversed one
    EXPECT_FALSE(Ws().Proxy().StornoPurgePair(2018, 1, 11, 11)); // another year
    EXPECT_FALSE(Ws().Proxy().StornoPurgePair(2019, 0, 11, 11)); // the other array
    EXPECT_FALSE(Ws().Proxy().StornoPurgePair(2019, 7, 11, 11)); // no array
    EXPECT_EQ(Documents(), 2);
    // Only the reversal is named; the document it reverses goes with it, found through Star1 and
    // Star2, so the count falls from 2 to 0.
    EXPECT_TRUE(Ws().Proxy().StornoPurgePair(2019, 1, 11, 11));
    EXPECT_EQ(Documents(), 0);
}

// The regeneration of a VAT ledger opens only after the service access code.
TEST_P(ServiceOperations, RegenerationOpensOnlyAfterTheServiceCode) {
    RegisterShellFeatures();
    // Looked up by its registered name and called directly, so no ledger window is needed to see
    // whether opening would be allowed.
    const FeatureHandler* handler = FindFeatureHandler("AskRegenerationAccessCode");
    ASSERT_NE(handler, nullptr);
    for (const char* code : {"000000", "482913"}) {
        driver_.OnModal("PasswordDlg", [code](ui::Form& f) {
            EXPECT_EQ(f.Caption(), "Моля, въведете код за достъп!");
            static_cast<ui::TInputForm&>(f).Value.SetText(code);
            f.SetModalResult(ui::mrOk);
        });
        // The answer comes back in Cancelled, so each round gets a new call and can't inherit the
        // result of the previous one.
        FeatureCall call;
        (*handler)(HandlerStage::BeforeOpen, call);
        // "000000" has to cancel the opening and "482913" has to let it go on.
        EXPECT_EQ(call.Cancelled, std::string(code) != "482913") << code;
    }
    // Closing the prompt with Cancel counts as a refusal, just like a wrong code.
    driver_.OnModal("PasswordDlg", [](ui::Form& f) { f.SetModalResult(ui::mrCancel); });
    FeatureCall call;
    (*handler)(HandlerStage::BeforeOpen, call);
    EXPECT_TRUE(call.Cancelled);
}

PELVA_BOTH_MODES(ServiceOperations);

} // namespace service_operations_test
} // namespace app
