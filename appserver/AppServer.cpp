// Assembles the server: data directory, first start, transport hooks, pushes and stopping.
#include "appserver/AppServer.h"

#include <sys/stat.h>

#include <ctime>
#include <optional>

#include "admin/posting/AdminOperations.h"
#include "admin/posting/PasswordHash.h"
#include "admin/posting/ServiceAccessCode.h"
#include "admin/posting/SystemSettings.h"
#include "analysis/accounts/posting/AnalysisAccountsOperations.h"
#include "analysis/trade/posting/AnalysisTradeOperations.h"
#include "app/posting/ShellSettings.h"
#include "appserver/CallLimits.h"
#include "appserver/DataWrites.h"
#include "appserver/Descriptors.h"
#include "appserver/FirmSchema.h"
#include "appserver/Operations.h"
#include "appserver/PrivateFiles.h"
#include "appserver/SqlGuard.h"
#include "appserver/UpdateServer.h"
#include "assets/posting/AssetOperations.h"
#include "bank/posting/BankDocumentTypes.h"
#include "bank/posting/BudgetOperations.h"
#include "cash/posting/CashOrderOperations.h"
#include "catalogs/posting/CardTables.h"
#include "catalogs/posting/CatalogOperations.h"
#include "catalogs/posting/CatalogSettings.h"
#include "contracts/posting/ContractOperations.h"
#include "custom/posting/CustomOperations.h"
#include "designer/posting/DesignerOperations.h"
#include "exchange/posting/ExchangeSettings.h"
#include "exchange/posting/MovementCardOperation.h"
#include "ledger/posting/LedgerOperations.h"
#include "ledger/posting/LedgerSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/MemoryBudget.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/core/Version.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "platform/net/CallControl.h"
#include "platform/net/LocalServer.h"
#include "platform/net/NetErrors.h"
#include "platform/net/RpcServer.h"
#include "printing/posting/FiscalSettings.h"
#include "printing/posting/SalesPrintOperations.h"
#include "production/posting/ProductionOperations.h"
#include "purchases/posting/PurchaseDocumentTypes.h"
#include "reporting/posting/ReportingSettings.h"
#include "reports/stock/posting/MaterialCardOperations.h"
#include "reports/trade/posting/TradeOperations.h"
#include "reports/trade/posting/TradeSettings.h"
#include "sales/posting/SalesDocumentTypes.h"
#include "sales/posting/SalesSettings.h"
#include "server/api/ServerDispatch.h"
#include "server/api/ServerErrors.h"
#include "server/api/SessionState.h"
#include "server/api/SettingNotices.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TUpdateServerMethods1Ops.h"
#include "shop/posting/ShopOperations.h"
#include "vat/intrastat/IntrastatOperations.h"
#include "vat/maintenance/VatLedgerMaintenance.h"
#include "vat/posting/VatOperations.h"
#include "vat/posting/protocols/VopProtocolData.h"
#include "warehouse/posting/WarehouseDocumentTypes.h"

namespace appserver {

namespace {

// The class names a call arrives under. HandleCall keeps a session of the update account to the
// second one and asks for a logged-in user on the first.
constexpr const char* kAppClass = "TServerMethods1";
constexpr const char* kUpdateClass = "TUpdateServerMethods1";

// What a session may call before its user has logged in.
bool AllowedBeforeUserInit(const std::string& op) {
    // HandleCall asks this only for calls of the application class, and only while the session is
    // not logged in. A new operation that must work before UserInit has to be named here, or it is
    // refused.
    return op == "GetServerVersion" || op == "UserInit" || op == "RemoteLogMessage";
}

// The date of the running program: its file's modification day.
std::string ProgramDate() {
    struct stat st {};
    std::time_t t = std::time(nullptr);
    // If the file cannot be examined, t keeps the current time, so the result is today's date and
    // not an error.
    if (::stat(core::ExecutablePath().c_str(), &st) == 0)
        t = st.st_mtime;
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_year counts from 1900 and tm_mon from 0: the values 127, 0 and 5 become 2027, 1 and 5,
    // shown as 05.01.2027.
    return core::FormatDateTime("dd.mm.yyyy",
                                core::EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday));
}

// The limits for one pair of user and address. The options are in seconds and the policy in
// milliseconds, so 30 seconds become 30000. The product is taken in 64 bits because 3,000,000
// seconds would already pass the range of a 32-bit int.
LoginGuard::Policy UserPolicy(const ServerOptions& o) {
    LoginGuard::Policy p;
    p.DelayAfter = o.LoginDelayAfter;
    p.LockAfter = o.LoginLockAfter;
    p.MaxDelayMs = std::int64_t{o.LoginMaxDelaySeconds} * 1000;
    p.LockMs = std::int64_t{o.LoginLockSeconds} * 1000;
    return p;
}

// A user failing from many addresses: its attempts wait from ten times the pair's count on,
// and it is never locked as a whole.
LoginGuard::Policy UserWidePolicy(const ServerOptions& o) {
    LoginGuard::Policy p = UserPolicy(o);
    // A DelayAfter of 3 for a pair becomes 30 for the user as a whole. The longest delay is kept
    // as UserPolicy set it.
    p.DelayAfter *= 10;
    p.LockAfter = 0;
    return p;
}

// What the server itself holds beside its calls (the program, the transport's buffers, the
// caches of the firm connections): taken from the budget at the start.
constexpr std::uint64_t kOwnMemory = 128ull << 20;

// Turns the login options into usable limits: a negative queue length counts as 0, and a wait of 0
// or less becomes one second.
PasswordChecks::Limits CheckLimits(const ServerOptions& o) {
    PasswordChecks::Limits l;
    // This number also sizes the memory the constructor holds back: with 4 checks running at once,
    // the reserve is four times the larger of the interactive cost and the configured cost, so
    // that a stored hash of either cost has its room.
    l.Running = LoginChecksFor(o);
    l.Queued = std::max(0, o.LoginQueue);
    l.Wait = std::chrono::seconds(std::max(1, o.LoginWaitSeconds));
    return l;
}

} // namespace

// The firm session of one call: the session firm's connection borrowed from the firm store on
// first use and given back when the call ends, the user's standing from the server store and
// the firm's rights, the server's logs, and the state the session keeps between calls.
class CallSession : public server::FirmSession {
public:
    CallSession(AppServer& server, const server::CallContext& ctx);
    ~CallSession() override;

