// Assembles the server: data directory, first start, transport hooks, pushes and stopping.
#include "appserver/AppServer.h"

#include <sys/stat.h>

#include <ctime>

#include "admin/PasswordHash.h"
#include "appserver/TServerMethods1.h"
#include "appserver/UpdateServer.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Version.h"
#include "platform/net/LocalServer.h"
#include "platform/net/RpcServer.h"
#include "server/api/ServerDispatch.h"
#include "server/api/ServerErrors.h"


namespace appserver {

namespace {

constexpr const char* kAppClass = "TServerMethods1";
constexpr const char* kUpdateClass = "TUpdateServerMethods1";

// What a session may call before its user has logged in.
bool AllowedBeforeUserInit(const std::string& op) {
    return op == "GetServerVersion" || op == "UserInit" || op == "RemoteLogMessage";
}

// The date of the running program: its file's modification day.
std::string ProgramDate() {
    struct stat st {};
    std::time_t t = std::time(nullptr);
    if (::stat(core::ExecutablePath().c_str(), &st) == 0)
        t = st.st_mtime;
    std::tm tm{};
    localtime_r(&t, &tm);
    return core::FormatDateTime("dd.mm.yyyy",
                                core::EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday));
}

} // namespace

AppServer::AppServer(ServerOptions options)
    : options_(std::move(options)), sessions_(options_.SessionIdleSeconds) {
    if (options_.DataDir.empty())
        throw core::Error("Не е посочена папка с данни на сървъра");
    while (options_.DataDir.size() > 1 && options_.DataDir.back() == '/')
        options_.DataDir.pop_back();
    log_ = std::make_unique<ServerLog>(options_.DataDir + "/logs/server.log");
    methods_ = std::make_unique<TServerMethods1>(*this);
    update_ = std::make_unique<TUpdateServerMethods1>(options_.UpdatesDir, *log_);
}

AppServer::~AppServer() {
    Stop();
    if (local_)
        local_->Detach();
}

std::string AppServer::ProgramVersion() {
    return core::BuiltVersionText();
}

std::string AppServer::VersionText(bool withDate) const {
    if (!withDate)
        return ProgramVersion();
    static const std::string date = ProgramDate();
    std::string backup;
    if (!options_.BackupHost.empty())
        backup = options_.BackupHost + ":" + options_.BackupPort;
    return ProgramVersion() + "@" + date + "@" + backup;
}

OpenResult AppServer::Open() {
    if (!core::ForceDirectories(options_.DataDir))
        throw core::Error("Не може да се създаде папката с данни " + options_.DataDir);
    store_ = std::make_unique<ServerStore>(options_.DataDir + "/server.db");
    firms_ = std::make_unique<FirmStore>(options_.DataDir + "/firms");
    OpenResult result;
    if (store_->IsEmpty())
        CreateFirstStart(result);
    for (const auto& firm : store_->Firms())
        PrepareFirm(firm);
    log_->Write("Server", "Данни: " + options_.DataDir + ", версия " + ProgramVersion());
    return result;
}

void AppServer::CreateFirstStart(OpenResult& result) {
    result.FirstStart = true;
    std::string password = options_.AdminPassword;
    if (password.empty()) {
        password = admin::GeneratePassword();
        result.GeneratedAdminPassword = password;
    }
    UserRecord adminUser;
    adminUser.Id = kAdminUserId;
    adminUser.Name = kAdminName;
    adminUser.PassHash = admin::HashPassword(password, options_.PasswordCost);
    adminUser.IsAdmin = true;
    adminUser.LastFid = kDemoFirmId;
    const FirmRecord demo{kDemoFirmId, kDemoFirmName, false};
    // The firm's data first: a start that stops half-way repeats it on the next start.
    firms_->Prepare(demo.Id, {demo.Name, {{adminUser.Id, adminUser.Name, "", true}}});
    store_->CreateFirst(adminUser, demo);
    log_->Write("Server", "Първо стартиране: създадени са администратор (потребител 1) и " +
                              std::string(kDemoFirmName));
}

