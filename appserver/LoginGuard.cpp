// Login attempt counting, delays and locks.
#include "appserver/LoginGuard.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace appserver {

namespace {
constexpr std::size_t kMaxEntries = 100000;
std::string UserKey(const std::string& u) {
    return "u:" + u;
}
std::string AddressKey(const std::string& a) {
    return "a:" + a;
}
} // namespace

LoginGuard::LoginGuard(Policy user, Policy address) : user_(user), address_(address) {}

LoginGuard::Entry& LoginGuard::At(const std::string& key, std::int64_t now) {
    Entry& e = entries_[key];
    if (e.LockedUntil != 0 && e.LockedUntil <= now) // a lock that ran out starts afresh
        e = Entry{};
    return e;
}

std::int64_t LoginGuard::DelayOf(const Entry& e, const Policy& p) {
    if (e.Failures < p.DelayAfter)
        return 0;
    const int steps = std::min(e.Failures - p.DelayAfter, 20);
    return std::min<std::int64_t>(std::int64_t{1000} << steps, p.MaxDelayMs);
}

LoginGuard::Verdict LoginGuard::Before(const std::string& user, const std::string& address) {
    const std::int64_t now = core::GetClock().TickMs();
    std::lock_guard<std::mutex> lock(m_);
    Verdict v;
    const auto peek = [&](const std::string& key) {
        const auto it = entries_.find(key);
        if (it == entries_.end() || (it->second.LockedUntil != 0 && it->second.LockedUntil <= now))
            return Entry{};
        return it->second;
    };
    const Entry u = peek(UserKey(user));
    const Entry a = peek(AddressKey(address));
    const auto minutes = [now](std::int64_t until) {
        return std::to_string(std::max<std::int64_t>(1, (until - now + 59999) / 60000));
    };
    if (u.LockedUntil > now)
        v.Locked = "Потребител " + user + " е временно заключен след " +
                   std::to_string(u.Failures) + " неуспешни опита за вход. Опитайте отново след " +
                   minutes(u.LockedUntil) + " мин.";
    else if (a.LockedUntil > now)
        v.Locked = "Входът от този адрес е временно спрян след много неуспешни опити. "
                   "Опитайте отново след " +
                   minutes(a.LockedUntil) + " мин.";
    else
        v.DelayMs = std::max(DelayOf(u, user_), DelayOf(a, address_));
    return v;
}

bool LoginGuard::Failed(const std::string& user, const std::string& address) {
    const std::int64_t now = core::GetClock().TickMs();
    std::lock_guard<std::mutex> lock(m_);
    if (entries_.size() >= kMaxEntries) { // forget the quiet ones
        for (auto it = entries_.begin(); it != entries_.end();)
            it = (it->second.LockedUntil <= now && now - it->second.LastMs > 3600000)
                     ? entries_.erase(it)
                     : std::next(it);
    }
    bool locked = false;
    const auto count = [&](const std::string& key, const Policy& p) {
        Entry& e = At(key, now);
        ++e.Failures;
        e.LastMs = now;
        if (e.Failures >= p.LockAfter && e.LockedUntil <= now) {
            e.LockedUntil = now + p.LockMs;
            locked = true;
        }
    };
    count(UserKey(user), user_);
    count(AddressKey(address), address_);
    return locked;
}

void LoginGuard::Succeeded(const std::string& user, const std::string& address) {
    std::lock_guard<std::mutex> lock(m_);
    entries_.erase(UserKey(user));
    entries_.erase(AddressKey(address));
}

} // namespace appserver