    data::Session& Data() override;
    std::unique_ptr<WriterConnection> TakeWriter(bool shareCommit) override;
    bool LoggedIn() override;
    bool IsAdmin() override;
    bool HasRight(int l1, int l2, int l3) override;
    std::string WritableTable(const std::string& alias, const std::string& table) override;
    void CheckTableChange(const std::string& operation, server::TableKind kind,
                          const std::string& alias, const std::string& table) override;
    std::unique_ptr<Scope> HoldFirmForMaintenance() override;
    std::unique_ptr<Scope> GuardReads() override;
    std::string ImportDir() override;
    void Log(const std::string& kind, const std::string& text) override;
    void LogEvent(const std::string& event, const std::string& detail) override;
    server::SessionState& State() override;
    void SettingWritten(int VidRab, int SubRab, int Nomer, int VidNastr) override;
    server::ServerUsers& Users() override;

    AppServer& Server() const { return server_; }

private:
    AppServer& server_;
    // Kept by reference, so the context must outlive this object. HandleCall declares it before
    // the session for that reason.
    const server::CallContext& ctx_;
    // Empty until Data() is first called. Destroying the session gives the connection back, which
    // is why HandleCall ends the session before it waits for a slow reader.
    FirmHandle firm_;
    // Empty means not asked yet, which is different from a stored false. The answer holds for the
    // rest of the call, so a changed standing is seen from the next call on.
    std::optional<bool> admin_;
    // Shared with the server's table of states: if the session is closed while the call runs,
    // DropState removes the entry but this object stays alive until the call ends.
    std::shared_ptr<server::SessionState> state_;
    std::unique_ptr<server::ServerUsers> users_;
};

namespace {

// The server's users over its store, the firm being the call's.
class StoreUsers : public server::ServerUsers {
public:
    // A firm number of 0 or less is accepted here. Finding, adding and removing users works
    // without a firm, and just the methods that go through Firm() refuse it.
    StoreUsers(AppServer& server, int firmId) : server_(server), firmId_(firmId) {}

    std::optional<server::ServerUser> Find(int id) override {
        const auto u = server_.Store().FindUser(id);
        if (!u)
            return std::nullopt;
        return server::ServerUser{u->Id, u->Name, u->PassHash, u->IsAdmin, u->Lang, u->Active};
    }
    std::string HashPassword(const std::string& password) override {
        return admin::HashPassword(password, server_.Options().PasswordCost);
    }
    void Add(const server::ServerUser& user) override {
        UserRecord u;
        u.Id = user.Id;
        u.Name = user.Name;
        u.PassHash = user.PassHash;
        u.IsAdmin = user.IsAdmin;
        u.Lang = user.Lang;
        u.Active = user.Active;
        // Records the call's firm as the user's last one but does not make the user a member of
        // it; that is the separate step AddToFirm.
        u.LastFid = firmId_;
        server_.Store().AddUser(u);
    }
    bool Remove(int id) override { return server_.Store().RemoveUser(id); }
    bool SetPasswordHash(int id, const std::string& hash) override {
        return server_.Store().SetPasswordHash(id, hash);
    }
    bool InFirm(int id) override { return server_.Store().IsFirmUser(Firm(), id); }
    void AddToFirm(int id) override { server_.Store().AddFirmUser(Firm(), id); }
    void RemoveFromFirm(int id) override { server_.Store().RemoveFirmUser(Firm(), id); }
    // True as soon as one firm differs from the call's. In firm 3, a user of firms 3 and 7 gives
    // true, and a user of firm 3 alone, or of none, gives false.
    bool InOtherFirms(int id) override {
        for (const auto& f : server_.Store().FirmsOfUser(id))
            if (f.Id != firmId_)
                return true;
        return false;
    }

private:
    // Stops a membership change with an error the user can read when no firm has been chosen,
    // before the store is touched.
    int Firm() const {
        if (firmId_ <= 0)
            throw core::Error("Няма избрана фирма");
        return firmId_;
    }

    AppServer& server_;
    int firmId_;
};

// Adapts the firm store's writer to the interface the operations know, and owns it. Work is
// committed by an explicit Commit(); the wrapper does not commit when it is destroyed.
class PoolWriter : public server::FirmSession::WriterConnection {
public:
    explicit PoolWriter(std::unique_ptr<FirmWriter> w) : w_(std::move(w)) {}
    // The first star reaches the FirmWriter through the pointer, the second asks that writer for
    // its data session.
    data::Session& Data() override { return **w_; }
    void Commit() override { w_->Commit(); }

private:
    std::unique_ptr<FirmWriter> w_;
};

// The firm in maintenance while it lives.
class MaintenanceScope : public server::FirmSession::Scope {
public:
    MaintenanceScope(AppServer& server, int firmId) : server_(server), firmId_(firmId) {}
    // Runs on every way out of the operation, exceptions included, so a failed maintenance does
    // not leave the firm held.
    ~MaintenanceScope() override { server_.Store().SetFirmMaintenance(firmId_, false); }

private:
    AppServer& server_;
    int firmId_;
};

// Keeps a ReadPolicyScope in place for as long as the caller holds the returned object. The
// administrator flag is fixed when the scope is made.
class ReadScope : public server::FirmSession::Scope {
public:
    ReadScope(data::Session& db, bool isAdmin) : scope_(db, isAdmin) {}

private:
    ReadPolicyScope scope_;
};

} // namespace

CallSession::CallSession(AppServer& server, const server::CallContext& ctx)
    : server_(server), ctx_(ctx) {}

CallSession::~CallSession() = default;

// Borrows the connection on the first request and returns the same one for the rest of the call. A
// call that needs no firm data therefore takes nothing from the pool.
data::Session& CallSession::Data() {
    if (!firm_) {
        // Firm numbers start above 0; 0 means the session has not chosen a firm. The check comes
        // first so that no file is looked up for such a number.
        if (ctx_.FirmId <= 0)
            throw core::Error("Няма избрана фирма");
        firm_ = server_.Firms().Open(ctx_.FirmId);
    }
    return *firm_;
}

// Independent of firm_: each request asks the firm store for a writer, which then belongs to the
// caller, and the connection behind Data() is neither used nor opened by it.
std::unique_ptr<server::FirmSession::WriterConnection> CallSession::TakeWriter(bool shareCommit) {
    if (ctx_.FirmId <= 0)
        throw core::Error("Няма избрана фирма");
    return std::make_unique<PoolWriter>(server_.Firms().OpenWriter(ctx_.FirmId, shareCommit));
}

bool CallSession::LoggedIn() {
    // Asked of the session manager each time, since ctx_ is a snapshot taken before the operation
    // began and would not show a login made during this call.
    const auto s = server_.Sessions().Find(ctx_.SessionId);
    return s && s->LoggedIn;
}

