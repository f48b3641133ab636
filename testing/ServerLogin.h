// Logging in over the network as a workstation does, for the tests of the server's calls: user 1
// on the machine "1001". ServerOverNetwork is a fixture with its own application server (the
// ready data in a folder of its own) and a workstation's data module logged in to the demo firm.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "appserver/AppServer.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/Session.h"
#include "platform/net/RpcClient.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/ReadyDataDir.h"
#include "testing/ScopedSession.h"

namespace testkit {

// The application server of a test over `dir` with the ready data copied in, opened and started.
inline std::unique_ptr<appserver::AppServer> StartTestServer(const std::string& dir,
                                                             const std::string& adminPassword) {
    const appserver::ServerOptions o = TestServerOptions(dir, adminPassword);
    CopyReadyDataDir(o);
    auto server = std::make_unique<appserver::AppServer>(o);
    server->Open();
    server->Start();
    return server;
}

// UserInit and FirmaLogin of user 1 into `firm` on a connected client; whether both let it in.
inline bool LogInUser1(TServerMethods1Client& app, int firm = 1) {
    std::string session = "1001";
    std::int32_t lang = 0, last = 0, arh = 0, state = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    if (app.UserInit("1", session, lang, last, stream, size) <= 0)
        return false;
    std::string msg;
    return app.FirmaLogin(firm, stream, size, arh, state, msg);
}

class ServerOverNetwork : public ::testing::Test {
protected:
    // Starts the server in a fresh folder named after `name` and the process.
    void StartServer(const std::string& name) {
        dir_ = core::TempRoot() + "/" + name + std::to_string(::getpid());
        std::filesystem::remove_all(dir_);
        srv_ = StartTestServer(dir_, "Админ-парола 1");
    }
    // Connects the workstation's data module and logs it in to the demo firm.
    void LogIn() {
        conn_.Connect("127.0.0.1", srv_->Port(), std::string("1001") + '\0' + "1",
                      srv_->Options().AdminPassword, 5000);
        store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
        dm_ = std::make_unique<TDataSnapClient_Frm>(nullptr, dir_ + "/pelva", *store_);
        session_.DataModule = dm_.get();
        dm_->AppServer = std::make_unique<TServerMethods1Client>(conn_);
        ASSERT_TRUE(LogInUser1(*dm_->AppServer));
    }
    void TearDown() override {
        if (dm_)
            dm_->AppServer.reset();
        dm_.reset();
        srv_.reset();
        std::filesystem::remove_all(dir_);
    }
    void FirmExec(const std::string& sql) {
        data::Session firm(srv_->Firms().FirmDir(appserver::kDemoFirmId));
        firm.Db().ExecuteScript(sql);
    }

    std::string dir_;
    std::unique_ptr<appserver::AppServer> srv_;
    net::RpcClient conn_;
    std::unique_ptr<core::SettingsStore> store_;
    std::unique_ptr<TDataSnapClient_Frm> dm_;
    ScopedSession session_;
};

} // namespace testkit
