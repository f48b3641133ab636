// The server-wide tables and their queries.
#include "appserver/ServerStore.h"

#include "admin/posting/PasswordHash.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/Database.h"

namespace appserver {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS Users (
    UserId INTEGER NOT NULL PRIMARY KEY,
    Name VARCHAR(60) COLLATE BG NOT NULL DEFAULT '',
    PassHash VARCHAR(255) NOT NULL,
    IsAdmin BOOLEAN NOT NULL DEFAULT 0,
    Lang INTEGER NOT NULL DEFAULT 0,
    LastFid INTEGER NOT NULL DEFAULT 0,
    Active BOOLEAN NOT NULL DEFAULT 1
);
CREATE TABLE IF NOT EXISTS Firms (
    FirmId INTEGER NOT NULL PRIMARY KEY,
    Name VARCHAR(100) COLLATE BG NOT NULL,
    Maintenance BOOLEAN NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS FirmUsers (
    FirmId INTEGER NOT NULL,
    UserId INTEGER NOT NULL,
    PRIMARY KEY (FirmId, UserId)
);
CREATE TABLE IF NOT EXISTS Accounts (
    Name VARCHAR(40) NOT NULL PRIMARY KEY,
    PassHash VARCHAR(255) NOT NULL
);
CREATE TABLE IF NOT EXISTS SessionLog (
    Id INTEGER PRIMARY KEY,
    At DATETIME NOT NULL,
    Session VARCHAR(60),
    UserId INTEGER,
    FirmId INTEGER,
    MachineId VARCHAR(40),
    Peer VARCHAR(100),
    Event VARCHAR(20) NOT NULL,
    Detail VARCHAR(250)
);
CREATE INDEX IF NOT EXISTS SessionLog_Firm ON SessionLog (FirmId, Event, Id);
CREATE TABLE IF NOT EXISTS ReadAheads (
    UserId INTEGER NOT NULL,
    FirmId INTEGER NOT NULL,
    Kind VARCHAR(64) NOT NULL,
    Reads BLOB NOT NULL,
    PRIMARY KEY (UserId, FirmId, Kind)
);
)sql";

// The most kinds whose read-ahead lists are kept for one user in one firm.
constexpr int kMaxReadAheadKinds = 256;

UserRecord ReadUser(data::Statement& st) {
    UserRecord u;
    u.Id = static_cast<int>(st.ColumnInt(0));
    u.Name = st.ColumnText(1);
    u.PassHash = st.ColumnText(2);
    u.IsAdmin = st.ColumnInt(3) != 0;
    u.Lang = static_cast<int>(st.ColumnInt(4));
    u.LastFid = static_cast<int>(st.ColumnInt(5));
    u.Active = st.ColumnInt(6) != 0;
    return u;
}

constexpr const char* kUserColumns =
    "SELECT UserId, Name, PassHash, IsAdmin, Lang, LastFid, Active FROM Users";

std::vector<FirmRecord> ReadFirms(data::Statement& st) {
    std::vector<FirmRecord> out;
    while (st.Step())
        out.push_back({static_cast<int>(st.ColumnInt(0)), st.ColumnText(1), st.ColumnInt(2) != 0});
    return out;
}

} // namespace

ServerStore::ServerStore(const std::string& path, data::DatabaseOptions options)
    : db_(std::make_unique<data::Database>(path, options)) {
    db_->ExecuteScript(kSchema);
}

ServerStore::~ServerStore() = default;

bool ServerStore::IsEmpty() {
    std::lock_guard<std::mutex> lock(m_);
    return db_->QueryValue("SELECT (SELECT count(*) FROM Users) + (SELECT count(*) FROM Firms)")
               .AsLargeInt() == 0;
}

void ServerStore::CreateFirst(const UserRecord& user, const FirmRecord& firm) {
    if (!IsEmpty())
        throw core::Error("Сървърът вече има потребители и фирми");
    data::Transaction tx(*db_, data::Transaction::Mode::Immediate);
    AddUser(user);
    AddFirm(firm);
    AddFirmUser(firm.Id, user.Id);
    tx.Commit();
}

