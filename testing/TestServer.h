// An application server for tests: a data directory of its own with the administrator (user 1)
// and the demo firm (a copy of the ready one, see ReadyDataDir.h), opened in-process; it
// listens on 127.0.0.1 only when asked.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appserver/AppServer.h"

namespace data {
class Session;
}

namespace testkit {

inline constexpr const char* kAdminPassword = "Админ-парола 1";

class TestServer {
public:
    // what names the data directory under the temporary root; adjust may change the server's
    // options (an updates directory...) before it opens.
    explicit TestServer(const std::string& what,
                        const std::function<void(appserver::ServerOptions&)>& adjust = {});
    // A second server opened over the data directory of first, as a second local-mode
    // workstation opens the same folder; the directory stays first's.
    struct SameFolder {};
    TestServer(SameFolder, const TestServer& first);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    appserver::AppServer& Server() { return *server_; }
    const std::string& Dir() const { return dir_; }

    // Stops the server and opens it again on the same data directory, as after a restart: the
    // sessions of the run before are gone. Workstations are to be closed first.
    void Restart();

    // Starts listening on 127.0.0.1 (a free port); idempotent.
    void Listen();
    int Port() const;

    // A firm with its data prepared, the administrator working in it.
    void AddFirm(int id, const std::string& name);
    // A user working in the given firms (the server's users and each firm's own user table),
    // with a right to every feature unless allRights is false.
    void AddUser(int id, const std::string& name, const std::string& password, bool isAdmin = false,
                 const std::vector<int>& firms = {appserver::kDemoFirmId}, bool allRights = true);

    // The firm's databases, opened apart from the server's calls.
    std::unique_ptr<data::Session> OpenFirm(int firmId = appserver::kDemoFirmId) const;
    // A connection of the firm's pool borrowed for a statement or two, as a call borrows one: it
    // goes back when the handle is destroyed, so the next one does not attach and read every
    // file of the firm again.
    appserver::FirmHandle BorrowFirm(int firmId = appserver::kDemoFirmId) const;
    void FirmExec(const std::string& sql, int firmId = appserver::kDemoFirmId) const;

private:
    std::string dir_;
    std::unique_ptr<appserver::AppServer> server_;
    bool listening_ = false;
    bool ownsDir_ = true;
};

} // namespace testkit
