// The update of the workstation: the answer of the version check, the checks of a downloaded
// package, and the automatic download at login against the update server run in-process.
#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "app/StartUp.h"
#include "app/TLogoForm.h"
#include "app/UpdateCheck.h"
#include "app/UpdateDownload.h"
#include "appserver/AppServer.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/ScopedSession.h"
#include "testing/Workstation.h"
#include "testing/day/TestDay.h"

namespace app {
namespace update_test {

namespace fs = std::filesystem;

std::string NewDir(const char* what) {
    static std::atomic<int> n{0};
    std::string dir = core::TempRoot() + "/pelva-update-" + what + "-" +
                      std::to_string(::getpid()) + "-" + std::to_string(n++);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string ReadText(const std::string& path) {
    return core::ReadWholeFile(path).value_or("");
}

void WriteZip(const std::string& path, const std::string& content) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_TRUE(z);
    zip_source_t* src = zip_source_buffer(z, content.data(), content.size(), 0);
    ASSERT_GE(zip_file_add(z, "NewVer.exe", src, ZIP_FL_OVERWRITE), 0);
    ASSERT_EQ(zip_close(z), 0);
}

std::string Hex(const unsigned char* p, std::size_t n) {
    std::string out(n * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), p, n);
    out.resize(n * 2);
    return out;
}

struct KeyPair {
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    KeyPair() {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(pk, sk);
    }
    std::string Public() const { return Hex(pk, sizeof pk); }
    std::string Sign(const std::string& content) const {
        unsigned char sig[crypto_sign_BYTES];
        crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(content.data()),
                             content.size(), sk);
        return std::string(reinterpret_cast<const char*>(sig), sizeof sig);
    }
};

TEST(UpdateAnswer, NoticeAndTheDateOfTheCheck) {
    ui::TestDriver driver; // today is 05.06.2019
    testkit::TestServer server("answer");
    testkit::Workstation ws(server, testkit::Mode::Local);
    const std::string answer = "NEWVER@5.0.13.001@01.02.2020";
    EXPECT_EQ(ApplyUpdateAnswer(answer, "5.0.12.045", false),
              "Налична е нова версия!\r\n5.0.13.001 От 01.02.2020");
    EXPECT_EQ(common::GetNastr(6, 100, 100, 0), "05.06.2019");

    struct Case {
        std::string answer, program;
        bool silent, written;
    } quiet[] = {
        {answer, "5.0.12.045", true, true},  // silent
        {answer, "5.0.13.001", false, true}, // the same version
        {answer, "5.0.14", false, true},     // an older one
        {"NOUPDATE", "5.0.12.045", false, false}, {"", "5.0.12.045", false, false},
    };
    for (const Case& c : quiet) {
        SCOPED_TRACE(c.answer + " " + c.program);
        common::SetNastrLocalTable(6, 100, 100, 0, "");
        EXPECT_EQ(ApplyUpdateAnswer(c.answer, c.program, c.silent), "");
        EXPECT_EQ(common::GetNastr(6, 100, 100, 0), c.written ? "05.06.2019" : "");
    }
    EXPECT_TRUE(driver.Messages().empty());
}

TEST(UpdateAnswer, CheckDoesNothingInServerMode) {
    ui::TestDriver driver;
    testkit::TestServer server(
        "servermode", [](appserver::ServerOptions& o) { o.UpdatesDir = o.DataDir + "/updates"; });
    testkit::Workstation ws(server, testkit::Mode::Server);
    fs::create_directories(server.Dir() + "/data/updates/99.0.1");
    WriteZip(server.Dir() + "/data/updates/99.0.1/NewVer.zip", "new");
    common::WriteRegSetting("UpdateServerHost", "127.0.0.1");
    common::WriteRegSetting("UpdateServerPort", std::to_string(server.Port()));
    common::WriteRegSetting("UpdateServerUser", "NetAdmin");
    const std::string host = ws.Module().ClientSQLCon.ParamValue("HostName");
    TUpdateThread t;
    t.Execute();
    ui::App().ProcessMessages();
    EXPECT_EQ(ws.Module().ClientSQLCon.ParamValue("HostName"), host);
    EXPECT_EQ(common::GetNastr(6, 100, 100, 0), ""); // no answer was handled
    EXPECT_TRUE(driver.Messages().empty());
}

class PackageChecks : public ::testing::Test {
protected:
    void SetUp() override { dir_ = NewDir("package"); }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Zip() const { return dir_ + "/NewVer.zip"; }
    std::string dir_;
};

