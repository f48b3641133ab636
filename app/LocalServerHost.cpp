// The in-process server of local mode.
#include "app/LocalServerHost.h"

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/net/LocalServer.h"

namespace app {

namespace {
// Runs the application server inside this process and answers the login's questions straight from
// its store. The constructor fills the options, creates the server and opens it; the other methods
// work through server_, which the host owns. The global pointer is separate and not owning:
// constructing a host does not set it, so SetLocalHost must be called as well.
LocalServerHost* gHost = nullptr;
// A local session lives as long as the program: the workstation is the only one.
constexpr int kLocalSessionSeconds = 365 * 24 * 3600;
} // namespace

LocalServerHost::LocalServerHost(const std::string& dataDir, std::string adminPassword,
                                 admin::PasswordCost cost) {
    appserver::ServerOptions o;
    o.DataDir = dataDir;
    o.ListenPort = 0;
    o.AdminPassword = std::move(adminPassword);
    o.PasswordCost = cost;
    o.SessionIdleSeconds = kLocalSessionSeconds;
    o.SessionIdleNoChannelSeconds = kLocalSessionSeconds;
    o.DemoRows = true;
    server_ = std::make_unique<appserver::AppServer>(o);
    // If Open throws, the host's destructor does not run, but server_ is already a complete member
    // and is released.
    opened_ = server_->Open();
}

LocalServerHost::~LocalServerHost() {
    // Destroying a host that is not the registered one leaves the registration alone.
    if (gHost == this)
        gHost = nullptr;
}

std::shared_ptr<net::LocalServer> LocalServerHost::Link() {
    return server_->Local();
}

std::optional<LocalUser> LocalServerHost::FindUser(int userNo) {
    const auto u = server_->Store().FindUser(userNo);
    // An unknown number and an inactive user look the same to the caller.
    if (!u || !u->Active)
        return std::nullopt;
    return LocalUser{u->Name, u->Lang};
}

void LocalServerHost::SaveUserLang(int userNo, int lang) {
    server_->Store().SetLang(userNo, lang);
}

std::string LocalServerHost::ErrorText(int code, const std::string& languageSuffix) {
    const auto firms = server_->Store().Firms();
    if (firms.empty())
        return {};
    // The column is picked from two literals, so the suffix itself never enters the SQL text.
    const std::string column = languageSuffix == "_TextGB" ? "SErrors_TextGB" : "SErrors_Text";
    try {
        auto firm = server_->Firms().Open(firms.front().Id);
        const data::Value v =
            firm->Db().QueryValue("SELECT " + column + " FROM DBPelva.SErrors WHERE Nom = ?",
                                  {data::Value(std::to_string(code))});
        return v.IsNull() ? std::string() : v.AsString();
    } catch (const std::exception&) {
        return {};
    }
}

LocalServerHost* LocalHost() {
    return gHost;
}

void SetLocalHost(LocalServerHost* host) {
    gHost = host;
}

} // namespace app
