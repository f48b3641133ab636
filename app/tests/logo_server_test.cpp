// The login dialog against the application server run in-process: the backup address from the
// version reply, the failover to the backup host, and a full login that loads the rights.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "admin/PasswordHash.h"
#include "app/TLogoForm.h"
#include "appserver/AppServer.h"
#include "common/SessionValues.h"
#include "platform/core/Ini.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {
namespace {

constexpr const char* kAdminPassword = "Админ-парола 1";

std::string NewDir(const char* what) {
    static std::atomic<int> n{0};
    std::string dir = core::TempRoot() + "/pelva-logo-" + what + "-" +
                      std::to_string(::getpid()) + "-" + std::to_string(n++);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(VersionReply, WritesTheBackupAddressOnlyWhenGiven) {
    const std::string dir = NewDir("ini");
    const std::string ini = dir + "/pelva.ini";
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
        WriteText(ini, c.before);
        EXPECT_EQ(WriteBackupFromVersionReply(ini, c.reply), c.written) << c.reply;
        EXPECT_EQ(core::IniFile(ini).Text(), c.after) << c.reply;
    }
    // No ini file: nothing is created.
    std::filesystem::remove(ini);
    EXPECT_FALSE(WriteBackupFromVersionReply(ini, "5@d@srv2:211"));
    EXPECT_FALSE(std::filesystem::exists(ini));
    std::filesystem::remove_all(dir);
}

TEST(FirmRefusal, CodesGiveTheirTexts) {
    EXPECT_EQ(FirmLoginRefusalText(-100), "Грешка! Дублирана сесия - вече имате сесия в тази фирма!");
    EXPECT_EQ(FirmLoginRefusalText(-750), "");
    EXPECT_EQ(FirmLoginRefusalText(-1),
              "Избраната фирма не е намерена или текущият потребител няма права в тази фирма!");
}

class LogoServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = NewDir("srv");
        appserver::ServerOptions o;
        o.DataDir = dir_ + "/data";
        o.ListenPort = 0;
        o.AdminPassword = kAdminPassword;
        o.PasswordCost = admin::PasswordCost::Minimum;
        server_ = std::make_unique<appserver::AppServer>(o);
        server_->Open();
        server_->Start();
        server_->Store().AddFirm({12, "Фирма 12", false});
        server_->Store().AddFirmUser(12, 1);
        server_->Firms().Prepare(12, {"Фирма 12", {{1, appserver::kAdminName, "", true}}});
        store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
    }
    void TearDown() override {
        form_.reset();
        dm_.reset();
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // The workstation with the given ini lines, and the dialog.
    void Start(const std::string& iniText) {
        WriteText(dir_ + "/pelva.ini", iniText);
        dm_ = std::make_unique<TDataSnapClient_Frm>(nullptr, dir_ + "/pelva.exe", *store_);
        form_ = ui::MakeForm<TLogoForm>();
        form_->Show();
    }
    std::string Port() const { return std::to_string(server_->Port()); }
    void Login(const std::string& user, const std::string& password) {
        driver_.SetText(form_->UserEdit, user);
        driver_.SetText(form_->PassEdit, password);
        form_->PassEditExit();
    }

    ui::TestDriver driver_;
    std::string dir_;
    std::unique_ptr<appserver::AppServer> server_;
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
    EXPECT_EQ(dm_->ClientSQLCon.ParamValue("Port"), Port());
    EXPECT_EQ(dm_->ClientSQLCon.ParamValue("ConnectTimeout"), "5000");
    EXPECT_TRUE(form_->LoggedIn());
    EXPECT_TRUE(form_->StartBtn.Down());
}

TEST_F(LogoServerTest, NoBackupFailsAfterFourAttempts) {
    Start("AppServerHost=127.0.0.1\r\nAppServerPort=1\r\n");
    driver_.OnModal("*", driver_.PressButton("OK"));
    Login("1", kAdminPassword);
    EXPECT_FALSE(dm_->ClientSQLCon.Connected());
    EXPECT_EQ(driver_.LastMessage(), "Няма връзка със сървъра!\r\n    Опитайте отново!");
    EXPECT_EQ(form_->PassEdit.Text(), "");
    EXPECT_FALSE(form_->LoggedIn());
}

TEST_F(LogoServerTest, WrongPasswordDoesNotTryTheBackup) {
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
    EXPECT_EQ(form_->LastFID, 12);
    EXPECT_EQ(common::CurrentUserNo, 1);
    EXPECT_TRUE(ServerMode);
    form_->StartBtnClick();
    EXPECT_EQ(form_->ModalResult(), ui::mrOk);
    ASSERT_TRUE(dm_->CDSPrava);
    EXPECT_GT(dm_->CDSPrava->RecordCount(), 0);
    EXPECT_EQ(dm_->CDSPrava->IndexFieldNames(), "Sviral1_id;Sviral2_id;Sviral3_id");
    EXPECT_EQ(form_->CurrentFirmId, 12);
}

} // namespace
} // namespace app