bool CallSession::IsAdmin() {
    if (!admin_) {
        admin_ = server_.Store().IsAdmin(ctx_.UserId);
    }
    return *admin_;
}

bool CallSession::HasRight(int l1, int l2, int l3) {
    // The namespace must be written out: inside the class the plain name would find this method
    // instead of the free function. The check reads the firm's data, so it needs a chosen firm.
    return appserver::HasRight(Data(), ctx_.UserId, l1, l2, l3);
}

// Resolves the name the caller sent to the real table, runs both permission checks on that table
// and returns its qualified name. Callers should write to the returned name, since it is the one
// that was checked.
std::string CallSession::WritableTable(const std::string& alias, const std::string& table) {
    const catalogs::CardTable t = catalogs::ResolveCardTable(Data(), alias, table);
    CheckMayWrite(Data(), server_.TableWrites(), Writer{ctx_.UserId, IsAdmin()}, t);
    // The second check answers with a reason instead of throwing. Empty text lets the write go on,
    // and other text becomes the error the user sees.
    if (const std::string why =
            server_.TableWrites().UserRefusal(t.Schema, t.Name, Data(), ctx_.UserId);
        !why.empty())
        throw core::Error(why);
    return t.Qualified;
}

void CallSession::CheckTableChange(const std::string& operation, server::TableKind kind,
                                   const std::string& alias, const std::string& table) {
    server_.TableWrites().WholeTables().Check(operation, kind, Data(), ctx_, alias, table);
}

// Sets the maintenance mark first and builds the scope only if that succeeded. The order matters
// because the scope's destructor clears the mark: a refused second caller must not free a firm
// that the first one still holds.
std::unique_ptr<server::FirmSession::Scope> CallSession::HoldFirmForMaintenance() {
    if (ctx_.FirmId <= 0)
        throw core::Error("Няма избрана фирма");
    if (!server_.Store().SetFirmMaintenance(ctx_.FirmId, true))
        throw core::Error("Фирмата вече е в режим на поддръжка: изчакайте края на започнатата "
                          "поддръжка и опитайте отново.");
    return std::make_unique<MaintenanceScope>(server_, ctx_.FirmId);
}

std::unique_ptr<server::FirmSession::Scope> CallSession::GuardReads() {
    return std::make_unique<ReadScope>(Data(), IsAdmin());
}

std::string CallSession::ImportDir() {
    // With the data folder /srv/data and firm 7 this is /srv/data/import/7. The constructor has
    // cut trailing slashes from the folder. The path is just composed here, not created.
    return server_.Options().DataDir + "/import/" + std::to_string(ctx_.FirmId);
}

void CallSession::Log(const std::string& kind, const std::string& text) {
    server_.Log().Write(kind, text);
}

void CallSession::LogEvent(const std::string& event, const std::string& detail) {
    // The event needs the session's user, firm and workstation, so nothing is written once the
    // session has left the manager.
    if (const auto s = server_.Sessions().Find(ctx_.SessionId))
        server_.LogEvent(*s, event, detail);
}

// Fetched once and then kept, so all parts of a call work on the same state even if the session is
// closed meanwhile.
server::SessionState& CallSession::State() {
    if (!state_)
        state_ = server_.StateOf(ctx_.SessionId);
    return *state_;
}

// Tells the other sessions of the same firm that a setting changed. The writing session is left
// out, as it made the change itself.
void CallSession::SettingWritten(int VidRab, int SubRab, int Nomer, int VidNastr) {
    server_.PushToFirm(ctx_.FirmId, ctx_.SessionId,
                       server::SettingNotice({VidRab, SubRab, Nomer, VidNastr}));
}

server::ServerUsers& CallSession::Users() {
    if (!users_)
        users_ = std::make_unique<StoreUsers>(server_, ctx_.FirmId);
    return *users_;
}

// The cast is not checked at run time: the argument must be a CallSession, which is what
// HandleCall passes to the operations.
AppServer& ServerOf(server::FirmSession& firm) {
    return static_cast<CallSession&>(firm).Server();
}