TEST_F(PackageChecks, OnlyASignedPackageOfTheRightSizesIsUnpacked) {
    const KeyPair key, other;
    const std::string program(100000, 'n');
    struct Case {
        const char* what;
        bool signOther, corrupt, emptyKey;
        std::int64_t packedDelta, unpackedDelta;
        std::string message;
    } cases[] = {
        {"good", false, false, false, 0, 0, ""},
        {"other key", true, false, false, 0, 0,
         "Обновяването е прекратено: подписът на изтегления пакет е невалиден!"},
        {"changed after signing", false, true, false, 0, 0,
         "Обновяването е прекратено: подписът на изтегления пакет е невалиден!"},
        {"no key", false, false, true, 0, 0,
         "Обновяването е прекратено: не е зададен валиден ключ за проверка на подписа "
         "(UpdatePublicKey)!"},
        {"packed size", false, false, false, 1, 0,
         "Обновяването е прекратено: размерът на изтегления пакет не отговаря на очаквания!"},
        {"unpacked size", false, false, false, 0, -1,
         "Грешка след декомпресия на новата версия!\r\n"
         "Обновяването ще бъде прекъснато опитайте отново!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteZip(Zip(), program);
        std::string content = ReadText(Zip());
        const std::string sig = (c.signOther ? other : key).Sign(content);
        if (c.corrupt) {
            content[content.size() / 2] ^= 1;
            std::ofstream(Zip(), std::ios::binary | std::ios::trunc) << content;
        }
        const PackageCheck r = CheckAndUnpackPackage(
            dir_, static_cast<std::int64_t>(content.size()) + c.packedDelta,
            static_cast<std::int64_t>(program.size()) + c.unpackedDelta,
            Hex(reinterpret_cast<const unsigned char*>(sig.data()), sig.size()),
            c.emptyKey ? "" : key.Public());
        EXPECT_EQ(r.Ok, c.message.empty());
        EXPECT_EQ(r.Message, c.message);
        EXPECT_FALSE(fs::exists(Zip()));
        EXPECT_EQ(fs::exists(dir_ + "/NewVer.Exe"), r.Ok);
        if (r.Ok) {
            EXPECT_EQ(ReadText(dir_ + "/NewVer.Exe"), program);
        }
    }
}

using testkit::kAdminPassword;

// The login against a server that is also the update server of version 5.0.13.001.
class AutoUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = NewDir("auto");
        updates_ = dir_ + "/updates";
        fs::create_directories(updates_ + "/5.0.13.001");
        WriteZip(Package(), program_);
        std::ofstream(Package() + ".sig", std::ios::binary) << key_.Sign(ReadText(Package()));
        server_ = std::make_unique<testkit::TestServer>(
            "auto", [this](appserver::ServerOptions& o) { o.UpdatesDir = updates_; });
        server_->Server().SetUpdatePassword("обновяване");
        server_->Listen();
        store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
        common::SetRegSettingsStore(store_.get());
        const std::string port = std::to_string(server_->Port());
        common::WriteRegSetting("UpdateServerHost", "127.0.0.1");
        common::WriteRegSetting("UpdateServerPort", port);
        common::WriteRegSetting("UpdateServerUser", "NetAdmin");
        common::WriteRegSetting("UpdateServerPassword", "обновяване");
        common::WriteRegSetting("UpdatePublicKey", key_.Public());
        std::ofstream(dir_ + "/pelva.ini", std::ios::binary)
            << "AppServerHost=127.0.0.1\r\nAppServerPort=" << port << "\r\n";
        std::ofstream(Exe(), std::ios::binary) << "old program";
        dm_ = std::make_unique<TDataSnapClient_Frm>(nullptr, Exe(), *store_);
        session_.DataModule = dm_.get();
        form_ = ui::MakeForm<TLogoForm>();
        form_->Show();
        InstallUpdater(Exe());
    }
    void TearDown() override {
        SetUpdater(nullptr);
        common::SetRegSettingsStore(nullptr);
        form_.reset();
        dm_.reset();
        server_.reset();
        fs::remove_all(dir_);
    }
    std::string Package() const { return updates_ + "/5.0.13.001/NewVer.zip"; }
    std::string Exe() const { return dir_ + "/pelva.exe"; }
    void Connect() {
        driver_.SetText(form_->UserEdit, "1");
        driver_.SetText(form_->PassEdit, kAdminPassword);
        common::WriteRegSetting("ApplyVerssion", "1"); // the login itself starts no update
        form_->PassEditExit();
        common::WriteRegSetting("ApplyVerssion", "");
        ASSERT_TRUE(dm_->ClientSQLCon.Connected());
        form_->SrvVer = "5.0.13.001";
    }

    ui::TestDriver driver_;
    const KeyPair key_;
    const std::string program_ = std::string(50000, 'p');
    std::string dir_, updates_;
    std::unique_ptr<testkit::TestServer> server_;
    std::unique_ptr<core::SettingsStore> store_;
    testkit::ScopedSession session_;
    std::unique_ptr<TDataSnapClient_Frm> dm_;
    ui::Owned<TLogoForm> form_;
};

