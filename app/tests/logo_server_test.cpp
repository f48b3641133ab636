// The login dialog against the application server run in-process: the backup address from the
// version reply, the failover to the backup host, and a full login that loads the rights.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "admin/posting/PasswordHash.h"
#include "app/TChangePass_Frm.h"
#include "app/TFormMess.h"
#include "app/TLogoForm.h"
#include "app/TMainForm.h"
#include "appserver/AppServer.h"
#include "common/Settings.h"
#include "platform/core/Ini.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/ScopedSession.h"
#include "testing/TestServer.h"

namespace app {
namespace logo_server_test {

using testkit::kAdminPassword;

// These tests run the login dialog over a loopback connection to a server listening in the same
// process. Each test gives Start the ini text with the hosts and ports, then calls Login, which
// connects and checks the password; StartBtnClick is the separate step that enters the firm. Port
// 1 plays a host that refuses, so the ini text decides between a direct login, a switch to the
// backup and a failure. Extra users go into the server's store before Login. NewDir gives each
// caller an empty folder, told apart by process id and a counter.
std::string NewDir(const char* what) {
    static std::atomic<int> n{0};
    std::string dir = core::TempRoot() + "/pelva-logo-" + what + "-" + std::to_string(::getpid()) +
                      "-" + std::to_string(n++);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void WriteText(const std::string& path, const std::string& text) {
    // Binary mode keeps "\r\n" exactly as given on each platform. The temporary stream closes at
    // the end of the statement, so the file is complete for whoever reads it next.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(VersionReply, WritesTheBackupAddressOnlyWhenGiven) {
    const std::string dir = NewDir("ini");
    const std::string ini = dir + "/pelva.ini";
    // The reply has the form version@date@host:port. In the first row the third part "srv2:211"
    // splits into host and port: BackUpHost=old is replaced where it stands, while BackUpPort,
    // which was missing, is appended at the end. X=1 keeps its place. A third part that is missing
    // or empty leaves the file as it was.
    const struct {
        const char* before;
        const char* reply;
        bool written;
        const char* after;
    } cases[] = {
        {"AppServerHost=a\r\nBackUpHost=old\r\nX=1\r\n", "5.0.12.045@01.02.2020@srv2:211", true,
         "AppServerHost=a\r\nBackUpHost=srv2\r\nX=1\r\nBackUpPort=211\r\n"},
        {"AppServerHost=a\r\n", "5.0.12.045", false, "AppServerHost=a\r\n"},
        {"AppServerHost=a\r\n", "5.0.12.045@01.02.2020", false, "AppServerHost=a\r\n"},
        {"AppServerHost=a\r\n", "5.0.12.045@01.02.2020@", false, "AppServerHost=a\r\n"},
    };
    for (const auto& c : cases) {
        // The function edits the file in place, so each row starts by writing its own text.
        WriteText(ini, c.before);
        EXPECT_EQ(WriteBackupFromVersionReply(ini, c.reply), c.written) << c.reply;
        EXPECT_EQ(core::IniFile(ini).Text(), c.after) << c.reply;
    }
    // No ini file: nothing is created.
    std::filesystem::remove(ini);
    // This reply does carry a full address, so the missing file is the reason for the refusal.
    EXPECT_FALSE(WriteBackupFromVersionReply(ini, "5@d@srv2:211"));
    EXPECT_FALSE(std::filesystem::exists(ini));
    std::filesystem::remove_all(dir);
}

TEST(FirmRefusal, CodesGiveTheirTexts) {
    EXPECT_EQ(FirmLoginRefusalText(-100),
              "Грешка! Дублирана сесия - вече имате сесия в тази фирма!");
    // This code gives an empty text, and a caller has to be ready for that.
    EXPECT_EQ(FirmLoginRefusalText(-750), "");
    EXPECT_EQ(FirmLoginRefusalText(-900), "Избраната фирма не може да бъде отворена!");
    // The server's reason follows the code's text.
    EXPECT_EQ(FirmLoginRefusalMessage(-900, "Фирмата е затворена: (DBSys.ASYS: липсва полето "
                                            "VidRab)."),
              "Избраната фирма не може да бъде отворена!\r\nФирмата е затворена: (DBSys.ASYS: "
              "липсва полето VidRab).");
    // With no reason from the server, no line break is added after the code's text.
    EXPECT_EQ(FirmLoginRefusalMessage(-200, ""),
              "Грешка! Нямате делегирани права в избраната фирма!");
    // A code without a text stays silent even when the server sends a reason; the "x" is dropped.
    EXPECT_EQ(FirmLoginRefusalMessage(-750, "x"), "");
    EXPECT_EQ(FirmLoginRefusalText(-1),
              "Избраната фирма не е намерена или текущият потребител няма права в тази фирма!");
}

class LogoServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = NewDir("srv");
        server_ = std::make_unique<testkit::TestServer>("logo");
        // The server listens before a test builds its ini text, because that text contains the
        // port number.
        server_->Listen();
        // Firm 12 is the one that the user texts such as "1/12" ask for.
        server_->AddFirm(12, "Фирма 12");
        store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
        common::SetRegSettingsStore(store_.get());
    }
    void TearDown() override {
        // The updater of some tests holds references to their local variables, which are gone by
        // now, so it is removed first.
        SetUpdater(nullptr);
        common::SetRegSettingsStore(nullptr);
        // The client side goes before the server, so the connection is closed while its other end
        // still exists.
        form_.reset();
        dm_.reset();
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // The workstation with the given ini lines, and the dialog.
    void Start(const std::string& iniText) {
        // The ini file must exist before the module is made, since the module is given a program
        // path in the same folder and takes the hosts from there. This is not part of SetUp
        // because each test needs other hosts and ports.
        WriteText(dir_ + "/pelva.ini", iniText);
        dm_ = std::make_unique<TDataSnapClient_Frm>(nullptr, dir_ + "/pelva.exe", *store_);
        session_.DataModule = dm_.get();
        form_ = ui::MakeForm<TLogoForm>();
        form_->Show();
    }
    std::string Port() const { return std::to_string(server_->Port()); }
    // The user text may carry a firm after a slash: "1/12" is user 1 with firm 12.
    void Login(const std::string& user, const std::string& password) {
        driver_.SetText(form_->UserEdit, user);
        driver_.SetText(form_->PassEdit, password);
        // The exit handler of the password field is called directly, without moving the focus. In
        // server mode this is the step that connects; the firm is not entered yet.
        form_->PassEditExit();
    }

    testkit::ScopedSession session_;
    ui::TestDriver driver_;
    std::string dir_;
    std::unique_ptr<testkit::TestServer> server_;
    std::unique_ptr<core::SettingsStore> store_;
    std::unique_ptr<TDataSnapClient_Frm> dm_;
    ui::Owned<TLogoForm> form_;
};

// Port 1 on the loopback refuses connections.
TEST_F(LogoServerTest, FirstFailureSwitchesToTheBackupHost) {
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=1\r\nBackUpHost=127.0.0.1\r\nBackUpPort=" +
          Port() + "\r\n");
    Login("1", kAdminPassword);
    EXPECT_TRUE(dm_->ClientSQLCon.Connected());
    // The switch rewrites the connection's own parameters: the port was "1" from the ini file and
    // is now the listening one.
    EXPECT_EQ(dm_->ClientSQLCon.ParamValue("Port"), Port());
    EXPECT_EQ(dm_->ClientSQLCon.ParamValue("ConnectTimeout"), "5000");
    EXPECT_TRUE(form_->LoggedIn());
    // StartBtn is pressed down by the successful connection, not by a click.
    EXPECT_TRUE(form_->StartBtn.Down());
}

TEST_F(LogoServerTest, NoBackupFailsAfterFourAttempts) {
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=1\r\n");
    // One answer is enough, because the failed attempts end in a single message.
    driver_.OnModal("*", driver_.PressButton("OK"));
    Login("1", kAdminPassword);
    EXPECT_FALSE(dm_->ClientSQLCon.Connected());
    EXPECT_EQ(driver_.LastMessage(), "Няма връзка със сървъра!\r\n    Опитайте отново!");
    // The password is cleared, so the user has to type it again for the next try.
    EXPECT_EQ(form_->PassEdit.Text(), "");
    EXPECT_FALSE(form_->LoggedIn());
}

TEST_F(LogoServerTest, WrongPasswordDoesNotTryTheBackup) {
    // The hosts are the other way round here: the main one answers and the backup refuses. If a
    // wrong password caused a switch, the port would read "1" at the end.
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=" + Port() +
          "\r\nBackUpHost=127.0.0.1\r\nBackUpPort=1\r\n");
    driver_.OnModal("*", driver_.PressButton("OK"));
    Login("1", "грешна");
    EXPECT_FALSE(dm_->ClientSQLCon.Connected());
    EXPECT_EQ(driver_.LastMessage(), "Невалидна парола!");
    EXPECT_EQ(dm_->ClientSQLCon.ParamValue("Port"), Port());
    EXPECT_FALSE(form_->LoggedIn());
}

