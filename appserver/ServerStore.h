// The server-wide database (DATA/server.db): the users with their password hashes, the firms,
// which users work in which firm, and the log of session events. Safe to use from several
// threads.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

#include "platform/data/Database.h"

namespace appserver {

struct UserRecord {
    int Id = 0; // the user number typed at login; SPOTR_Id in the firms
    std::string Name;
    std::string PassHash; // argon2id
    bool IsAdmin = false; // the administrator right: remote shutdown, other users' passwords
    int Lang = 0;         // 0 Bulgarian, 1 English
    int LastFid = 0;      // the firm last logged into
    bool Active = true;
};

struct FirmRecord {
    int Id = 0;
    std::string Name;
    bool Maintenance = false; // firm logins are refused while set
};

struct SessionEvent {
    std::string Session; // the session's public identity
    int UserId = 0;
    int FirmId = 0;
    std::string MachineId;
    std::string Peer;
    std::string Event; // "Connect", "UserInit", "FirmaLogin", "StartMenu", ...
    std::string Detail;
};

class ServerStore {
public:
    // Opens (creating when missing) the database file and its tables.
    explicit ServerStore(const std::string& path, data::DatabaseOptions options = {});
    ~ServerStore();
    ServerStore(const ServerStore&) = delete;
    ServerStore& operator=(const ServerStore&) = delete;

    // No user and no firm yet: the data directory is new.
    bool IsEmpty();
    // The first user and the first firm, with the user working in it, in one transaction.
    // Throws core::Error when the store is not empty.
    void CreateFirst(const UserRecord& user, const FirmRecord& firm);

    std::optional<UserRecord> FindUser(int id);
    // Whether the user is an administrator (false for an unknown one). Asked by calls of every
    // session; the flag never changes once the user is added, so it is read once per user and
    // kept, and the calls do not queue on the store.
    bool IsAdmin(int id);
    std::vector<UserRecord> Users();
    // Throws core::Error when the number is taken or the hash is not an argon2id hash.
    void AddUser(const UserRecord& user);
    // Removes the user with their firm memberships and read-ahead lists; false when there is no
    // such user.
    bool RemoveUser(int id);
    // False when there is no such user.
    bool SetPasswordHash(int id, const std::string& hash);
    void SetLastFirm(int userId, int firmId);
    // The password hash of a service account (the update account); "" when none is set, which
    // disables the account.
    std::string AccountHash(const std::string& name);
    // Throws core::Error when the hash is not an argon2id hash.
    void SetAccountHash(const std::string& name, const std::string& hash);
    void SetLang(int userId, int lang);

    std::vector<FirmRecord> Firms();
    std::optional<FirmRecord> FindFirm(int id);
    void AddFirm(const FirmRecord& firm);
    // False when the firm was in that state already (or is not there).
    bool SetFirmMaintenance(int id, bool on);
    // The firms left in maintenance by a run that ended with the server, each released; their ids.
    std::vector<int> ReleaseFirmsInMaintenance();
    // The firms a user works in, by id.
    std::vector<FirmRecord> FirmsOfUser(int userId);
    std::vector<int> UsersOfFirm(int firmId);
    bool IsFirmUser(int firmId, int userId);
    void AddFirmUser(int firmId, int userId);
    void RemoveFirmUser(int firmId, int userId);

    void Log(const SessionEvent& e);
    // The last `count` events, newest last (for checks and the log window).
    std::vector<SessionEvent> LastEvents(int count);

    struct FirmLogin {
        std::string At; // ISO date and time
        int UserId = 0;
        std::string MachineId;
    };
    // The logins into the firm since the day (ISO date), newest first, at most `limit`.
    std::vector<FirmLogin> FirmLogins(int firmId, const std::string& sinceDay, int limit);
    // The users and the addresses they logged in from (UserInit) since the day, among the last
    // `events` events.
    std::vector<std::pair<int, std::string>> RecentLogins(const std::string& sinceDay, int events);

    // What the user's workstation learnt that a run of the kind reads in the firm (a read-ahead
    // list); empty when none is kept. Keeping one replaces the kind's; throws core::Error past
    // the most kinds a user keeps in a firm.
    data::Bytes ReadAheadOf(int userId, int firmId, const std::string& kind);
    void KeepReadAhead(int userId, int firmId, const std::string& kind, const data::Bytes& reads);

private:
    std::mutex m_;
    std::shared_mutex adminsM_;
    std::map<int, bool> admins_; // by user, for the users found
    std::unique_ptr<data::Database> db_;
};

} // namespace appserver
