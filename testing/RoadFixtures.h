// Fixtures over the test kit: a test server with the demo firm and
// a workstation logged in as its administrator, on the road of local mode (LocalFixture, with
// the firm's databases also opened directly in s_) or of server mode (ServerFixture).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/Settings.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace testkit {

// A workstation logged in on the road of local mode to a fresh test server; Firm() opens the
// firm's databases as the server keeps them.
struct LocalRoad {
    explicit LocalRoad(const std::string& what) : Srv(what), Ws(Srv, testkit::Mode::Local) {}
    std::unique_ptr<data::Session> Firm() { return Srv.OpenFirm(); }
    testkit::TestServer Srv;
    testkit::Workstation Ws;
};

// Local mode: the server in this process; s_ is the firm's data, as the server sees it.
class LocalFixture : public ::testing::Test {
protected:
    void SetUp() override {
        srv_ = std::make_unique<testkit::TestServer>("common-" + Name());
        dir_ = srv_->Dir();
        ws_ = std::make_unique<testkit::Workstation>(*srv_, testkit::Mode::Local);
        s_ = srv_->OpenFirm();
    }
    void TearDown() override {
        ws_.reset();
        s_.reset();
        srv_.reset();
    }
    virtual std::string Name() const { return "local"; }
    void Exec(const std::string& sql) { s_->Db().ExecuteScript(sql); }

    ui::TestDriver driver_;
    std::string dir_;
    std::unique_ptr<testkit::TestServer> srv_;
    std::unique_ptr<testkit::Workstation> ws_;
    std::unique_ptr<data::Session> s_;
};

// Server mode: the workstation reaches the server over the network.
class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        srv_ = std::make_unique<testkit::TestServer>("common-" + Name() + "-srv");
        dir_ = srv_->Dir();
        ws_ = std::make_unique<testkit::Workstation>(*srv_, testkit::Mode::Server);
        dm_ = &ws_->Module();
    }
    void TearDown() override {
        ws_.reset();
        dm_ = nullptr;
        srv_.reset();
    }
    virtual std::string Name() const { return "server"; }
    void FirmExec(const std::string& sql) { srv_->FirmExec(sql); }

    ui::TestDriver driver_;
    std::string dir_;
    std::unique_ptr<testkit::TestServer> srv_;
    std::unique_ptr<testkit::Workstation> ws_;
    TDataSnapClient_Frm* dm_ = nullptr;
};

} // namespace testkit
