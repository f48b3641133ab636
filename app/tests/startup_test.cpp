// The start-up: the password of the "/l" prefill from the environment or a private file, the
// installation of a downloaded version, and a cancelled login that ends without a main window.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/ShellServices.h"
#include "app/StartUp.h"
#include "app/TLogoForm.h"
#include "app/TMainForm.h"
#include "common/CatalogLookup.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"

namespace app {
namespace startup_test {

namespace fs = std::filesystem;

std::string NewDir(const char* what) {
    static std::atomic<int> n{0};
    std::string dir = core::TempRoot() + "/pelva-start-" + what + "-" + std::to_string(::getpid()) +
                      "-" + std::to_string(n++);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(LoginArgumentsFromEnvironment, Table) {
    const std::string dir = NewDir("pw");
    const std::string privateFile = dir + "/private";
    const std::string sharedFile = dir + "/shared";
    WriteText(privateFile, "от-файла\r\nвтори ред\n");
    WriteText(sharedFile, "споделен\n");
    ::chmod(privateFile.c_str(), 0600);
    ::chmod(sharedFile.c_str(), 0644);
    using Env = std::map<std::string, std::string>;
    const struct {
        std::vector<std::string> args;
        Env env;
        std::vector<std::string> expected;
    } cases[] = {
        {{"/l", "12", "pw"}, {{"PELVA_LOGIN_PASSWORD", "env"}}, {"/l", "12", "pw"}},
        {{"/l", "12"}, {{"PELVA_LOGIN_PASSWORD", "env"}}, {"/l", "12", "env"}},
        {{"/l", "12"}, {{"PELVA_LOGIN_PASSWORD_FILE", privateFile}}, {"/l", "12", "от-файла"}},
        {{"/l", "12"}, {{"PELVA_LOGIN_PASSWORD_FILE", sharedFile}}, {"/l", "12"}},
        {{"/l", "12"}, {{"PELVA_LOGIN_PASSWORD_FILE", dir + "/none"}}, {"/l", "12"}},
        {{"/l", "12"}, {}, {"/l", "12"}},
        {{"/L", "12"}, {{"PELVA_LOGIN_PASSWORD", "env"}}, {"/L", "12"}},
        {{}, {{"PELVA_LOGIN_PASSWORD", "env"}}, {}},
    };
    for (const auto& c : cases) {
        auto getenv = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(LoginArguments(c.args, getenv), c.expected)
            << (c.args.empty() ? "(none)" : c.args[0]) << " " << c.args.size();
    }
    fs::remove_all(dir);
}

class UpdateSwapTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = NewDir("swap");
        exe_ = dir_ + "/pelva";
        WriteText(exe_, "old");
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Retired() const { return dir_ + "/PelvaOld_05.06.2019.exe"; }

    const core::DateTime today_ = core::EncodeDate(2019, 6, 5);
    std::string dir_, exe_;
};

TEST_F(UpdateSwapTest, NewVersionTakesThePlaceOfTheRunningOne) {
    EXPECT_EQ(RetiredExecutablePath(exe_, today_), Retired());
    WriteText(dir_ + "/NewVer.Exe", "new");
    WriteText(Retired(), "earlier today"); // a second update on the same day
    const UpdateSwap swap = InstallDownloadedVersion(exe_, today_);
    EXPECT_TRUE(swap.Installed);
    EXPECT_EQ(swap.Message, "Обновяването завърши успешно!");
    EXPECT_EQ(ReadText(exe_), "new");
    EXPECT_EQ(ReadText(Retired()), "old");
    EXPECT_FALSE(fs::exists(dir_ + "/NewVer.Exe"));
    EXPECT_TRUE((fs::status(exe_).permissions() & fs::perms::owner_exec) != fs::perms::none);
}

TEST_F(UpdateSwapTest, MissingNewVersionMovesNothing) {
    const UpdateSwap swap = InstallDownloadedVersion(exe_, today_);
    EXPECT_FALSE(swap.Installed);
    EXPECT_NE(swap.Message.find("липсва новата версия"), std::string::npos);
    EXPECT_EQ(ReadText(exe_), "old");
    EXPECT_FALSE(fs::exists(Retired()));
}

TEST_F(UpdateSwapTest, FailedSecondStepPutsTheOldExecutableBack) {
    // A directory named NewVer.Exe cannot take the executable's place.
    fs::create_directories(dir_ + "/NewVer.Exe");
    WriteText(dir_ + "/NewVer.Exe/x", "");
    const UpdateSwap first = InstallDownloadedVersion(exe_, today_);
    EXPECT_FALSE(first.Installed);
    EXPECT_EQ(ReadText(exe_), "old");
}

TEST(StartUp, CancelledLoginEndsWithoutMainWindow) {
    const std::string dir = NewDir("cancel");
    ::setenv("PELVA_DATA_DIR", (dir + "/data").c_str(), 1);
    ::setenv("PELVA_CONFIG_DIR", (dir + "/config").c_str(), 1);
    ::setenv("PELVA_ADMIN_PASSWORD", "Админ-1", 1);
    {
        ui::TestDriver driver;
        bool loginShown = false;
        driver.OnModal("LogoForm", [&](ui::Form& f) {
            loginShown = true;
            driver.Click(static_cast<TLogoForm&>(f).ExitBtn);
        });
        EXPECT_EQ(RunProgram({}, dir + "/pelva"), 0);
        EXPECT_TRUE(loginShown);
        EXPECT_EQ(MainWindow(), nullptr);
        EXPECT_EQ(ui::App().MainForm(), nullptr);
        EXPECT_TRUE(ui::App().Terminated());
    }
    ::unsetenv("PELVA_ADMIN_PASSWORD");
    ::unsetenv("PELVA_CONFIG_DIR");
    ::unsetenv("PELVA_DATA_DIR");
    fs::remove_all(dir);
}

TEST(StartUp, LocalLoginOpensTheMainWindow) {
    const std::string dir = NewDir("local");
    ::setenv("PELVA_DATA_DIR", (dir + "/data").c_str(), 1);
    ::setenv("PELVA_CONFIG_DIR", (dir + "/config").c_str(), 1);
    ::setenv("PELVA_ADMIN_PASSWORD", "Админ-1", 1);
    {
        ui::TestDriver driver;
        driver.OnModal("LogoForm", [&](ui::Form& f) {
            auto& logo = static_cast<TLogoForm&>(f);
            EXPECT_EQ(logo.UserEdit.Text(), "1");
            EXPECT_EQ(logo.ActiveControl(), &logo.PassEdit);
            driver.Focus(logo.UserEdit);
            driver.Focus(logo.PassEdit); // leaving the user field looks the user up
            driver.Click(logo.StartBtn);
        });
        EXPECT_EQ(RunProgram({"/l", "1", "Админ-1"}, dir + "/pelva"), 0);
        const auto& shown = driver.ShownForms();
        EXPECT_NE(std::find(shown.begin(), shown.end(), "MainForm"), shown.end());
        EXPECT_EQ(MainWindow(), nullptr); // freed when closed
    }
    ::unsetenv("PELVA_ADMIN_PASSWORD");
    ::unsetenv("PELVA_CONFIG_DIR");
    ::unsetenv("PELVA_DATA_DIR");
    fs::remove_all(dir);
}

// The pick lists and number-to-name lookups of the shared dialogs need the catalogue lookup the
// shell installs.
TEST(StartUp, ShellServicesInstallTheCatalogueLookup) {
    common::SetCatalogLookup(nullptr);
    EXPECT_THROW(common::GetCatalogLookup(), core::Error);
    InstallShellServices();
    EXPECT_NO_THROW(common::GetCatalogLookup());
    common::SetCatalogLookup(nullptr);
}

} // namespace startup_test
} // namespace app
