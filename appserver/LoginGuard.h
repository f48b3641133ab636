// Failed logins counted per user and per address: from a number of failures on, each attempt
// waits longer (doubling up to a limit); after more, the user or address is locked for a while
// and every attempt, the right password included, is refused with the lock's message.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace appserver {

class LoginGuard {
public:
    struct Policy {
        int DelayAfter = 5; // failures before attempts are delayed
        int LockAfter = 10; // failures that lock
        std::int64_t MaxDelayMs = 8000;
        std::int64_t LockMs = 900000;
    };
    struct Verdict {
        std::string Locked;       // the lock's message; empty when not locked
        std::int64_t DelayMs = 0; // wait this long before checking the password
    };

    LoginGuard(Policy user, Policy address);

    Verdict Before(const std::string& user, const std::string& address);
    // A wrong password; true when it started a lock.
    bool Failed(const std::string& user, const std::string& address);
    void Succeeded(const std::string& user, const std::string& address);

private:
    struct Entry {
        int Failures = 0;
        std::int64_t LockedUntil = 0;
        std::int64_t LastMs = 0;
    };
    Entry& At(const std::string& key, std::int64_t now);
    static std::int64_t DelayOf(const Entry& e, const Policy& p);

    std::mutex m_;
    std::map<std::string, Entry> entries_;
    Policy user_, address_;
};

} // namespace appserver