TEST_F(AutoUpdate, SignedPackageIsInstalledAfterTheLogin) {
    Connect();
    form_->GOUpdate();
    EXPECT_TRUE(common::CurrentSession().UpdateInstalled);
    EXPECT_EQ(form_->ModalResult(), ui::mrCancel);
    EXPECT_EQ(ReadText(dir_ + "/NewVer.Exe"), program_);
    EXPECT_FALSE(fs::exists(dir_ + "/NewVer.zip"));
    const UpdateSwap swap = InstallDownloadedVersion(Exe(), testkit::Today());
    EXPECT_TRUE(swap.Installed);
    EXPECT_EQ(ReadText(Exe()), program_);
}

TEST_F(AutoUpdate, BadSignatureKeepsTheOldProgramAndReturnsToTheLogin) {
    const KeyPair other;
    std::ofstream(Package() + ".sig", std::ios::binary | std::ios::trunc)
        << other.Sign(ReadText(Package()));
    Connect();
    const std::string host = dm_->ClientSQLCon.ParamValue("HostName");
    const std::string user = dm_->ClientSQLCon.ParamValue("DSAuthenticationUser");
    form_->GOUpdate();
    EXPECT_FALSE(common::CurrentSession().UpdateInstalled);
    EXPECT_EQ(driver_.LastMessage(),
              "Обновяването е прекратено: подписът на изтегления пакет е невалиден!");
    EXPECT_FALSE(fs::exists(dir_ + "/NewVer.Exe"));
    EXPECT_FALSE(fs::exists(dir_ + "/NewVer.zip"));
    EXPECT_EQ(ReadText(Exe()), "old program");
    // The login is back, connected to the application server.
    EXPECT_TRUE(form_->Visible());
    EXPECT_NE(form_->ModalResult(), ui::mrCancel);
    EXPECT_EQ(dm_->ClientSQLCon.ParamValue("HostName"), host);
    EXPECT_EQ(dm_->ClientSQLCon.ParamValue("DSAuthenticationUser"), user);
    ASSERT_TRUE(dm_->ClientSQLCon.Connected());
    EXPECT_EQ(dm_->AppServer->GetServerVersion(true).rfind(ClientVersionText(), 0), 0u);
}

TEST_F(AutoUpdate, MissingVersionOrSignatureIsNotInstalled) {
    Connect();
    form_->SrvVer = "5.0.14";
    form_->GOUpdate();
    EXPECT_EQ(driver_.LastMessage(), "Обновяването е прекратено поради грешка:\r\n"
                                     "Не е открита необходимата версия: 5.0.14");
    fs::remove(Package() + ".sig");
    form_->SrvVer = "5.0.13.001";
    form_->GOUpdate();
    EXPECT_EQ(driver_.LastMessage(),
              "Обновяването е прекратено: подписът на изтегления пакет е невалиден!");
    EXPECT_FALSE(common::CurrentSession().UpdateInstalled);
    EXPECT_FALSE(fs::exists(dir_ + "/NewVer.Exe"));
    EXPECT_EQ(ReadText(Exe()), "old program");
}

} // namespace update_test
} // namespace app

namespace app {
namespace update_test {

// The check has a connection of its own: the workstation's session stays open.
TEST(UpdateCheck, LocalCheckShowsTheNoticeOnTheMainThreadAndKeepsTheSession) {
    ui::TestDriver driver;
    testkit::TestServer server(
        "check", [](appserver::ServerOptions& o) { o.UpdatesDir = o.DataDir + "/updates"; });
    testkit::Workstation ws(server, testkit::Mode::Local);
    const std::string updates = server.Dir() + "/data/updates";
    fs::create_directories(updates + "/99.0.1");
    WriteZip(updates + "/99.0.1/NewVer.zip", "new");
    server.Server().SetUpdatePassword("обновяване");
    server.Listen(); // the same server answers as the update server
    common::WriteRegSetting("UpdateServerHost", "127.0.0.1");
    common::WriteRegSetting("UpdateServerPort", std::to_string(server.Port()));
    common::WriteRegSetting("UpdateServerUser", "NetAdmin");
    common::WriteRegSetting("UpdateServerPassword", "обновяване");

    TUpdateThread t;
    t.Execute();
    EXPECT_TRUE(ws.Module().ClientSQLCon.Connected());
    EXPECT_TRUE(ws.Module().ClientSQLCon.IsLocal());
    EXPECT_FALSE(ws.Proxy().GetServerTime().empty());
    EXPECT_TRUE(driver.Messages().empty()); // nothing before the main thread runs it
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    ui::App().ProcessMessages();
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Text.rfind("Налична е нова версия!\r\n99.0.1 От ", 0), 0u);
    EXPECT_EQ(common::GetNastr(6, 100, 100, 0), "05.06.2019");
}

} // namespace update_test
} // namespace app
