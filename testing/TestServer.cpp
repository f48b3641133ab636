// The test server: temporary data directory, first start with a known administrator password.
#include "testing/TestServer.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "admin/posting/PasswordHash.h"
#include "platform/core/Paths.h"
#include "platform/data/Session.h"
#include "testing/ReadyDataDir.h"

namespace testkit {

namespace {

std::string FreshDir(const std::string& what) {
    static std::atomic<int> n{0};
    std::string dir = core::TempRoot() + "/pelva-test-" + what + "-" + std::to_string(::getpid()) +
                      "-" + std::to_string(n++);
    std::filesystem::remove_all(dir);
    return dir;
}

} // namespace

TestServer::TestServer(const std::string& what,
                       const std::function<void(appserver::ServerOptions&)>& adjust)
    : dir_(FreshDir(what)) {
    appserver::ServerOptions o = TestServerOptions(dir_ + "/data", kAdminPassword);
    if (adjust)
        adjust(o);
    CopyReadyDataDir(o);
    server_ = std::make_unique<appserver::AppServer>(o);
    server_->Open();
}

TestServer::TestServer(SameFolder, const TestServer& first) : dir_(first.dir_), ownsDir_(false) {
    server_ = std::make_unique<appserver::AppServer>(first.server_->Options());
    server_->Open();
}

TestServer::~TestServer() {
    server_.reset();
    if (!ownsDir_)
        return;
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void TestServer::Restart() {
    const appserver::ServerOptions o = server_->Options();
    server_.reset();
    listening_ = false;
    server_ = std::make_unique<appserver::AppServer>(o);
    server_->Open();
}

void TestServer::Listen() {
    if (listening_)
        return;
    server_->Start();
    listening_ = true;
}

int TestServer::Port() const {
    return server_->Port();
}

void TestServer::AddFirm(int id, const std::string& name) {
    server_->Store().AddFirm({id, name, false});
    server_->Store().AddFirmUser(id, appserver::kAdminUserId);
    server_->Firms().Prepare(id,
                             {name, {{appserver::kAdminUserId, appserver::kAdminName, "", true}}});
}

void TestServer::AddUser(int id, const std::string& name, const std::string& password, bool isAdmin,
                         const std::vector<int>& firms, bool allRights) {
    appserver::UserRecord u;
    u.Id = id;
    u.Name = name;
    u.PassHash = admin::HashPassword(password, admin::PasswordCost::Minimum);
    u.IsAdmin = isAdmin;
    u.LastFid = firms.empty() ? 0 : firms.front();
    server_->Store().AddUser(u);
    for (int firm : firms) {
        server_->Store().AddFirmUser(firm, id);
        const auto record = server_->Store().FindFirm(firm);
        server_->Firms().Prepare(
            firm, {record ? record->Name : std::string(), {{id, name, "", allRights}}});
    }
}

std::unique_ptr<data::Session> TestServer::OpenFirm(int firmId) const {
    return server_->Firms().Open(firmId);
}

appserver::FirmHandle TestServer::BorrowFirm(int firmId) const {
    return server_->Firms().Open(firmId);
}

void TestServer::FirmExec(const std::string& sql, int firmId) const {
    BorrowFirm(firmId)->Db().ExecuteScript(sql);
}

} // namespace testkit