std::optional<UserRecord> ServerStore::FindUser(int id) {
    std::lock_guard<std::mutex> lock(m_);
    auto st = db_->Prepare(std::string(kUserColumns) + " WHERE UserId = ?");
    st.Bind(1, data::Value(id));
    if (!st.Step())
        return std::nullopt;
    return ReadUser(st);
}

bool ServerStore::IsAdmin(int id) {
    {
        std::shared_lock lock(adminsM_);
        if (const auto it = admins_.find(id); it != admins_.end())
            return it->second;
    }
    const auto user = FindUser(id);
    if (!user)
        return false;
    std::unique_lock lock(adminsM_);
    admins_[id] = user->IsAdmin;
    return user->IsAdmin;
}

std::vector<UserRecord> ServerStore::Users() {
    std::lock_guard<std::mutex> lock(m_);
    auto st = db_->Prepare(std::string(kUserColumns) + " ORDER BY UserId");
    std::vector<UserRecord> out;
    while (st.Step())
        out.push_back(ReadUser(st));
    return out;
}

void ServerStore::AddUser(const UserRecord& u) {
    if (u.Id <= 0)
        throw core::Error("Невалиден номер на потребител: " + std::to_string(u.Id));
    if (!admin::IsPasswordHash(u.PassHash))
        throw core::Error("Паролата на потребител " + std::to_string(u.Id) +
                          " трябва да е защитена (argon2id)");
    std::lock_guard<std::mutex> lock(m_);
    db_->Execute("INSERT INTO Users(UserId, Name, PassHash, IsAdmin, Lang, LastFid, Active) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {u.Id, u.Name, u.PassHash, u.IsAdmin, u.Lang, u.LastFid, u.Active});
}

bool ServerStore::RemoveUser(int id) {
    {
        std::unique_lock<std::shared_mutex> admins(adminsM_);
        admins_.erase(id);
    }
    std::lock_guard<std::mutex> lock(m_);
    data::Transaction tx(*db_, data::Transaction::Mode::Immediate);
    db_->Execute("DELETE FROM FirmUsers WHERE UserId = ?", {id});
    db_->Execute("DELETE FROM ReadAheads WHERE UserId = ?", {id});
    const bool removed = db_->Execute("DELETE FROM Users WHERE UserId = ?", {id}) == 1;
    tx.Commit();
    return removed;
}

bool ServerStore::SetPasswordHash(int id, const std::string& hash) {
    if (!admin::IsPasswordHash(hash))
        throw core::Error("Паролата трябва да е защитена (argon2id)");
    std::lock_guard<std::mutex> lock(m_);
    return db_->Execute("UPDATE Users SET PassHash = ? WHERE UserId = ?", {hash, id}) == 1;
}

std::string ServerStore::AccountHash(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_);
    const auto v = db_->QueryValue("SELECT PassHash FROM Accounts WHERE Name = ?", {name});
    return v.IsNull() ? std::string() : v.AsString();
}

void ServerStore::SetAccountHash(const std::string& name, const std::string& hash) {
    if (!admin::IsPasswordHash(hash))
        throw core::Error("Паролата трябва да е защитена (argon2id)");
    std::lock_guard<std::mutex> lock(m_);
    db_->Execute("INSERT INTO Accounts (Name, PassHash) VALUES (?, ?) ON CONFLICT (Name) DO "
                 "UPDATE SET PassHash = excluded.PassHash",
                 {name, hash});
}

void ServerStore::SetLastFirm(int userId, int firmId) {
    std::lock_guard<std::mutex> lock(m_);
    db_->Execute("UPDATE Users SET LastFid = ? WHERE UserId = ?", {firmId, userId});
}

void ServerStore::SetLang(int userId, int lang) {
    std::lock_guard<std::mutex> lock(m_);
    db_->Execute("UPDATE Users SET Lang = ? WHERE UserId = ?", {lang, userId});
}