void AppServer::PrepareFirm(const FirmRecord& firm) {
    admin::FirmSeed seed;
    seed.FirmName = firm.Name;
    for (int id : store_->UsersOfFirm(firm.Id))
        if (const auto u = store_->FindUser(id))
            seed.Users.push_back({u->Id, u->Name, "", u->IsAdmin});
    const auto r = firms_->Prepare(firm.Id, seed);
    if (r.Migrations + r.Users + r.Rights + r.FirmaRows + r.Settings + r.SingleRows > 0)
        log_->Write("Server", "Фирма " + std::to_string(firm.Id) + ": миграции " +
                                  std::to_string(r.Migrations) + ", потребители " +
                                  std::to_string(r.Users) + ", права " + std::to_string(r.Rights) +
                                  ", данни за фирмата " + std::to_string(r.FirmaRows) +
                                  ", настройки " + std::to_string(r.Settings));
}

void AppServer::Start() {
    if (!store_)
        throw core::Error("Сървърът не е отворил папката с данни");
    rpc_ = std::make_unique<net::RpcServer>();
    rpc_->SetAuthenticator([this](const net::ConnectRequest& r) { return Authenticate(r); });
    rpc_->SetCallHandler(
        [this](const net::SessionInfo& s, const std::string& cls, const std::string& op,
               const std::vector<net::WireValue>& args) { return HandleCall(s, cls, op, args); });
    rpc_->SetSessionClosedHandler([this](const net::SessionInfo& s) { SessionClosed(s); });
    if (!options_.TlsCert.empty())
        rpc_->SetTls({options_.TlsCert, options_.TlsKey});
    rpc_->AllowInsecure(options_.Insecure);
    rpc_->Listen(options_.ListenHost, options_.ListenPort);
    log_->Write("Server", "Слуша на " + options_.ListenHost + ":" + std::to_string(Port()) +
                              (options_.TlsCert.empty() ? "" : " (TLS)"));
}

std::shared_ptr<net::LocalServer> AppServer::Local() {
    if (!store_)
        throw core::Error("Сървърът не е отворил папката с данни");
    std::lock_guard<std::mutex> lock(localMutex_);
    if (!local_) {
        auto local = std::make_shared<net::LocalServer>();
        local->SetAuthenticator([this](const net::ConnectRequest& r) { return Authenticate(r); });
        local->SetCallHandler([this](const net::SessionInfo& s, const std::string& cls,
                                     const std::string& op,
                                     const std::vector<net::WireValue>& args) {
            return HandleCall(s, cls, op, args);
        });
        local->SetSessionClosedHandler([this](const net::SessionInfo& s) { SessionClosed(s); });
        local_ = std::move(local);
    }
    return local_;
}

int AppServer::Port() const {
    return rpc_ ? rpc_->BoundPort() : 0;
}

void AppServer::Stop() {
    if (!rpc_)
        return;
    rpc_->Stop();
    rpc_.reset();
    log_->Write("Server", "Спрян");
}

void AppServer::RequestStop() {
    {
        std::lock_guard<std::mutex> lock(stopMutex_);
        stopRequested_ = true;
    }
    stopCv_.notify_all();
}

void AppServer::WaitForStopRequest() {
    std::unique_lock<std::mutex> lock(stopMutex_);
    stopCv_.wait(lock, [this] { return stopRequested_.load(); });
}

bool AppServer::PushToSession(const std::string& identity, const std::string& text) {
    const auto token = sessions_.TokenOf(identity);
    if (!token)
        return false;
    return (rpc_ && rpc_->Push(*token, text)) || (local_ && local_->Push(*token, text));
}

int AppServer::PushToAll(const std::string& text) {
    return (rpc_ ? rpc_->PushAll(text) : 0) + (local_ ? local_->PushAll(text) : 0);
}

const std::string& AppServer::DummyHash() {
    std::call_once(dummyOnce_, [this] {
        dummyHash_ = admin::HashPassword(admin::RandomToken(16), options_.PasswordCost);
    });
    return dummyHash_;
}