// The initialisers read options_, not the moved-from parameter, and checks_ takes a pointer to the
// budget in memory_. The class must therefore declare options_ first and memory_ before checks_,
// because members are built in declaration order. Negative waits count as 0.
AppServer::AppServer(ServerOptions options)
    : options_(std::move(options)), sessions_(options_.SessionIdleSeconds),
      calls_(options_.MaxSessionCalls,
             std::chrono::seconds(std::max(0, options_.SessionCallWaitSeconds))),
      memory_(std::make_unique<core::MemoryBudget>(
          MemoryBudgetOf(options_), std::chrono::seconds(std::max(0, options_.MemoryWaitSeconds)))),
      logins_(UserPolicy(options_), UserWidePolicy(options_)),
      checks_(CheckLimits(options_), memory_.get()) {
    if (options_.DataDir.empty())
        throw core::Error("Не е посочена папка с данни на сървъра");
    // The password checks have their part of the budget held back for them; the server's own
    // memory is taken first.
    memory_->SetReserve(static_cast<std::uint64_t>(checks_.GetLimits().Running) *
                        std::max(admin::PasswordCheckBytes(admin::PasswordCost::Interactive),
                                 admin::PasswordCheckBytes(options_.PasswordCost)));
    // At most a quarter of the budget, so that a small one is not used up by the server itself: a
    // limit of 256 MiB gives up 64 MiB, and from 512 MiB on the full 128 MiB are taken.
    memory_->TryTake(std::min(kOwnMemory, memory_->Limit() / 4));
    // Paths are built by appending "/...", so /srv/data// is first cut to /srv/data. The size test
    // keeps a lone "/" from becoming an empty name. This has to happen before the log path below
    // is composed.
    while (options_.DataDir.size() > 1 && options_.DataDir.back() == '/')
        options_.DataDir.pop_back();
    log_ = std::make_unique<ServerLog>(options_.DataDir + "/logs/server.log");
    // Session management and the generic data access stay here; each subsystem registers the
    // operations it owns, and the tables it owns with the rights that let users write them.
    methods_ = std::make_unique<server::TServerMethods1Registry>();
    RegisterSessionOperations(*methods_);
    RegisterDataOperations(*methods_, tableWrites_, sessions_);
    catalogs::RegisterCatalogOperations(*methods_, tableWrites_);
    ledger::RegisterLedgerOperations(*methods_, tableWrites_);
    vat::RegisterVatOperations(*methods_, tableWrites_);
    vat::RegisterVatMaintenanceOperations(*methods_);
    vat::RegisterIntrastatOperations(*methods_);
    sales::RegisterSalesDocumentTypes(tableWrites_);
    warehouse::RegisterWarehouseDocumentTypes(*methods_, tableWrites_);
    bank::RegisterBankDocumentTypes(tableWrites_);
    purchases::RegisterPurchaseDocumentTypes(tableWrites_);
    production::RegisterProductionOperations(*methods_, tableWrites_);
    vat::RegisterVatProtocolOperations(*methods_);
    bank::RegisterBudgetOperations(*methods_, tableWrites_);
    assets::RegisterAssetOperations(*methods_, tableWrites_);
    cash::RegisterCashOperations(*methods_, tableWrites_);
    printing::RegisterSalesPrintOperations(*methods_, tableWrites_);
    trade::RegisterTradeOperations(*methods_, tableWrites_);
    stock::RegisterStockReportOperations(*methods_);
    exchange::RegisterExchangeOperations(*methods_, tableWrites_);
    analysis::RegisterAnalysisTradeOperations(*methods_, tableWrites_);
    analysis::RegisterAnalysisAccountsOperations(*methods_);
    admin::RegisterAdminOperations(*methods_, tableWrites_);
    designer::RegisterDesignerOperations(*methods_, tableWrites_);
    contracts::RegisterContractOperations(*methods_, tableWrites_);
    shop::RegisterShopOperations(*methods_, tableWrites_);
    custom::RegisterCustomOperations(*methods_, tableWrites_);
    // The settings that act as permissions or name files, programs and command lines.
    admin::RegisterServiceCodeSetting(protectedSettings_);
    admin::RegisterVatLevelsSetting(protectedSettings_);
    admin::RegisterSystemSettings(protectedSettings_);
    app::RegisterShellSettings(protectedSettings_);
    catalogs::RegisterCatalogSettings(protectedSettings_);
    exchange::RegisterExchangeSettings(protectedSettings_);
    ledger::RegisterLedgerSettings(protectedSettings_);
    printing::RegisterFiscalSettings(protectedSettings_);
    reporting::RegisterReportingSettings(protectedSettings_);
    sales::RegisterSalesSettings(protectedSettings_);
    trade::RegisterTradeSettings(protectedSettings_);
    // The update operations have a registry of their own. HandleCall hands both registries to
    // DispatchCall, along with the class name that the caller gave.
    update_ = std::make_unique<server::TUpdateServerMethods1Registry>();
    RegisterUpdateOperations(*update_);
}

// Stop() first ends the threads that call into this object. Local() hands out shared pointers that
// may outlive the server, so the in-process transport must also be detached from handlers that
// capture this.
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
    // Worked out at the first request and kept for the life of the process, so replacing the
    // program file afterwards does not change the answer.
    static const std::string date = ProgramDate();
    std::string backup;
    if (!options_.BackupHost.empty())
        backup = options_.BackupHost + ":" + options_.BackupPort;
    return ProgramVersion() + "@" + date + "@" + backup;
}

// Prepares the folder, opens the stores, makes the first firm if there is none and brings the
// firms up to the server's version. Start() and Local() refuse to work until this has created the
// store.
OpenResult AppServer::Open() {
    // The data folder is its owner's only; an older one is tightened.
    MakePrivateDir(options_.DataDir);
    MakePrivateTree(options_.DataDir);
    MakePrivateDir(options_.DataDir + "/firms");
    MakePrivateDir(options_.DataDir + "/logs");
    // Done before the store opens the file, so that its permissions are settled before anything is
    // written through the store.
    MakePrivateFile(options_.DataDir + "/server.db");
    data::DatabaseOptions files;
    // The same choice applies to the server's own store and to the firms' files.
    files.Durable = options_.SyncWrites;
    store_ = std::make_unique<ServerStore>(options_.DataDir + "/server.db", files);
    firms_ = std::make_unique<FirmStore>(options_.DataDir + "/firms", files);
    // Set before the first firm is prepared further down, so that the connections opened for the
    // preparation get the same set-up as those opened later for calls.
    firms_->SetConnectionSetup([this](data::Session& s) { SetUpFirmConnection(s, options_); });
    firms_->SetIdleLimit(options_.FirmPoolIdle);
    // Each connection keeps its alias files open: the pools stay within the descriptor limit,
    // sized from the descriptors free and the sessions that exist as they come, with room kept
    // for the sockets of those that may still come; a call beyond them waits for a connection
    // or is told the server is overloaded.
    if (options_.FirmConnections > 0)
        firms_->SetConnectionLimit(options_.FirmConnections);
    else
        firms_->SetConnectionSizing([this](int open) {
            // Evaluated again as the situation changes: the free descriptors and the session count
            // are read at the time of asking, while open is the number of connections the firm
            // store reports.
            return FirmConnectionsFor({CurrentDescriptorLimit().Soft, DescriptorsInUse(), open,
                                       sessions_.Count(), options_.MaxSessions});
        });
    OpenResult result;
    // The pairs that logged in during the last month go first among the password checks, from
    // the start on.
    for (const auto& [userId, peer] :
         store_->RecentLogins(core::ToIsoDate(core::DateTime(core::Now().value - 31)), 200000))
        logins_.Trust(std::to_string(userId), peer);
    // Only a store without content gets the first administrator and firm. The new firm then passes
    // through the loop over the firms below like the others.
    if (store_->IsEmpty())
        CreateFirstStart(result);
    // Only a running maintenance holds a firm: one the last run left held is free again.
    for (const int id : store_->ReleaseFirmsInMaintenance())
        log_->Write("Server", "Фирма " + std::to_string(id) +
                                  " е освободена от прекъсната поддръжка на данните");
    // A firm that cannot be prepared does not stop the start: PrepareFirm catches the error and
    // closes that firm alone.
    for (const auto& firm : store_->Firms())
        PrepareFirm(firm);
    log_->Write("Server", "Данни: " + options_.DataDir + ", версия " + ProgramVersion());
    LogDescriptors(true);
    return result;
}

void AppServer::CreateFirstStart(OpenResult& result) {
    result.FirstStart = true;
    // A password from the options is used as it is. A generated one is also returned in the
    // result, because the store keeps just its hash and the text could not be shown later.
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
    firms_->Prepare(demo.Id,
                    {demo.Name, {{adminUser.Id, adminUser.Name, "", true}}, options_.DemoRows});
    // From here on the store is no longer empty, so the next Open() skips the first start. That is
    // why this step comes after the firm's files are ready.
    store_->CreateFirst(adminUser, demo);
    log_->Write("Server", "Първо стартиране: създадени са администратор (потребител 1) и " +
                              std::string(kDemoFirmName));
}

