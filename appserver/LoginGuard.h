// Login attempts before a session: failed ones counted per user and address pair, and the
// password checks themselves run a few at a time.
//
// A pair (the user, the address it comes from) that keeps failing waits longer before each
// attempt (doubling up to a limit) and then is locked for a while: every attempt of that user
// from that address, the right password included, is refused with the lock's message. The same
// user from another address, and every other user from the same address, are not touched: an
// address is shared by the users behind it (an office behind one router, a terminal server,
// the administrator's own workstation), so neither a storm of wrong passwords from it nor
// someone guessing one user's password locks anyone else out. A user failing from many
// addresses at once only waits longer before each further attempt of a pair that has failed;
// it is never locked as a whole, and a pair without failures (the user at its own
// workstation) never waits for what others did.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace core {
class MemoryBudget;
}

namespace appserver {

// The refusal of a login that found no room among the password checks.
inline constexpr const char* kServerBusy = "Сървърът е зает, опитайте отново";

class LoginGuard {
public:
    struct Policy {
        int DelayAfter = 5; // failures before attempts are delayed
        int LockAfter = 10; // failures that lock; 0: never locks, only delays
        std::int64_t MaxDelayMs = 8000;
        std::int64_t LockMs = 900000;
    };
    struct Verdict {
        std::string Locked;       // the lock's message; empty when not locked
        std::int64_t DelayMs = 0; // wait this long before checking the password
        bool Clean = true;        // the pair has no failures nor logins refused as busy on record
        bool Trusted = false;     // it has no failures, and has logged in before
    };

    // pair: the user from one address; user: the user from any address (its LockAfter is
    // ignored: a user is never locked as a whole).
    LoginGuard(Policy pair, Policy user);

    Verdict Before(const std::string& user, const std::string& address);
    // A wrong password; true when it started a lock.
    bool Failed(const std::string& user, const std::string& address);
    // A login refused before its check (the server was busy): the pair is no longer clean, so
    // that its next attempts do not go first.
    void Busy(const std::string& user, const std::string& address);
    void Succeeded(const std::string& user, const std::string& address);
    // A pair that logged in before (from the server's session log at the start): trusted until
    // it fails.
    void Trust(const std::string& user, const std::string& address);

private:
    struct Entry {
        int Failures = 0;
        int Busy = 0;
        std::int64_t LockedUntil = 0;
        std::int64_t LastMs = 0;
    };
    Entry& At(const std::string& key, std::int64_t now);
    static std::int64_t DelayOf(const Entry& e, const Policy& p);

    std::mutex m_;
    std::map<std::string, Entry> entries_;
    std::map<std::string, std::int64_t> trusted_; // pairs that logged in: when last
    Policy pair_, user_;
};

// Thrown by PasswordChecks::Run when the check does not get its turn.
class LoginBusy : public std::runtime_error {
public:
    LoginBusy() : std::runtime_error(kServerBusy) {}
};

// The password checks before login: each takes the memory of its hash (argon2id's, 64 MiB at
// the interactive cost) from the server's budget, out of the part held back for them, and only
// a few run at once. The others wait their turn in a bounded queue, in three ranks, each in its
// order: the pairs that logged in before and have not failed since; then known users whose pair
// has no failures; then the rest (unknown users, pairs that failed). Only one check at a time
// of the same key (the pair for the first rank, the address for the second) takes its rank, so
// that a burst of attempts cannot fill it; the others go with the rest. A check that finds the
// queue full pushes out the newest one of a lower rank, or is refused at once when there is
// none; so is one that waited too long or whose caller gave up.
class PasswordChecks {
public:
    struct Limits {
        int Running = 2;
        int Queued = 64;
        std::chrono::milliseconds Wait{10000};
    };
    enum class Turn { Trusted = 0, First = 1, Later = 2 };

    PasswordChecks(Limits limits, core::MemoryBudget* budget);

    // Runs check on this thread in its turn with `bytes` taken from the budget while it runs;
    // throws LoginBusy when it gets no turn. `key` is what only one check at a time may hold the
    // turn for; `cancelled` (may be empty) is asked while waiting.
    bool Run(Turn turn, const std::string& key, std::uint64_t bytes,
             const std::function<bool()>& check, const std::function<bool()>& cancelled = {});

    const Limits& GetLimits() const { return limits_; }
    int Running() const;
    int Waiting() const;
    // The most checks that ran at once, and how many were refused, since the start.
    int MostRunning() const;
    long Refused() const;

private:
    struct Waiter {
        Turn turn;
        bool admitted = false;
        bool pushedOut = false;
    };
    void AdmitNext(); // under m_

    const Limits limits_;
    core::MemoryBudget* budget_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::list<Waiter*> queue_;
    std::map<std::string, int> holding_; // keys whose check holds a rank above the last
    int running_ = 0;
    int mostRunning_ = 0;
    long refused_ = 0;
};

} // namespace appserver