std::vector<FirmRecord> ServerStore::Firms() {
    std::lock_guard<std::mutex> lock(m_);
    auto st = db_->Prepare("SELECT FirmId, Name, Maintenance FROM Firms ORDER BY FirmId");
    return ReadFirms(st);
}

std::optional<FirmRecord> ServerStore::FindFirm(int id) {
    std::lock_guard<std::mutex> lock(m_);
    auto st = db_->Prepare("SELECT FirmId, Name, Maintenance FROM Firms WHERE FirmId = ?");
    st.Bind(1, data::Value(id));
    auto list = ReadFirms(st);
    if (list.empty())
        return std::nullopt;
    return list.front();
}

void ServerStore::AddFirm(const FirmRecord& f) {
    if (f.Id <= 0)
        throw core::Error("Невалиден номер на фирма: " + std::to_string(f.Id));
    std::lock_guard<std::mutex> lock(m_);
    db_->Execute("INSERT INTO Firms(FirmId, Name, Maintenance) VALUES (?, ?, ?)",
                 {f.Id, f.Name, f.Maintenance});
}

bool ServerStore::SetFirmMaintenance(int id, bool on) {
    std::lock_guard<std::mutex> lock(m_);
    return db_->Execute("UPDATE Firms SET Maintenance = ? WHERE FirmId = ? AND Maintenance <> ?",
                        {on, id, on}) > 0;
}

std::vector<int> ServerStore::ReleaseFirmsInMaintenance() {
    std::lock_guard<std::mutex> lock(m_);
    std::vector<int> out;
    auto st = db_->Prepare("SELECT FirmId FROM Firms WHERE Maintenance <> 0 ORDER BY FirmId");
    while (st.Step())
        out.push_back(static_cast<int>(st.ColumnInt(0)));
    if (!out.empty())
        db_->Execute("UPDATE Firms SET Maintenance = 0 WHERE Maintenance <> 0");
    return out;
}

std::vector<FirmRecord> ServerStore::FirmsOfUser(int userId) {
    std::lock_guard<std::mutex> lock(m_);
    auto st = db_->Prepare("SELECT F.FirmId, F.Name, F.Maintenance FROM Firms F JOIN FirmUsers U "
                           "ON U.FirmId = F.FirmId WHERE U.UserId = ? ORDER BY F.FirmId");
    st.Bind(1, data::Value(userId));
    return ReadFirms(st);
}

std::vector<int> ServerStore::UsersOfFirm(int firmId) {
    std::lock_guard<std::mutex> lock(m_);
    auto st = db_->Prepare("SELECT UserId FROM FirmUsers WHERE FirmId = ? ORDER BY UserId");
    st.Bind(1, data::Value(firmId));
    std::vector<int> out;
    while (st.Step())
        out.push_back(static_cast<int>(st.ColumnInt(0)));
    return out;
}

bool ServerStore::IsFirmUser(int firmId, int userId) {
    std::lock_guard<std::mutex> lock(m_);
    return db_->QueryValue("SELECT count(*) FROM FirmUsers WHERE FirmId = ? AND UserId = ?",
                           {firmId, userId})
               .AsLargeInt() > 0;
}

void ServerStore::AddFirmUser(int firmId, int userId) {
    std::lock_guard<std::mutex> lock(m_);
    db_->Execute("INSERT INTO FirmUsers(FirmId, UserId) SELECT ?, ? WHERE NOT EXISTS "
                 "(SELECT 1 FROM FirmUsers WHERE FirmId = ? AND UserId = ?)",
                 {firmId, userId, firmId, userId});
}

void ServerStore::RemoveFirmUser(int firmId, int userId) {
    std::lock_guard<std::mutex> lock(m_);
    db_->Execute("DELETE FROM FirmUsers WHERE FirmId = ? AND UserId = ?", {firmId, userId});
}