// Brings the firm's data up to date, compares its tables with what the server expects and records
// the outcome in closedFirms_. Failures of either step are caught and turned into a reason for
// closing the firm.
void AppServer::PrepareFirm(const FirmRecord& firm) {
    const std::string name = "Фирма " + std::to_string(firm.Id);
    std::string failure, told; // the technical text for the log, and what a user is told
    try {
        admin::FirmSeed seed;
        seed.FirmName = firm.Name;
        // A number listed for the firm but unknown to the user store is passed over.
        for (int id : store_->UsersOfFirm(firm.Id))
            if (const auto u = store_->FindUser(id))
                seed.Users.push_back({u->Id, u->Name, "", u->IsAdmin});
        // The counters say what had to be added or changed. When they are all zero, as for a firm
        // that is already up to date, nothing is written to the log.
        const auto r = firms_->Prepare(firm.Id, seed);
        if (r.Migrations + r.Users + r.Rights + r.FirmaRows + r.Settings + r.SingleRows +
                r.CodeRows >
            0)
            log_->Write("Server", name + ": миграции " + std::to_string(r.Migrations) +
                                      ", потребители " + std::to_string(r.Users) + ", права " +
                                      std::to_string(r.Rights) + ", данни за фирмата " +
                                      std::to_string(r.FirmaRows) + ", настройки " +
                                      std::to_string(r.Settings));
    } catch (const std::exception& e) {
        failure = e.what();
        told = data::UserErrorText(e);
    }
    // The tables and columns of the migrations, also after a failure: it names what is wrong.
    std::vector<std::string> mismatches;
    try {
        mismatches = FirmSchemaMismatches(*firms_->Open(firm.Id));
    } catch (const std::exception& e) {
        // The error of the first step is kept if there was one, since a failure to open or compare
        // is then most likely its consequence.
        if (failure.empty()) {
            failure = e.what();
            told = data::UserErrorText(e);
        }
    }
    // Taken only after the slow work on the files. FirmClosed reads the same map from other
    // threads and should not wait for a migration.
    std::lock_guard<std::mutex> lock(closedMutex_);
    if (failure.empty() && mismatches.empty()) {
        // Also lifts an earlier closing, so preparing a firm again with success opens it again.
        closedFirms_.erase(firm.Id);
        return;
    }
    // Differences in the tables take precedence over the general failure text because they are
    // more exact. The user's message gets a shortened list, while the log below gets one line for
    // each difference and the technical error.
    std::string why;
    if (!mismatches.empty())
        why = "Фирмата е затворена: данните ѝ не съответстват на версията на сървъра (" +
              MismatchText(mismatches, 5) + ").";
    else
        why = "Фирмата е затворена: данните ѝ не могат да бъдат подготвени (" + told + ").";
    closedFirms_[firm.Id] = why;
    log_->Write("FirmClosed", name + " (" + firm.Name + "): " + why);
    for (const auto& m : mismatches)
        log_->Write("SchemaMismatch", name + ": " + m);
    if (!failure.empty())
        log_->Write("FirmClosed", name + ": " + failure);
}

// Returns the reason the firm is closed, or nothing when it is open. The text is copied under the
// lock, so the caller may keep it while the map changes.
std::optional<std::string> AppServer::FirmClosed(int firmId) const {
    std::lock_guard<std::mutex> lock(closedMutex_);
    const auto it = closedFirms_.find(firmId);
    if (it == closedFirms_.end())
        return std::nullopt;
    return it->second;
}

// Sets up the network transport and the background sweep. Handlers, TLS and limits are all in
// place before Listen(), so the first connection already meets them.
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
    net::ServerLimits limits;
    limits.MaxConnectBytes = options_.MaxConnectBytes;
    limits.MaxMessageBytes = options_.MaxMessageBytes;
    limits.MaxCallbacks = options_.MaxCallbacks;
    limits.MaxCallbacksPerUser = options_.MaxCallbacksPerUser;
    limits.MaxThreads = options_.MaxThreads;
    limits.PartSendSeconds = options_.PartSendSeconds;
    // The transport draws on the same budget as the calls and the password checks, so large
    // messages and logins compete within one limit.
    limits.Budget = memory_.get();
    // A connection per session, and room for the logins on their way.
    limits.MaxConnections = options_.MaxSessions > 0 ? options_.MaxSessions + 64 : 0;
    // With MaxSessions at 200 the transport accepts 264 connections. The session limit itself is
    // kept by AdmitSession, which can answer a login with a reason.
    rpc_->SetLimits(limits);
    rpc_->Listen(options_.ListenHost, options_.ListenPort);
    // Logs the port actually bound, which differs from the option when that is 0 and the system
    // picks one.
    log_->Write("Server", "Слуша на " + options_.ListenHost + ":" + std::to_string(Port()) +
                              (options_.TlsCert.empty() ? "" : " (TLS)"));
    log_->Write("Server", core::TrimRight(DescriptorText()));
    log_->Write("Server",
                "Памет за заявки и проверки на пароли: " + core::MegabytesText(memory_->Limit()) +
                    " (от тях " + core::MegabytesText(memory_->Reserve()) + " за " +
                    std::to_string(checks_.GetLimits().Running) +
                    " проверки на пароли едновременно)");
    if (options_.Insecure && options_.TlsCert.empty())
        log_->Write("Warning", "--insecure: връзките не са защитени (без TLS); паролите и "
                               "данните минават по мрежата открито");
    // Assigning to a std::thread that is still joinable would end the process, so a sweeper that
    // is already running is kept.
    if (!sweeper_.joinable()) {
        // Stop() leaves the flag set, and without this reset a sweeper started again would end at
        // once.
        sweeperStop_ = false;
        sweeper_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(sweepMutex_);
            // wait_for returns true when a stop was asked for, which ends the loop, and false
            // after five seconds without one, which starts a round.
            while (!sweepCv_.wait_for(lock, std::chrono::seconds(5),
                                      [this] { return sweeperStop_; })) {
                // The round runs without the mutex, so Stop() can set its flag at once. It still
                // waits in join() until the round is over.
                lock.unlock();
                try {
                    // An exception leaving the thread's function would end the whole process. It
                    // is dropped here instead, and the next round tries again.
                    SweepSessions();
                    LogDescriptors(false);
                } catch (...) {
                }
                lock.lock();
            }
        });
    }
}

