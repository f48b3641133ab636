// A workstation logged into a test server on either road: in local mode through the server in
// this process, in server mode over the network. It owns the data module, its settings store and
// the session object of the login, installed on the application object while it lives.
#pragma once
#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "platform/ui/SessionObject.h"
#include "testing/TestServer.h"

class TDataSnapClient_Frm;
class TServerMethods1Client;
namespace core {
class SettingsStore;
}

namespace testkit {

enum class Mode { Local, Server };
std::string ModeName(Mode mode); // "Local", "Server"

struct Login {
    int User = appserver::kAdminUserId;
    std::string Password = kAdminPassword;
    int Firm = appserver::kDemoFirmId;
};

class Workstation {
public:
    // Connects, runs UserInit and FirmaLogin (rights into CDSPrava) as the login window does.
    // Throws core::Error when the server refuses.
    Workstation(TestServer& server, Mode mode, Login login = {});
    ~Workstation(); // disconnects; the session installed before it comes back
    Workstation(const Workstation&) = delete;
    Workstation& operator=(const Workstation&) = delete;

    Mode GetMode() const { return mode_; }
    TDataSnapClient_Frm& Module() { return *dm_; }
    TServerMethods1Client& Proxy();
    core::SettingsStore& Settings() { return *store_; }
    const std::string& Dir() const { return dir_; }
    common::ClientSession& Session() { return session_; }

private:
    void LogIn(TestServer& server, const Login& login);
    void Reset();

    Mode mode_;
    common::ClientSession session_;
    ui::SessionScope scope_{session_};
    std::string dir_;
    std::unique_ptr<core::SettingsStore> store_;
    std::unique_ptr<TDataSnapClient_Frm> dm_;
};

} // namespace testkit