TEST_F(LogoServerTest, FullLoginWithFirmOverrideLoadsTheRights) {
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=" + Port() + "\r\n");
    Login("1/12", kAdminPassword);
    ASSERT_TRUE(form_->LoggedIn());
    // The firm from the user text is already known after connecting, but the rights are checked
    // only after StartBtnClick has entered it.
    EXPECT_EQ(form_->LastFID, 12);
    EXPECT_EQ(common::CurrentSession().CurrentUserNo, 1);
    form_->StartBtnClick();
    EXPECT_EQ(form_->ModalResult(), ui::mrOk);
    ASSERT_TRUE(dm_->CDSPrava);
    EXPECT_GT(dm_->CDSPrava->RecordCount(), 0);
    // The rights are ordered by the three levels of the menu: group, submenu and feature.
    EXPECT_EQ(dm_->CDSPrava->IndexFieldNames(), "Sviral1_id;Sviral2_id;Sviral3_id");
    EXPECT_EQ(form_->CurrentFirmId, 12);
}

TEST_F(LogoServerTest, BothHostsRefusingEndsAfterFourAttempts) {
    // The two hosts have different loopback addresses, so HostName shows afterwards which of them
    // is in use.
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=1\r\nBackUpHost=127.0.0.2\r\nBackUpPort=1\r\n");
    driver_.OnModal("*", driver_.PressButton("OK"));
    Login("1", kAdminPassword);
    EXPECT_FALSE(dm_->ClientSQLCon.Connected());
    // The backup host stays in the parameters for the rest of the run.
    EXPECT_EQ(dm_->ClientSQLCon.ParamValue("HostName"), "127.0.0.2");
    EXPECT_EQ(dm_->ClientSQLCon.ParamValue("ConnectTimeout"), "5000");
    EXPECT_EQ(driver_.LastMessage(), "Няма връзка със сървъра!\r\n    Опитайте отново!");
    // The user sees one message for the whole series, not one for each attempt.
    EXPECT_EQ(driver_.Messages().size(), 1u);
}