// Makes the in-process transport on first use and returns the same one afterwards. It gets the
// same three handlers as the network server, so its logins and calls pass the same checks.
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
        // Stored only when the handlers are set, so nobody receives a transport that cannot answer
        // yet.
        local_ = std::move(local);
    }
    return local_;
}

// 0 before Start() and again after Stop().
int AppServer::Port() const {
    return rpc_ ? rpc_->BoundPort() : 0;
}

void AppServer::Stop() {
    {
        // The flag changes under the mutex the sweeper waits with. Otherwise the notification
        // could fall between its test of the flag and its going to sleep, and the stop would wait
        // out the interval.
        std::lock_guard<std::mutex> lock(sweepMutex_);
        sweeperStop_ = true;
    }
    sweepCv_.notify_all();
    // Joined before rpc_ is reset further down, since a sweep in progress still uses the
    // transport.
    if (sweeper_.joinable())
        sweeper_.join();
    // Makes a second call harmless, such as the one from the destructor after an explicit stop,
    // and covers a server that was opened but not started.
    if (!rpc_)
        return;
    rpc_->Stop();
    rpc_.reset();
    log_->Write("Server", "Спрян");
}

// Raises the request and returns; the thread in WaitForStopRequest() is the one that goes on to
// stop the server.
void AppServer::RequestStop() {
    {
        std::lock_guard<std::mutex> lock(stopMutex_);
        stopRequested_ = true;
    }
    stopCv_.notify_all();
}

void AppServer::WaitForStopRequest() {
    std::unique_lock<std::mutex> lock(stopMutex_);
    // The condition is tested before sleeping, so a request made earlier than this call is not
    // missed.
    stopCv_.wait(lock, [this] { return stopRequested_.load(); });
}

// Looks up the session's token by its identity and tries the network transport, then the
// in-process one. False means that the session is unknown or that neither transport took the text.
bool AppServer::PushToSession(const std::string& identity, const std::string& text) {
    const auto token = sessions_.TokenOf(identity);
    if (!token)
        return false;
    return (rpc_ && rpc_->Push(*token, text)) || (local_ && local_->Push(*token, text));
}

int AppServer::PushToAll(const std::string& text) {
    return (rpc_ ? rpc_->PushAll(text) : 0) + (local_ ? local_->PushAll(text) : 0);
}

// Returns how many sessions took the text. For a firm with three sessions, one of them excepted,
// the result is at most 2; a session whose push fails is not counted.
int AppServer::PushToFirm(int firmId, const std::string& exceptToken, const std::string& text) {
    int pushed = 0;
    for (const Session& s : sessions_.List()) {
        if (s.FirmId != firmId || s.Token == exceptToken)
            continue;
        if ((rpc_ && rpc_->Push(s.Token, text)) || (local_ && local_->Push(s.Token, text)))
            ++pushed;
    }
    return pushed;
}

const std::string& AppServer::DummyHash() {
    // Made when the first unknown user appears and reused after that. Logins that arrive at the
    // same moment wait for the one computation. The password behind it is a random token that is
    // not kept.
    std::call_once(dummyOnce_, [this] {
        dummyHash_ = admin::HashPassword(admin::RandomToken(16), options_.PasswordCost);
    });
    return dummyHash_;
}

// An empty password is refused. The account is disabled by having no hash, which Authenticate
// treats as an unknown user. The store must already be open.
void AppServer::SetUpdatePassword(const std::string& password) {
    if (password.empty())
        throw core::Error("Паролата на акаунта за обновяване не може да е празна");
    store_->SetAccountHash(kUpdateAccount, admin::HashPassword(password, options_.PasswordCost));
    log_->Write("Server", std::string("Зададена е парола на акаунта ") + kUpdateAccount);
}

// Decides one login: throttling, password check, then session limits. It returns false when the
// name or password is not accepted, and throws AuthenticationError where the person should be told
// the reason, such as a lock, an overload or too many sessions.
bool AppServer::Authenticate(const net::ConnectRequest& request) {
    // Expired sessions are cleared first, so that they do not use up the limits AdmitSession
    // applies at the end.
    SweepSessions();
    const auto user = ParseConnectionUser(request.User);
    const std::string from = PeerAddress(request.Peer);
    if (!user) {
        log_->Write("ConnectRefused", "невалидно име на потребител от " + from);
        return false;
    }
    const std::string who = user->UpdateOnly ? std::string(kUpdateAccount) + ", " + from
                                             : "потребител " + user->UserText + ", работно място " +
                                                   user->MachineId + ", " + from;
    const std::string address = from;
    const auto verdict = logins_.Before(user->UserText, address);
    // A locked pair is turned away before any hashing, so its attempts cost the server neither a
    // check nor the memory for one.
    if (!verdict.Locked.empty()) {
        log_->Write("ConnectLocked", who);
        throw net::AuthenticationError(verdict.Locked);
    }
    if (verdict.DelayMs > 0) {
        log_->Write("ConnectDelayed", who + ", " + std::to_string(verdict.DelayMs) + " ms");
        // Sleeps on the thread of this login, before the password is looked at, so a right
        // password is delayed like a wrong one.
        core::GetClock().SleepMs(verdict.DelayMs);
    }
    // The hash to check against: the same work for an unknown user, so that the answer does not
    // tell users apart.
    std::string hash;
    bool known = false;
    if (user->UpdateOnly) {
        // The update account has its own password; without one it is disabled.
        hash = store_->AccountHash(kUpdateAccount);
        known = !hash.empty();
    } else {
        const auto record = store_->FindUser(user->UserId);
        // A deactivated user counts as unknown and is checked against the dummy hash.
        known = record && record->Active;
        if (known)
            hash = record->PassHash;
    }
    if (!known)
        hash = DummyHash();
    // A pair that logged in before, then a known user whose pair has no failures, go before
    // the storms of unknown users and of wrong passwords.
    auto turn = PasswordChecks::Turn::Later;
    // Names on whose behalf the check runs. The \x01 keeps the two parts apart: without it, user 1
    // at an address beginning with 23 and user 12 at one beginning with 3 would both start with
    // 123. It stays empty for attempts in the last group.
    std::string holder;
    if (known && verdict.Trusted) {
        turn = PasswordChecks::Turn::Trusted;
        holder = "p:" + user->UserText + '\x01' + address;
    } else if (known && verdict.Clean) {
        turn = PasswordChecks::Turn::First;
        holder = "a:" + address;
    }
    bool ok = false;
    try {
        // The result is combined with known only after the check has run. Testing known first
        // would skip the hashing for unknown users, and the quick answer would show that they do
        // not exist.
        ok = checks_.Run(
                 turn, holder, admin::PasswordCheckBytes(hash),
                 [&] { return admin::VerifyPassword(hash, request.Password); },
                 [] { return net::CurrentCallCancelled(); }) &&
             known;
    } catch (const LoginBusy&) {
        // The password was not judged, so the attempt is reported as busy and not as a failure,
        // and does not count towards a lock.
        logins_.Busy(user->UserText, address);
        log_->Write("ConnectBusy", who);
        throw net::AuthenticationError(kServerBusy);
    }
    if (!ok) {
        // Counts the failure against the pair and tells whether this attempt brought the lock, so
        // that the lock gets its own line in the log.
        const bool locked = logins_.Failed(user->UserText, address);
        log_->Write("ConnectRefused", who);
        if (locked)
            log_->Write("LoginLocked", who + ": заключен след неуспешни опити за вход");
        return false;
    }
    logins_.Succeeded(user->UserText, address);
    // Throws when a session limit is reached. The success is recorded before it, because the
    // password was right even if there is no room, and the Connect line after it, because the
    // session is admitted only then.
    AdmitSession(*user);
    log_->Write("Connect", who);
    return true;
}

