// The application server: the data directory (server database, firm directories, log), the
// sessions, the registries of the application server's and the update server's operations, and
// the transport that carries them. pelva-server runs one; tests run one in-process on 127.0.0.1,
// port 0.
#pragma once
#include <atomic>
#include <condition_variable>
#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "appserver/FirmStore.h"
#include "appserver/LoginGuard.h"
#include "appserver/ServerLog.h"
#include "appserver/ServerOptions.h"
#include "appserver/ServerStore.h"
#include "appserver/Sessions.h"
#include "platform/net/WireValue.h"
#include "server/api/CallContext.h"
#include "server/api/ProtectedSettings.h"
#include "server/api/TableWriteRights.h"

namespace core {
class MemoryBudget;
}

namespace net {
class LocalServer;
class RpcServer;
struct ConnectRequest;
struct SessionInfo;
} // namespace net

namespace server {
class FirmSession;
class SessionState;
class TServerMethods1Registry;
class TUpdateServerMethods1Registry;
} // namespace server

namespace appserver {

inline constexpr int kDemoFirmId = 1;
inline constexpr const char* kDemoFirmName = "Демо фирма ЕООД";
inline constexpr int kAdminUserId = 1;
inline constexpr const char* kAdminName = "Администратор";
// The callback text that makes a workstation close.
inline constexpr const char* kShutdownMessage = "#SysMsg_RemoteShutDown";

struct OpenResult {
    bool FirstStart = false;
    // The administrator's password when it was generated (no PELVA_ADMIN_PASSWORD); the caller
    // shows it once. Never logged.
    std::string GeneratedAdminPassword;
};

class AppServer {
public:
    explicit AppServer(ServerOptions options);
    ~AppServer(); // stops
    AppServer(const AppServer&) = delete;
    AppServer& operator=(const AppServer&) = delete;

    // Opens the data directory, creating it when missing. On an empty one: the administrator
    // (user 1, all rights) and the demo firm (1, "Демо фирма ЕООД"). Then every firm's tables
    // are brought up to date and completed (nothing existing is changed) and checked against
    // the tables and columns of the migrations: a firm that fails or does not match is closed
    // (FirmClosed says why, the log names what does not match) and the others open. Throws
    // core::Error.
    OpenResult Open();
    // Listens on the configured address (Open first). Throws net::ConfigError, core::Error.
    void Start();
    int Port() const; // the bound port once started
    // The in-process road to this server (local mode, tests): the same hooks as the listener,
    // made on first use (Open first). Workstations connect to it with RpcClient::ConnectLocal.
    std::shared_ptr<net::LocalServer> Local();
    // Ends the sessions and stops listening; waits for running calls. Not from inside a call.
    void Stop();
    // Asks the owner to stop (RemoteShutdown, a signal); WaitForStopRequest returns then.
    void RequestStop();
    void WaitForStopRequest();
    bool StopRequested() const { return stopRequested_; }

    // Pushes a text to the callback channel of one session (by its identity) or of all.
    bool PushToSession(const std::string& identity, const std::string& text);
    int PushToAll(const std::string& text);
    // Pushes a text to every session in firm firmId but the one of exceptToken.
    int PushToFirm(int firmId, const std::string& exceptToken, const std::string& text);

    // Sets the password of the update account (NetAdmin), stored as its hash; without one the
    // account is refused. Throws core::Error for an empty password.
    void SetUpdatePassword(const std::string& password);
    // Ends the sessions idle too long (a session without an open callback channel sooner, one
    // that never made a call as well). Runs at each connection and every few seconds while
    // the server listens.
    void SweepSessions();

    // Why the firm is closed: its files do not hold the tables and columns of its migrations,
    // or preparing them failed at start (Open). Its logins are refused with that text. nullopt
    // for a firm that is open.
    std::optional<std::string> FirmClosed(int firmId) const;

    // While set, user logins are refused with -999.
    void SetMaintenance(bool on) { maintenance_ = on; }
    bool Maintenance() const { return maintenance_; }

    // "version@dd.MM.yyyy@backuphost:port", or the version alone.
    std::string VersionText(bool withDate) const;
    static std::string ProgramVersion();