bool AppServer::Authenticate(const net::ConnectRequest& request) {
    ExpireIdleSessions();
    const auto user = ParseConnectionUser(request.User);
    const std::string from = PeerAddress(request.Peer);
    if (!user) {
        log_->Write("ConnectRefused", "невалидно име на потребител от " + from);
        return false;
    }
    if (user->UpdateOnly) {
        log_->Write("Connect", "проверка за обновяване от " + from);
        return true;
    }
    const auto record = store_->FindUser(user->UserId);
    const bool known = record && record->Active;
    // The same work for an unknown user, so that the answer time does not tell users apart.
    const bool ok = admin::VerifyPassword(known ? record->PassHash : DummyHash(), request.Password);
    const std::string who =
        "потребител " + user->UserText + ", работно място " + user->MachineId + ", " + from;
    log_->Write(ok && known ? "Connect" : "ConnectRefused", who);
    return ok && known;
}

server::CallContext AppServer::ContextFor(const Session& s) {
    server::CallContext ctx;
    ctx.SessionId = s.Token;
    ctx.UserId = s.LoggedIn ? s.User.UserId : 0;
    ctx.UserNumber = s.User.UserText;
    ctx.MachineId = s.User.MachineId;
    ctx.FirmId = s.FirmId;
    ctx.Peer = s.Peer;
    const std::string token = s.Token;
    ctx.PushCallback = [this, token](const std::string& text) {
        if (!(rpc_ && rpc_->Push(token, text)) && local_)
            local_->Push(token, text);
    };
    return ctx;
}

std::vector<net::WireValue> AppServer::HandleCall(const net::SessionInfo& info,
                                                  const std::string& className,
                                                  const std::string& operation,
                                                  const std::vector<net::WireValue>& args) {
    const auto s = sessions_.Touch(info.Token, info.User, info.Peer);
    if (!s)
        throw core::Error("Невалидна сесия");
    if (s->User.UpdateOnly && className != kUpdateClass)
        throw core::Error("Тази връзка служи само за обновяване на версията");
    if (className == kAppClass && !s->LoggedIn && !AllowedBeforeUserInit(operation))
        throw core::Error("Операцията " + operation + " изисква вход на потребител");
    const server::CallContext ctx = ContextFor(*s);
    try {
        return server::DispatchCall(methods_.get(), update_.get(), ctx, className, operation, args);
    } catch (const server::NotImplementedError&) {
        throw;
    } catch (const std::exception& e) {
        log_->Write("CallError", s->Identity + " " + className + "." + operation + ": " + e.what());
        throw;
    }
}

void AppServer::SessionClosed(const net::SessionInfo& info) {
    if (methods_)
        methods_->DropCardSession(info.Token);
    const auto s = sessions_.Find(info.Token);
    if (!s)
        return;
    sessions_.Remove(info.Token);
    LogEvent(*s, "Disconnect", "");
}

void AppServer::ExpireIdleSessions() {
    for (const auto& s : sessions_.ExpireIdle()) {
        if (methods_)
            methods_->DropCardSession(s.Token);
        LogEvent(s, "Expired", "");
        if (rpc_)
            rpc_->CloseSession(s.Token);
        if (local_)
            local_->CloseSession(s.Token);
    }
}

void AppServer::LogEvent(const Session& s, const std::string& event, const std::string& detail) {
    SessionEvent e;
    e.Session = s.Identity;
    e.UserId = s.User.UserId;
    e.FirmId = s.FirmId;
    e.MachineId = s.User.MachineId;
    e.Peer = PeerAddress(s.Peer);
    e.Event = event;
    e.Detail = ServerLog::OneLine(detail, 250);
    try {
        store_->Log(e);
    } catch (const std::exception& ex) {
        log_->Write("Error", std::string("Дневникът на сесиите не е записан: ") + ex.what());
    }
}

} // namespace appserver