bool AppServer::ChannelOpen(const std::string& token) const {
    return (rpc_ && rpc_->ChannelOpen(token)) || (local_ && local_->ChannelOpen(token));
}

// Asks the network transport alone. An in-process session is never reported as broken, so
// AdmitSession does not replace it.
bool AppServer::ChannelBroken(const std::string& token) const {
    return rpc_ && rpc_->ChannelBroken(token);
}

// Ends the session in whichever transport has it. If closing already led to SessionClosed, the
// session is gone from the manager and the block below does nothing, so the disconnect is logged
// once.
void AppServer::CloseTransportSession(const std::string& token) {
    if (rpc_)
        rpc_->CloseSession(token);
    if (local_)
        local_->CloseSession(token);
    // A session the transports no longer know still leaves the manager.
    if (const auto s = sessions_.Find(token)) {
        sessions_.Remove(token);
        DropState(token);
        LogEvent(*s, "Disconnect", "");
    }
}

// Applies the session limits to a login whose password was right. It counts the transports'
// sessions and not the manager's, because a connection that has made no call yet may be missing
// there.
void AppServer::AdmitSession(const ConnectionUser& user) {
    std::vector<net::SessionInfo> all;
    if (rpc_)
        for (auto& s : rpc_->Sessions())
            all.push_back(std::move(s));
    if (local_)
        for (auto& s : local_->Sessions())
            all.push_back(std::move(s));
    int total = 0, mine = 0;
    for (const auto& s : all) {
        const auto other = ParseConnectionUser(s.User);
        // The update account is compared by kind as well as by number, so its sessions are not
        // added to those of an ordinary user.
        const bool same =
            other && other->UpdateOnly == user.UpdateOnly && other->UserId == user.UserId;
        // A workstation that died (its callback channel broke) is replaced by its new login.
        if (same && !user.UpdateOnly && other->MachineId == user.MachineId &&
            ChannelBroken(s.Token)) {
            // Written before the closing, which takes the session out of the manager.
            if (const auto old = sessions_.Find(s.Token))
                LogEvent(*old, "Replaced", "нов вход от същото работно място");
            CloseTransportSession(s.Token);
            // The replaced session enters neither count. With one session allowed per user, a
            // workstation whose connection broke can thus log in again at once.
            continue;
        }
        ++total;
        if (same)
            ++mine;
    }
    // A limit of 0 or less switches the check off. With a limit of 50, a count of 49 admits this
    // login as the fiftieth and a count of 50 refuses it.
    if (options_.MaxSessions > 0 && total >= options_.MaxSessions) {
        log_->Write("ConnectRefused",
                    "достигнат е броят сесии " + std::to_string(options_.MaxSessions));
        throw net::AuthenticationError("Сървърът е достигнал най-големия брой сесии (" +
                                       std::to_string(options_.MaxSessions) + ")");
    }
    if (options_.MaxSessionsPerUser > 0 && mine >= options_.MaxSessionsPerUser) {
        log_->Write("ConnectRefused",
                    "потребител " + user.UserText + " има " + std::to_string(mine) + " сесии");
        throw net::AuthenticationError("Потребителят има твърде много отворени сесии (" +
                                       std::to_string(mine) + ")");
    }
}

void AppServer::LogDescriptors(bool always) {
    const int bound = firms_->ConnectionLimit();
    const auto now = std::chrono::steady_clock::now();
    // Without always, a line needs both a changed connection limit and a minute since the last
    // one. A change after twenty seconds is therefore logged by a later sweep, provided the limit
    // still differs then.
    if (!always && (bound == loggedBound_ || now - loggedAt_ < std::chrono::minutes(1)))
        return;
    loggedBound_ = bound;
    loggedAt_ = now;
    const long inUse = DescriptorsInUse();
    log_->Write("Descriptors",
                "Файлови дескриптори в употреба: " +
                    (inUse >= 0 ? std::to_string(inUse) : std::string("неизвестно")) + " от " +
                    std::to_string(CurrentDescriptorLimit().Soft) + "; сесии " +
                    std::to_string(sessions_.Count()) + "; връзки към фирмите: отворени " +
                    std::to_string(firms_->OpenConnections()) + ", до " + std::to_string(bound) +
                    (options_.FirmConnections > 0 ? " (FirmConnections)" : "") +
                    ", заети от заявки " + std::to_string(firms_->HeldConnections()) + ".");
}

// Takes a snapshot of the session for one call. Changes the call makes to the session, such as
// logging in, show in the context of the next call.
server::CallContext AppServer::ContextFor(const Session& s) {
    server::CallContext ctx;
    ctx.SessionId = s.Token;
    // 0 until UserInit has succeeded, so rights are not granted on the strength of the connection
    // alone. The number given at connecting is still available in UserNumber.
    ctx.UserId = s.LoggedIn ? s.User.UserId : 0;
    ctx.UserNumber = s.User.UserText;
    ctx.MachineId = s.User.MachineId;
    ctx.FirmId = s.FirmId;
    ctx.Peer = s.Peer;
    // Copied so that the callback does not depend on the lifetime of the session passed in.
    const std::string token = s.Token;
    ctx.PushCallback = [this, token](const std::string& text) {
        // The in-process transport is tried when there is no network server or when that one did
        // not take the text.
        if (!(rpc_ && rpc_->Push(token, text)) && local_)
            local_->Push(token, text);
    };
    return ctx;
}