void ServerStore::Log(const SessionEvent& e) {
    std::lock_guard<std::mutex> lock(m_);
    db_->Execute("INSERT INTO SessionLog(At, Session, UserId, FirmId, MachineId, Peer, Event, "
                 "Detail) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {core::ToIsoDateTime(core::Now()), e.Session, e.UserId, e.FirmId, e.MachineId,
                  e.Peer, e.Event, e.Detail});
}

std::vector<SessionEvent> ServerStore::LastEvents(int count) {
    std::lock_guard<std::mutex> lock(m_);
    auto st = db_->Prepare("SELECT Session, UserId, FirmId, MachineId, Peer, Event, Detail FROM "
                           "(SELECT * FROM SessionLog ORDER BY Id DESC LIMIT ?) ORDER BY Id");
    st.Bind(1, data::Value(count));
    std::vector<SessionEvent> out;
    while (st.Step())
        out.push_back({st.ColumnText(0), static_cast<int>(st.ColumnInt(1)),
                       static_cast<int>(st.ColumnInt(2)), st.ColumnText(3), st.ColumnText(4),
                       st.ColumnText(5), st.ColumnText(6)});
    return out;
}

std::vector<ServerStore::FirmLogin> ServerStore::FirmLogins(int firmId, const std::string& sinceDay,
                                                            int limit) {
    std::lock_guard<std::mutex> lock(m_);
    auto st = db_->Prepare("SELECT At, UserId, MachineId FROM SessionLog WHERE FirmId = ? AND "
                           "Event = 'FirmaLogin' AND At >= ? ORDER BY Id DESC LIMIT ?");
    st.Bind(1, data::Value(firmId));
    st.Bind(2, data::Value(sinceDay));
    st.Bind(3, data::Value(limit));
    std::vector<FirmLogin> out;
    while (st.Step())
        out.push_back({st.ColumnText(0), static_cast<int>(st.ColumnInt(1)), st.ColumnText(2)});
    return out;
}

std::vector<std::pair<int, std::string>> ServerStore::RecentLogins(const std::string& sinceDay,
                                                                   int events) {
    std::lock_guard<std::mutex> lock(m_);
    auto st = db_->Prepare("SELECT UserId, Peer FROM SessionLog WHERE Id > (SELECT "
                           "coalesce(max(Id), 0) FROM SessionLog) - ? AND Event = 'UserInit' AND "
                           "At >= ? GROUP BY UserId, Peer");
    st.Bind(1, data::Value(events));
    st.Bind(2, data::Value(sinceDay));
    std::vector<std::pair<int, std::string>> out;
    while (st.Step())
        out.emplace_back(static_cast<int>(st.ColumnInt(0)), st.ColumnText(1));
    return out;
}

data::Bytes ServerStore::ReadAheadOf(int userId, int firmId, const std::string& kind) {
    std::lock_guard<std::mutex> lock(m_);
    const data::Value v =
        db_->QueryValue("SELECT Reads FROM ReadAheads WHERE UserId = ? AND FirmId = ? AND Kind = ?",
                        {userId, firmId, kind});
    return v.IsNull() ? data::Bytes{} : v.AsBytes();
}

void ServerStore::KeepReadAhead(int userId, int firmId, const std::string& kind,
                                const data::Bytes& reads) {
    std::lock_guard<std::mutex> lock(m_);
    const data::Value kinds = db_->QueryValue(
        "SELECT COUNT(*) FROM ReadAheads WHERE UserId = ? AND FirmId = ? AND Kind <> ?",
        {userId, firmId, kind});
    if (kinds.AsInteger() >= kMaxReadAheadKinds)
        throw core::Error("Списъците за четене напред на потребителя са повече от " +
                          std::to_string(kMaxReadAheadKinds));
    db_->Execute("INSERT INTO ReadAheads (UserId, FirmId, Kind, Reads) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT (UserId, FirmId, Kind) DO UPDATE SET Reads = excluded.Reads",
                 {userId, firmId, kind, reads});
}

} // namespace appserver