    const ServerOptions& Options() const { return options_; }
    ServerStore& Store() { return *store_; }
    FirmStore& Firms() { return *firms_; }
    SessionManager& Sessions() { return sessions_; }
    // The calls of each session running at once.
    const SessionCalls& Calls() const { return calls_; }
    // The one memory budget of the server (ServerOptions::MemoryBudget).
    core::MemoryBudget& Memory() { return *memory_; }
    // The password checks before login.
    PasswordChecks& Checks() { return checks_; }
    ServerLog& Log() { return *log_; }
    // The handlers of the operations, registered at construction by appserver and the
    // subsystems that own them.
    const server::TServerMethods1Registry& Operations() const { return *methods_; }
    // The tables the generic row writes may change and the rights that allow it, registered
    // with the operations by the subsystems that own the tables.
    const server::TableWriteRights& TableWrites() const { return tableWrites_; }
    // The settings only administrators write (or read), registered by the subsystems that own
    // them.
    const server::ProtectedSettings& ProtectedKeys() const { return protectedSettings_; }

    // What the subsystems keep for the session between calls (made on first use; none for a
    // session the server does not know), and how many sessions keep some.
    std::shared_ptr<server::SessionState> StateOf(const std::string& token);
    std::size_t SessionStates() const;

    // The transport's hooks (public so that tests can drive them without a network).
    bool Authenticate(const net::ConnectRequest& request);
    std::vector<net::WireValue> HandleCall(const net::SessionInfo& session,
                                           const std::string& className,
                                           const std::string& operation,
                                           const std::vector<net::WireValue>& args);
    void SessionClosed(const net::SessionInfo& session);
    // What an operation knows of the call of a session.
    server::CallContext ContextFor(const Session& session);
    // Records a session event in the server database.
    void LogEvent(const Session& session, const std::string& event, const std::string& detail);

private:
    void CreateFirstStart(OpenResult& result);
    void PrepareFirm(const FirmRecord& firm);
    void ExpireIdleSessions();
    const std::string& DummyHash();
    bool ChannelOpen(const std::string& token) const;
    bool ChannelBroken(const std::string& token) const;
    void CloseTransportSession(const std::string& token);
    // Refuses (AuthenticationError) a connection beyond the session limits; before that ends the
    // sessions of the same user and workstation whose callback channel broke.
    void AdmitSession(const ConnectionUser& user);
    // The descriptors in use by the process's own count, the sessions and the firm
    // connections, to the log: at start, then when the connections' bound has changed (at
    // most once a minute).
    void LogDescriptors(bool always);

    ServerOptions options_;
    std::unique_ptr<ServerLog> log_;
    std::unique_ptr<ServerStore> store_;
    std::unique_ptr<FirmStore> firms_;
    SessionManager sessions_;
    SessionCalls calls_;
    void DropState(const std::string& token);

    server::TableWriteRights tableWrites_;
    server::ProtectedSettings protectedSettings_;
    std::unique_ptr<server::TServerMethods1Registry> methods_;
    std::unique_ptr<server::TUpdateServerMethods1Registry> update_;
    mutable std::mutex statesMutex_;
    std::map<std::string, std::shared_ptr<server::SessionState>> states_;
    std::unique_ptr<net::RpcServer> rpc_;
    std::shared_ptr<net::LocalServer> local_;
    std::mutex localMutex_;
    std::atomic<bool> maintenance_{false};
    std::atomic<bool> stopRequested_{false};
    std::mutex stopMutex_;
    std::condition_variable stopCv_;
    mutable std::mutex closedMutex_;
    std::map<int, std::string> closedFirms_; // firm -> why it is closed
    std::once_flag dummyOnce_;
    std::string dummyHash_;
    std::unique_ptr<core::MemoryBudget> memory_;
    LoginGuard logins_;
    PasswordChecks checks_;
    std::thread sweeper_;
    std::mutex sweepMutex_;
    std::condition_variable sweepCv_;
    bool sweeperStop_ = false;
    int loggedBound_ = -1; // the connections' bound of the last LogDescriptors line
    std::chrono::steady_clock::time_point loggedAt_{};
};

// The server behind a firm session that it made for a call (for its own operations only).
AppServer& ServerOf(server::FirmSession& firm);

// Runs SQLite's integrity check on server.db and every firm's files of a data folder, with
// the collations of the project, and checks each firm's alias files against the tables and
// columns of the migrations (a missing file, table or column makes the file not whole; other
// tables, columns and files are not asked about); writes one line per file to out, then what
// is wrong with it. True when every file is whole.
bool CheckDataFolder(const std::string& dataDir, std::ostream& out);

} // namespace appserver