// The path of every call from both transports: find the session, check what it may call, take a
// turn, run the operation under its limits, then wait until the answer's parts are sent. Errors
// are logged here and reworded for the user where needed.
std::vector<net::WireValue> AppServer::HandleCall(const net::SessionInfo& info,
                                                  const std::string& className,
                                                  const std::string& operation,
                                                  const std::vector<net::WireValue>& args) {
    // Also renews the session's idle time, and enters a connection that is making its first call.
    const auto s = sessions_.Touch(info.Token, info.User, info.Peer);
    if (!s)
        throw core::Error("Невалидна сесия");
    if (s->User.UpdateOnly && className != kUpdateClass)
        throw core::Error("Тази връзка служи само за обновяване на версията");
    if (className == kAppClass && !s->LoggedIn && !AllowedBeforeUserInit(operation))
        throw core::Error("Операцията " + operation + " изисква вход на потребител");
    // A few calls of a session at once: the others wait their turn briefly or are refused.
    std::optional<SessionCalls::Turn> turn;
    try {
        // The turn lasts until this function returns, including the wait for the answer's parts at
        // the end. It sits in an optional because it is made inside the try block but must outlive
        // it.
        turn.emplace(calls_.Take(info.Token, [] { return net::CurrentCallCancelled(); }));
    } catch (const core::Error&) {
        log_->Write("CallRefused", s->Identity + " " + className + "." + operation + ": " +
                                       std::to_string(options_.MaxSessionCalls) +
                                       " заявки на сесията вече се изпълняват");
        throw;
    }
    const server::CallContext ctx = ContextFor(*s);
    // Declared before the firm session and so destroyed after it: the limits still apply while the
    // session is being cleaned up.
    CallLimitScope limits(options_, memory_.get());
    const auto stopped = [&] {
        log_->Write("CallStopped", s->Identity + " " + className + "." + operation +
                                       ": прекратена след " +
                                       std::to_string(options_.StatementSeconds) +
                                       " s или по искане на работното място");
    };
    std::vector<net::WireValue> out;
    {
        // Lives in a block of its own, so the borrowed connection goes back before the answer is
        // sent out.
        CallSession firm(*this, ctx);
        try {
            out = server::DispatchCall(methods_.get(), update_.get(), ctx, firm, className,
                                       operation, args);
            // An operation may return normally although it was stopped. This is logged and its
            // result is still returned.
            if (limits.Stopped())
                stopped();
        } catch (const server::NotImplementedError&) {
            // Passed on unchanged and without a log line. The handler has to stand before the
            // general one, which would otherwise take it.
            throw;
        } catch (const std::exception& e) {
            // Asked first, because after a stop the error caught here is usually just its effect,
            // and the user should read that the time ran out.
            if (limits.Stopped()) {
                stopped();
                throw core::Error("Операцията " + operation +
                                  " е прекратена: изтече времето за изпълнение");
            }
            log_->Write("CallError",
                        s->Identity + " " + className + "." + operation + ": " + e.what());
            // The store's own text stays in the log; the user is told the cause and what to do.
            if (dynamic_cast<const data::DatabaseError*>(&e))
                throw core::Error(data::UserErrorText(e));
            throw;
        }
    }
    // The firm's connection is back in its pool: the parts still on their way to a caller that
    // reads slowly (or not at all) hold none of it, only the call's turn and memory.
    try {
        net::AwaitCallParts();
    } catch (const std::exception& e) {
        log_->Write("CallError", s->Identity + " " + className + "." + operation + ": " + e.what());
        throw;
    }
    return out;
}

std::shared_ptr<server::SessionState> AppServer::StateOf(const std::string& token) {
    // A state stored for a session that has already left the manager would have nobody to drop it,
    // so the caller gets one that goes away with the call.
    if (!sessions_.Find(token))
        return std::make_shared<server::SessionState>(); // kept for this call only
    std::lock_guard<std::mutex> lock(statesMutex_);
    // The brackets add an empty entry for a new token, which the next lines fill, so calls of the
    // same session running together share one state.
    auto& state = states_[token];
    if (!state)
        state = std::make_shared<server::SessionState>();
    return state;
}

std::size_t AppServer::SessionStates() const {
    std::lock_guard<std::mutex> lock(statesMutex_);
    return states_.size();
}

void AppServer::DropState(const std::string& token) {
    std::lock_guard<std::mutex> lock(statesMutex_);
    states_.erase(token);
}

void AppServer::SessionClosed(const net::SessionInfo& info) {
    // Empty when the session was already removed, for example by the idle sweep. No Disconnect is
    // then logged on top of the earlier event.
    const auto s = sessions_.Find(info.Token);
    if (s)
        sessions_.Remove(info.Token);
    // After the session is gone, so that no call of it makes its state again.
    DropState(info.Token);
    if (s)
        LogEvent(*s, "Disconnect", "");
}

void AppServer::SweepSessions() {
    ExpireIdleSessions();
}

void AppServer::ExpireIdleSessions() {
    // A connection that never made a call is counted from now on, like any other session.
    std::vector<net::SessionInfo> all;
    if (rpc_)
        for (auto& s : rpc_->Sessions())
            all.push_back(std::move(s));
    if (local_)
        for (auto& s : local_->Sessions())
            all.push_back(std::move(s));
    for (const auto& s : all)
        if (!sessions_.Find(s.Token))
            sessions_.Touch(s.Token, s.User, s.Peer);
    // Sessions without an open channel have a time limit of their own, given in seconds and passed
    // in milliseconds. The other limit was set when the session manager was built.
    const auto idle =
        sessions_.ExpireIdle([this](const Session& s) { return ChannelOpen(s.Token); },
                             std::int64_t{options_.SessionIdleNoChannelSeconds} * 1000);
    // The state is dropped and the event written before the transports are told, so the log gives
    // expiry as the reason the session ended.
    for (const auto& s : idle) {
        DropState(s.Token);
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
    // Line breaks in the detail would split the record, so it is brought to one line and limited
    // to 250.
    e.Detail = ServerLog::OneLine(detail, 250);
    // A journal that cannot be written must not end a login, a call or a sweep. The failure goes
    // to the text log instead.
    try {
        store_->Log(e);
    } catch (const std::exception& ex) {
        log_->Write("Error", std::string("Дневникът на сесиите не е записан: ") + ex.what());
    }
}

} // namespace appserver
