// Local mode: the application server of the data directory, run in this process. The login
// connects to it as to a remote server (the same password check and rights); before that the
// login window shows the typed user's name and language from it.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"

namespace net {
class LocalServer;
}

namespace app {

struct LocalUser {
    std::string Name;
    int Lang = 0; // 0 Bulgarian, 1 English
};

class LocalServerHost {
public:
    // Opens (creating on the first start) the data directory as a server's: the administrator
    // (user 1) with the password from adminPassword, or a generated one (see Opened()), and the
    // demo firm. Throws core::Error.
    explicit LocalServerHost(const std::string& dataDir, std::string adminPassword = {},
                             admin::PasswordCost cost = admin::PasswordCost::Interactive);
    ~LocalServerHost();

    appserver::AppServer& Server() { return *server_; }
    std::shared_ptr<net::LocalServer> Link();
    const appserver::OpenResult& Opened() const { return opened_; }

    // The active user's name and language; never the password hash.
    std::optional<LocalUser> FindUser(int userNo);
    void SaveUserLang(int userNo, int lang);
    // The coded message of SErrors in the language (suffix "_Text"/"_TextGB") from the first
    // firm's texts, for the login's messages before a session exists; empty when there is none.
    std::string ErrorText(int code, const std::string& languageSuffix);

private:
    std::unique_ptr<appserver::AppServer> server_;
    appserver::OpenResult opened_;
};

// The host of the running program in local mode; nullptr in server mode. Not owned.
LocalServerHost* LocalHost();
void SetLocalHost(LocalServerHost* host);

} // namespace app
