// A fixture that runs each test body once per mode: a fresh test server and a workstation
// logged in as the administrator of the demo firm, in local mode (the server in this process)
// and in server mode (over the network). Use TEST_P and PELVA_BOTH_MODES(Fixture).
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace testkit {

class BothModes : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override;
    void TearDown() override;
    // Called before the server opens: what its first start writes (the demo rows of a fresh
    // installation...).
    virtual void AdjustServer(appserver::ServerOptions&) {}
    // Called between the server's start and the login: users, firms, rows the test needs.
    virtual void Prepare(TestServer&) {}
    // Who logs in.
    virtual Login WhoLogsIn() const { return {}; }

    bool Local() const { return GetParam() == Mode::Local; }
    TestServer& Server() { return *server_; }
    Workstation& Ws() { return *ws_; }
    // Logs in again as another user (the old workstation is closed first).
    void Relogin(const Login& login);
    // Closes the workstation, restarts the server on the same data directory and logs in again.
    void RestartServer();

private:
    std::unique_ptr<TestServer> server_;
    std::unique_ptr<Workstation> ws_;
};

std::string ParamName(const ::testing::TestParamInfo<Mode>& info);

} // namespace testkit

#define PELVA_BOTH_MODES(Fixture)                                                                  \
    INSTANTIATE_TEST_SUITE_P(, Fixture,                                                            \
                             ::testing::Values(::testkit::Mode::Local, ::testkit::Mode::Server),   \
                             ::testkit::ParamName)
