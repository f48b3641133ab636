// The per-mode fixture.
#include "testing/BothModes.h"

namespace testkit {

// Gives each test its own server with a workstation logged in to it, and closes the workstation
// before that server is restarted or destroyed.
void BothModes::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string what = std::string(info->test_suite_name()).substr(0, 40);
    for (char& c : what)
        if (c == '/')
            c = '-';
    server_ = std::make_unique<TestServer>(
        what, [this](appserver::ServerOptions& o) { AdjustServer(o); });
    Prepare(*server_);
    ws_ = std::make_unique<Workstation>(*server_, GetParam(), WhoLogsIn());
}

void BothModes::TearDown() {
    ws_.reset();
    server_.reset();
}

void BothModes::Relogin(const Login& login) {
    // Without this reset the assignment would build the new workstation while the old one was
    // still open.
    ws_.reset();
    ws_ = std::make_unique<Workstation>(*server_, GetParam(), login);
}

void BothModes::RestartServer() {
    ws_.reset();
    server_->Restart();
    // The login is WhoLogsIn() again, even after a Relogin with another one.
    ws_ = std::make_unique<Workstation>(*server_, GetParam(), WhoLogsIn());
}

std::string ParamName(const ::testing::TestParamInfo<Mode>& info) {
    return ModeName(info.param);
}

} // namespace testkit
