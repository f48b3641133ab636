// The sessions of the workstations: one per connection, made when the connection was
// authenticated, carrying the user, the workstation, the firm and what the session reported.
// The user is always the connection's own; nothing a call sends changes it. Thread-safe.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

namespace appserver {

// The user name of a connection: "workstation id" NUL "user number", or the update server's
// account name (no NUL), which opens a session for the update operations only.
struct ConnectionUser {
    std::string MachineId;
    std::string UserText; // as typed: the user number
    int UserId = 0;
    bool UpdateOnly = false;
};
inline constexpr const char* kUpdateAccount = "NetAdmin";
// nullopt for a name of neither form, a workstation id that is empty, too long or not made of
// letters, digits, "_" and "-", or a user number that is not a whole number above 0.
std::optional<ConnectionUser> ParseConnectionUser(const std::string& userName);

struct Session {
    std::string Token;    // the transport's secret for the session; never sent back or logged
    std::string Identity; // public name of the session, returned by UserInit
    ConnectionUser User;
    std::string Peer;
    bool LoggedIn = false; // UserInit done
    int FirmId = 0;        // 0 until FirmaLogin
    std::int64_t LastActiveMs = 0;
    std::string Branch, Folder, Unit;      // WriteExtendData kinds 1, 2, 3
    int Menu1 = 0, Menu2 = 0, Feature = 0; // the last StartMenu
    int Year = 0;                          // the default accounting year (SetDefaultYear)
};

// The refusals of a firm login (negative codes of FirmaLogin).
enum FirmRefusal : int {
    kFirmDuplicateSession = -100, // the same workstation already has a session in the firm
    kFirmNoRights = -200,
    kFirmTooManySessions = -300,  // the user has 3 firm sessions already
    kFirmOtherWorkstation = -400, // the user works from another workstation
    kFirmNotFound = -500,
    kFirmMaintenance = -600,
    kFirmDataEmpty = -800,
    kFirmClosed = -900, // the server closed the firm at start: DbMsg says why
};
inline constexpr int kMaxFirmSessions = 3;

class SessionManager {
public:
    // Sessions idle longer than idleSeconds end (see ExpireIdle). Time: core::GetClock().
    explicit SessionManager(int idleSeconds);

    // The session of a transport token, made on its first use from the connection's user name
    // and peer (the transport lets only authenticated connections call). Marks it active.
    // nullopt when the user name is not valid.
    std::optional<Session> Touch(const std::string& token, const std::string& userName,
                                 const std::string& peer);
    std::optional<Session> Find(const std::string& token) const;
    std::optional<std::string> TokenOf(const std::string& identity) const;
    // Changes a session under the lock; false when there is none.
    bool Update(const std::string& token, const std::function<void(Session&)>& change);
    void Remove(const std::string& token);
    std::vector<Session> List() const;
    // Sessions that exist now; takes no lock.
    int Count() const { return count_.load(std::memory_order_relaxed); }

    // Enters the firm for the session unless another session of the same user forbids it;
    // returns 0 or the refusal code (kFirmDuplicateSession, kFirmOtherWorkstation,
    // kFirmTooManySessions). The check and the entry are one step.
    int EnterFirm(const std::string& token, int firmId);

    // Removes the sessions idle for longer than the limit and returns them.
    std::vector<Session> ExpireIdle();
    // The same, with a shorter limit for the sessions whose callback channel is not open.
    std::vector<Session> ExpireIdle(const std::function<bool(const Session&)>& channelOpen,
                                    std::int64_t noChannelIdleMs);

private:
    // A session and the time of its last call, kept apart so that the calls, which only read
    // the session, share the lock.
    struct Entry {
        Session S;
        std::atomic<std::int64_t> LastActiveMs{0};
        Session Copy() const;
    };
    mutable std::shared_mutex m_;
    std::map<std::string, Entry> sessions_; // by token
    std::int64_t idleMs_;
    std::uint64_t next_ = 1;
    std::atomic<int> count_{0};
};

// The calls of each session running at once: a few; as many more wait a while for their turn,
// the others are refused. A workstation that sends calls without end (or stops reading their
// replies) holds no more than that of the server's threads and connections. Thread-safe.
class SessionCalls {
public:
    SessionCalls(int running, std::chrono::milliseconds wait);

    // A running call of a session; ends with the object.
    class Turn {
    public:
        Turn(Turn&& o) noexcept : owner_(o.owner_), token_(std::move(o.token_)) {
            o.owner_ = nullptr;
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn& operator=(Turn&&) = delete;
        ~Turn();

    private:
        friend class SessionCalls;
        Turn(SessionCalls* owner, std::string token) : owner_(owner), token_(std::move(token)) {}
        SessionCalls* owner_;
        std::string token_;
    };

    // The turn of a call of the session; throws core::Error with the bound when its calls
    // running and waiting are all taken, when none ended within the wait, or when cancelled()
    // says the caller gave up meanwhile.
    Turn Take(const std::string& token, const std::function<bool()>& cancelled = {});
    int Running(const std::string& token) const;

private:
    void End(const std::string& token);
    std::string BusyText() const;

    struct Count {
        int Running = 0;
        int Waiting = 0;
    };
    const int running_;
    const std::chrono::milliseconds wait_;
    mutable std::mutex m_;
    std::condition_variable ended_;
    std::map<std::string, Count> calls_; // by session token; only sessions with calls
};

} // namespace appserver