TEST_F(LogoServerTest, SameVersionsStartNoUpdate) {
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=" + Port() + "\r\n");
    int updates = 0;
    // The real update is replaced by a counter. It refers to a local variable, so it must not be
    // called after the test body ends.
    SetUpdater([&](TLogoForm&) { ++updates; });
    Login("1", kAdminPassword);
    // SrvVer is filled during the login from the server's reply.
    EXPECT_EQ(form_->SrvVer, ClientVersionText());
    EXPECT_EQ(form_->Version.Caption(), "Client Version: " + ClientVersionText());
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_F(LogoServerTest, VersionMismatchStartsTheUpdateUnlessApplyVersionIsOne) {
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=" + Port() + "\r\n");
    int updates = 0;
    SetUpdater([&](TLogoForm&) { ++updates; });
    // The mismatch is made by overwriting the version the dialog holds, which saves running a
    // second server with another version.
    form_->SrvVer = "5.0.13.001";
    form_->CheckVersions("01.02.2020");
    EXPECT_EQ(updates, 1);
    const std::string text = driver_.LastMessage();
    // With start position 0, rfind can match only at the beginning, so 0 means that the text
    // starts this way.
    EXPECT_EQ(
        text.rfind("Има разминаване във версиите!\r\nClient - " + ClientVersionText() + " от ", 0),
        0u);
    EXPECT_NE(text.find("\r\nAppServer - 5.0.13.001 от 01.02.2020\r\r\n"
                        "Системата ще пристъпи към автоматично обновяване!"),
              std::string::npos);
    // The setting has no effect until the next login, as the dialog reads it there and not in
    // CheckVersions.
    common::WriteRegSetting("ApplyVerssion", "1");
    Login("1", kAdminPassword); // reads the registry value
    // The login has just put the server's real version back, so the mismatch has to be made again.
    form_->SrvVer = "5.0.13.001";
    form_->CheckVersions("01.02.2020");
    EXPECT_EQ(updates, 1); // only the message
    // One message comes from each of the two CheckVersions calls. The login between them adds
    // none, because the versions were equal then.
    EXPECT_EQ(driver_.Messages().size(), 2u);
}

TEST_F(LogoServerTest, WeakPasswordStartsThePasswordChange) {
    appserver::UserRecord weak;
    weak.Id = 5;
    weak.Name = "Слаба парола";
    weak.PassHash = admin::HashPassword("12345678", admin::PasswordCost::Minimum);
    // The user must be in the store and in firm 12 before Start, as the login below names both.
    server_->Server().Store().AddUser(weak);
    server_->Server().Store().AddFirmUser(12, 5);
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=" + Port() + "\r\n");
    // The notice, the change dialog and the result message all open inside the one Login call, so
    // their answers are queued ahead of it.
    driver_.OnModal("*", driver_.PressButton("OK")); // the notice
    // Only OK leaves the dialog; the server takes the new password, message 130, then Exit.
    driver_.OnModal("ChangePass_Frm", [](ui::Form& f) {
        auto& dlg = static_cast<TChangePass_Frm&>(f);
        dlg.Pass1.SetText("нова99");
        dlg.Pass2.SetText("нова99");
        dlg.OKBtn.Click();
    });
    std::string shown;
    driver_.OnModal("FormMess", [&shown](ui::Form& f) {
        shown = static_cast<TFormMess&>(f).MessL.Caption();
        f.SetModalResult(ui::mrOk);
    });
    Login("5/12", "12345678"); // the change goes to user 5, not to the typed text
    ASSERT_GE(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages()[0].Text,
              "ВНИМАНИЕ! Текущата Ви парола не е достатъчно надеждна!\r\n"
              "Моля, заменете я с по-надеждна!");
    EXPECT_NE(shown.find(" Вашата паролата беше заменена успешно!"), std::string::npos);
    // The new password is checked in the server's store, which shows that the change reached it
    // before the connection was closed.
    EXPECT_TRUE(admin::VerifyPassword(server_->Server().Store().FindUser(5)->PassHash, "нова99"));
    // The login does not go on after the change: the connection is closed and the program ends, so
    // the user has to start again with the new password.
    EXPECT_FALSE(dm_->ClientSQLCon.Connected()); // the login's Exit
    EXPECT_TRUE(ui::App().Terminated());
}

TEST_F(LogoServerTest, DefaultPasswordIsTreatedAsWeak) {
    appserver::UserRecord user;
    user.Id = 6;
    user.Name = "Нов";
    user.PassHash = admin::HashPassword("Силна-парола-7", admin::PasswordCost::Minimum);
    server_->Server().Store().AddUser(user);
    server_->Server().Store().AddFirmUser(12, 6);
    // The user's password equals this setting, which is enough for it to count as weak although
    // the server accepts it.
    common::WriteRegSetting("DefaultLoginPassword", "Силна-парола-7");
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=" + Port() + "\r\n");
    driver_.OnModal("*", driver_.PressButton("OK"));
    driver_.OnModal("ChangePass_Frm", [](ui::Form& f) {
        auto& dlg = static_cast<TChangePass_Frm&>(f);
        dlg.Pass1.SetText("друга88");
        dlg.Pass2.SetText("друга88");
        dlg.OKBtn.Click();
    });
    // No firm is named here, so the forced change does not depend on a firm having been chosen.
    Login("6", "Силна-парола-7");
    EXPECT_TRUE(admin::VerifyPassword(server_->Server().Store().FindUser(6)->PassHash, "друга88"));
}

TEST_F(LogoServerTest, RefusedPasswordChangeKeepsTheLogin) {
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=" + Port() + "\r\n");
    Login("1", kAdminPassword);
    ASSERT_TRUE(form_->LoggedIn());
    // The old password is checked on the server: a changed password field is refused.
    form_->PassEdit.SetReadOnly(false);
    form_->PassEdit.SetText("грешна стара");
    driver_.OnModal("ChangePass_Frm", [](ui::Form& f) {
        auto& dlg = static_cast<TChangePass_Frm&>(f);
        dlg.Pass1.SetText("нова99");
        dlg.Pass2.SetText("нова99");
        dlg.OKBtn.Click();
    });
    driver_.Click(form_->PassBtn);
    EXPECT_EQ(driver_.LastMessage(), "Възникна грешка при замяната на паролата!");
    EXPECT_TRUE(dm_->ClientSQLCon.Connected());
    // Trying to change the password gives the user more time to choose a firm: 360000 ms, or six
    // minutes, in place of the usual two.
    EXPECT_EQ(form_->AutoDisconnectTimer.Interval(), 360000);
    EXPECT_TRUE(
        admin::VerifyPassword(server_->Server().Store().FindUser(1)->PassHash, kAdminPassword));
}

TEST_F(LogoServerTest, NoFirmChosenInTwoMinutesDisconnects) {
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=" + Port() + "\r\n");
    Login("1", kAdminPassword);
    ASSERT_TRUE(form_->AutoDisconnectTimer.Enabled());
    // The clock is the driver's, so no real time passes. 119000 ms is one second short of the
    // limit of 120000, and the next step reaches it exactly.
    driver_.AdvanceClock(119000);
    EXPECT_TRUE(dm_->ClientSQLCon.Connected());
    driver_.AdvanceClock(1000);
    EXPECT_FALSE(dm_->ClientSQLCon.Connected());
    EXPECT_FALSE(form_->AutoDisconnectTimer.Enabled());
    EXPECT_TRUE(ui::App().Terminated());
    // The user is told why before the program ends.
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_TRUE(driver_.Messages().back().Plain);
    EXPECT_NE(driver_.LastMessage().find("Не е избрана фирма в рамките на 2 минути"),
              std::string::npos);
    // The log is read while the server is still alive; TearDown destroys it later.
    std::ifstream log(server_->Dir() + "/data/logs/server.log", std::ios::binary);
    // The braces matter: with parentheses this line could be parsed as the declaration of a
    // function. The empty pair is the end iterator.
    const std::string text{std::istreambuf_iterator<char>(log), {}};
    EXPECT_NE(text.find("Forced Disconnect - No Firm Selected 2min."), std::string::npos);
}

TEST_F(LogoServerTest, EnterMovesOnAndLeavingThePasswordConnects) {
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=" + Port() + "\r\n");
    driver_.SetText(form_->UserEdit, "1");
    driver_.PressKey(*form_, ui::VK_RETURN);
    EXPECT_EQ(form_->ActiveControl(), &form_->PassEdit);
    driver_.TypeText(*form_, kAdminPassword);
    // In server mode this Enter leaves the field and connects, but does not enter the firm. In
    // local mode the same key finishes the whole login.
    driver_.PressKey(*form_, ui::VK_RETURN);
    EXPECT_TRUE(form_->LoggedIn());
    EXPECT_TRUE(form_->StartBtn.Down());
    // Enter again (the focus is back on the password): the firm login.
    driver_.PressKey(*form_, ui::VK_RETURN);
    EXPECT_EQ(form_->ModalResult(), ui::mrOk);
}

TEST_F(LogoServerTest, EnterStartsAfterALanguageButton) {
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=" + Port() + "\r\n");
    Login("1", kAdminPassword);
    ASSERT_TRUE(form_->LoggedIn());
    driver_.Click(form_->EngBtn); // Start is no longer down
    EXPECT_FALSE(form_->StartBtn.Down());
    // Enter starts the firm login because the user is logged in; the state of the Start button
    // does not decide it.
    driver_.PressKey(*form_, ui::VK_RETURN);
    EXPECT_EQ(form_->ModalResult(), ui::mrOk);
    // No firm was typed, so the dialog has chosen one by itself.
    EXPECT_GT(form_->CurrentFirmId, 0);
}

TEST_F(LogoServerTest, MainWindowInServerModeClosesTheSession) {
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=" + Port() + "\r\n");
    Login("1/12", kAdminPassword);
    form_->StartBtnClick();
    ASSERT_EQ(form_->ModalResult(), ui::mrOk);
    {
        // The inner block destroys the main window before the checks that follow, so they see what
        // is left after it has gone.
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        EXPECT_GT(main->MainM.Items().Count(), 0); // the administrator's menu
        // 900 seconds are 15 minutes.
        EXPECT_EQ(common::CurrentSession().SessionLength, 900);
        main->Close();
    }
    // Closing the window ends the connection and lets go of the server object; the log then shows
    // that the server saw a normal end and not a lost client.
    EXPECT_FALSE(dm_->ClientSQLCon.Connected());
    EXPECT_FALSE(dm_->AppServer);
    std::ifstream log(server_->Dir() + "/data/logs/server.log", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(log), {}};
    EXPECT_NE(text.find("Client Disconnecting Normally"), std::string::npos);
}

TEST_F(LogoServerTest, EmergencyKeyNeedsTheAdministrator) {
    appserver::UserRecord clerk;
    clerk.Id = 7;
    clerk.Name = "Склад";
    clerk.PassHash = admin::HashPassword("Склад-77", admin::PasswordCost::Minimum);
    server_->Server().Store().AddUser(clerk);
    server_->Server().Store().AddFirmUser(12, 7);
    // The clerk also has to be in the firm's own user list, so firm 12 is prepared with that list
    // before the login.
    server_->Server().Firms().Prepare(12, {"Фирма 12", {{7, "Склад", "", true}}});
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=" + Port() + "\r\n");
    Login("7/12", "Склад-77");
    form_->StartBtnClick();
    ASSERT_EQ(form_->ModalResult(), ui::mrOk);
    auto main = ui::MakeForm<TMainForm>();
    main->Show();
    // The question comes first and the check of the rights after it: "Yes" answers the question,
    // and "OK" closes the refusal.
    driver_.OnModal("*", driver_.PressButton("Yes"));
    driver_.OnModal("*", driver_.PressButton("OK"));
    driver_.PressKey(*main, ui::VK_F12, ui::ssCtrl | ui::ssAlt);
    EXPECT_EQ(driver_.LastMessage(), "Нямате права да спрете сървъра.");
    // The refusal must leave everything running, both the clerk's connection and the program.
    EXPECT_TRUE(dm_->ClientSQLCon.Connected());
    EXPECT_FALSE(ui::App().Terminated());
    main->Close();
}

} // namespace logo_server_test
} // namespace app
