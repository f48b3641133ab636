// Fixtures of the shared helpers' tests: a local data folder with the registered tables, and an
// application server in-process logged in as the administrator of the demo firm.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "admin/PasswordHash.h"
#include "appserver/AppServer.h"
#include "common/LocalSession.h"
#include "common/Settings.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/net/RpcClient.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace common::fixtures {

// A local data folder (migrations applied), the registry in a file of its own, local mode.
class LocalFixture : public ::testing::Test {
protected:
    // Builds the folder, the session with its tables and the settings store, and only then makes
    // them the program's current ones.
    void SetUp() override {
        // Suite name and process id keep the folders of test programs running side by side apart.
        dir_ = core::TempRoot() + "/pelva-common-" + Name() + "-" + std::to_string(::getpid());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        s_ = std::make_unique<data::Session>(dir_ + "/data");
        data::ApplyRegisteredMigrations(*s_);
        store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
        // The store and the session are lent as plain pointers; the fixture stays their owner and
        // must take them back in TearDown.
        SetRegSettingsStore(store_.get());
        ServerMode = false;
        SetLocalSession(s_.get());
    }
    // Undoes SetUp in reverse: the shared pointers are cleared before their objects go, and the
    // session is closed before its folder is deleted.
    void TearDown() override {
        SetLocalSession(nullptr);
        SetRegSettingsStore(nullptr);
        s_.reset();
        std::filesystem::remove_all(dir_);
    }
    // Part of the folder name; a derived suite overrides it to get a folder of its own. It is
    // called from SetUp, where the override already applies.
    virtual std::string Name() const { return "local"; }
    void Exec(const std::string& sql) { s_->Db().ExecuteScript(sql); }

    ui::TestDriver driver_;
    std::string dir_;
    std::unique_ptr<data::Session> s_;
    std::unique_ptr<core::SettingsStore> store_;
};

// The application server on 127.0.0.1 with the demo firm; server mode, no local data.
class ServerFixture : public ::testing::Test {
protected:
    // Starts the server, connects, then logs in the user and the firm in that order; server mode
    // is switched on only after both logins succeeded.
    void SetUp() override {
        dir_ = core::TempRoot() + "/pelva-common-" + Name() + "-srv-" + std::to_string(::getpid());
        std::filesystem::remove_all(dir_);
        appserver::ServerOptions o;
        o.DataDir = dir_;
        // Port 0 lets the system choose a free port, which is read back through Port() once the
        // server runs.
        o.ListenPort = 0;
        o.AdminPassword = "Админ-парола 1";
        o.PasswordCost = admin::PasswordCost::Minimum;
        srv_ = std::make_unique<appserver::AppServer>(o);
        srv_->Open();
        srv_->Start();
        // The user text holds a zero byte between "1001" and "1"; building it from std::string
        // keeps the part after that byte.
        conn_.Connect("127.0.0.1", srv_->Port(), std::string("1001") + '\0' + "1", o.AdminPassword,
                      5000);
        store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
        SetRegSettingsStore(store_.get());
        dm_ = std::make_unique<TDataSnapClient_Frm>(nullptr, dir_ + "/pelva", *store_);
        dm_->AppServer = std::make_unique<TServerMethods1Client>(conn_);
        std::string session = "1001";
        std::int32_t lang = 0, last = 0, arh = 0, state = 0;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        // A failed ASSERT leaves SetUp at once, but TearDown still runs, so it has to cope with a
        // half-built fixture.
        ASSERT_GT(dm_->AppServer->UserInit("1", session, lang, last, stream, size), 0);
        std::string msg;
        ASSERT_TRUE(dm_->AppServer->FirmaLogin(1, stream, size, arh, state, msg));
        SetLocalSession(nullptr);
        ServerMode = true;
    }
    // Takes things down from the client towards the server: the method client first, then the data
    // module, then the server, and last the folder they worked in.
    void TearDown() override {
        ServerMode = false;
        SetRegSettingsStore(nullptr);
        if (dm_)
            dm_->AppServer.reset();
        // The global pointer is cleared only when it is this fixture's module, so it doesn't
        // outlive the object.
        if (DataSnapClient_Frm == dm_.get())
            DataSnapClient_Frm = nullptr;
        dm_.reset();
        srv_.reset();
        std::filesystem::remove_all(dir_);
    }
    virtual std::string Name() const { return "server"; }
    // Opens a session of its own directly on the demo firm's folder, past the server, and closes
    // it on return; it is meant for preparing data.
    void FirmExec(const std::string& sql) {
        data::Session firm(srv_->Firms().FirmDir(appserver::kDemoFirmId));
        firm.Db().ExecuteScript(sql);
    }

    ui::TestDriver driver_;
    std::string dir_;
    std::unique_ptr<appserver::AppServer> srv_;
    net::RpcClient conn_;
    std::unique_ptr<core::SettingsStore> store_;
    std::unique_ptr<TDataSnapClient_Frm> dm_;
};

} // namespace common::fixtures
