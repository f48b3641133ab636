// Login attempt counting, delays and locks; the bounded pool of password checks.
#include "appserver/LoginGuard.h"

#include <algorithm>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/MemoryBudget.h"

namespace appserver {

namespace {
// Slows down repeated failed logins and limits how many password checks run at once. LoginGuard
// keeps its counters in maps under one mutex: Before only reads them and returns a verdict, while
// Failed, Busy, Succeeded and Trust change them. PasswordChecks has its own mutex: Run claims a
// rank for the key, a running place and then memory, calls the check unlocked, and gives them back
// in reverse order even if the check throws. A caller without a place waits in a ranked queue
// until a finishing check admits it. Reaching kMaxEntries starts a sweep of old map entries.
constexpr std::size_t kMaxEntries = 100000;
// The prefixes let pairs and users share entries_ without colliding, and the separator keeps "ab"
// + "c" apart from "a" + "bc".
std::string PairKey(const std::string& u, const std::string& a) {
    return "p:" + u + '\x01' + a;
}
std::string UserKey(const std::string& u) {
    return "u:" + u;
}
} // namespace

LoginGuard::LoginGuard(Policy pair, Policy user) : pair_(pair), user_(user) {
    // Enforces the rule that a user is only delayed, whatever policy was passed: Failed skips
    // locking when LockAfter is 0.
    user_.LockAfter = 0;
}

// Creates the entry when the key is new, so only the methods that record something call it; the
// caller must hold m_.
LoginGuard::Entry& LoginGuard::At(const std::string& key, std::int64_t now) {
    Entry& e = entries_[key];
    if (e.LockedUntil != 0 && e.LockedUntil <= now) // a lock that ran out starts afresh
        e = Entry{};
    return e;
}

std::int64_t LoginGuard::DelayOf(const Entry& e, const Policy& p) {
    if (e.Failures < p.DelayAfter)
        return 0;
    // With the default policy 5 failures give 1000 ms, 6 give 2000, 8 give 8000, and 9 would give
    // 16000 but are capped at 8000. Limiting the steps to 20 keeps the shift far from overflow.
    const int steps = std::min(e.Failures - p.DelayAfter, 20);
    return std::min<std::int64_t>(std::int64_t{1000} << steps, p.MaxDelayMs);
}

LoginGuard::Verdict LoginGuard::Before(const std::string& user, const std::string& address) {
    const std::int64_t now = core::GetClock().TickMs();
    std::lock_guard<std::mutex> lock(m_);
    Verdict v;
    // Works on copies and never inserts, so asking about unknown names does not grow the map. An
    // expired lock reads as a blank entry, matching what At does on the next write.
    const auto peek = [&](const std::string& key) {
        const auto it = entries_.find(key);
        if (it == entries_.end() || (it->second.LockedUntil != 0 && it->second.LockedUntil <= now))
            return Entry{};
        return it->second;
    };
    const Entry p = peek(PairKey(user, address));
    const Entry u = peek(UserKey(user));
    const auto minutes = [now](std::int64_t until) {
        // Rounds up to whole minutes: 60001 ms left shows 2, and 1 ms shows 1.
        return std::to_string(std::max<std::int64_t>(1, (until - now + 59999) / 60000));
    };
    v.Clean = p.Failures == 0 && p.Busy == 0;
    // A failure on record withholds this without erasing the pair from trusted_.
    v.Trusted = p.Failures == 0 && trusted_.count(PairKey(user, address)) > 0;
    if (p.LockedUntil > now)
        v.Locked = "Потребител " + user + " е временно заключен за входа от този адрес след " +
                   std::to_string(p.Failures) + " неуспешни опита за вход. Опитайте отново след " +
                   minutes(p.LockedUntil) + " мин.";
    else if (p.Failures > 0) // a pair without failures waits for no one else's
        v.DelayMs = std::max(DelayOf(p, pair_), DelayOf(u, user_));
    return v;
}

bool LoginGuard::Failed(const std::string& user, const std::string& address) {
    const std::int64_t now = core::GetClock().TickMs();
    std::lock_guard<std::mutex> lock(m_);
    if (entries_.size() >= kMaxEntries) { // forget the quiet ones
        // Drops entries that are not locked and have been idle for over an hour; running locks
        // survive the sweep.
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
        // The last condition keeps failures during a lock from prolonging it or reporting a new
        // one. By default the 10th failure locks the pair for 900000 ms, 15 minutes.
        if (p.LockAfter > 0 && e.Failures >= p.LockAfter && e.LockedUntil <= now) {
            e.LockedUntil = now + p.LockMs;
            locked = true;
        }
    };
    count(PairKey(user, address), pair_);
    count(UserKey(user), user_);
    return locked;
}

void LoginGuard::Busy(const std::string& user, const std::string& address) {
    const std::int64_t now = core::GetClock().TickMs();
    std::lock_guard<std::mutex> lock(m_);
    Entry& e = At(PairKey(user, address), now);
    ++e.Busy;
    e.LastMs = now;
}

void LoginGuard::Succeeded(const std::string& user, const std::string& address) {
    {
        // This scope must end before Trust, which locks the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_);
        entries_.erase(PairKey(user, address));
        entries_.erase(UserKey(user));
    }
    Trust(user, address);
}

void LoginGuard::Trust(const std::string& user, const std::string& address) {
    const std::int64_t now = core::GetClock().TickMs();
    std::lock_guard<std::mutex> lock(m_);
    if (trusted_.size() >= kMaxEntries) { // the oldest half goes
        std::vector<std::int64_t> times;
        for (const auto& [key, when] : trusted_)
            times.push_back(when);
        // Finds the median time without a full sort. With times 10, 20 and 30 the cut is 20, and
        // only the entry at 30 stays.
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        const std::int64_t cut = times[times.size() / 2];
        for (auto it = trusted_.begin(); it != trusted_.end();)
            it = it->second <= cut ? trusted_.erase(it) : std::next(it);
    }
    trusted_[PairKey(user, address)] = now;
}

PasswordChecks::PasswordChecks(Limits limits, core::MemoryBudget* budget)
    : limits_(limits), budget_(budget) {}

// Counts the place as taken on the waiter's behalf, so the woken thread must not raise running_
// again.
void PasswordChecks::AdmitNext() {
    while (running_ < limits_.Running && !queue_.empty()) {
        Waiter* w = queue_.front();
        queue_.pop_front();
        w->admitted = true;
        ++running_;
    }
    mostRunning_ = std::max(mostRunning_, running_);
}

bool PasswordChecks::Run(Turn turn, const std::string& key, std::uint64_t bytes,
                         const std::function<bool()>& check,
                         const std::function<bool()>& cancelled) {
    // The rank is held for the key until the check ends.
    struct Holding {
        // Declared outside the locked block below, so that on a throw the lock is released before
        // this destructor takes m_.
        PasswordChecks& p;
        const std::string& key;
        bool held = false;
        ~Holding() {
            if (!held)
                return;
            std::lock_guard lock(p.m_);
            if (--p.holding_[key] <= 0)
                p.holding_.erase(key);
        }
    } holding{*this, key};
    {
        std::unique_lock lock(m_);
        if (turn != Turn::Later) {
            int& holders = holding_[key];
            if (holders > 0) {
                turn = Turn::Later;
            } else {
                ++holders;
                holding.held = true;
            }
        }
        // A newcomer may start at once only if nobody waits; otherwise it would overtake the
        // queue.
        if (running_ < limits_.Running && queue_.empty()) {
            ++running_;
            mostRunning_ = std::max(mostRunning_, running_);
        } else {
            if (static_cast<int>(queue_.size()) >= limits_.Queued) {
                // A check takes the place of the newest one of a lower rank.
                auto victim = queue_.end();
                // The >= moves on to the last waiter of the lowest rank: with First, Later A,
                // Later B queued, an arriving Trusted pushes out B, while an arriving Later finds
                // no victim.
                for (auto it = queue_.begin(); it != queue_.end(); ++it)
                    if ((*it)->turn > turn &&
                        (victim == queue_.end() || (*it)->turn >= (*victim)->turn))
                        victim = it;
                if (victim == queue_.end()) {
                    ++refused_;
                    throw LoginBusy();
                }
                (*victim)->pushedOut = true;
                queue_.erase(victim);
                cv_.notify_all();
            }
            // The queue points to this object on the waiting thread's stack, so it must be out of
            // queue_ before Run leaves, whether by admission, eviction or its own erase.
            Waiter me{turn};
            // Behind the checks of its rank and above, before those below.
            const auto at = std::find_if(queue_.begin(), queue_.end(),
                                         [turn](const Waiter* w) { return w->turn > turn; });
            const auto mine = queue_.insert(at, &me);
            const auto deadline = std::chrono::steady_clock::now() + limits_.Wait;
            while (!me.admitted && !me.pushedOut) {
                // Asked with m_ held, so cancelled must be quick and must not call back into this
                // object.
                if (std::chrono::steady_clock::now() >= deadline || (cancelled && cancelled())) {
                    queue_.erase(mine);
                    ++refused_;
                    throw LoginBusy();
                }
                // Wakes at least every 100 ms, because nothing signals cv_ when the caller cancels
                // or the deadline passes.
                cv_.wait_for(lock, std::chrono::milliseconds(100));
            }
            if (me.pushedOut) {
                ++refused_;
                throw LoginBusy();
            }
        }
    }
    // This check holds a place among the running ones until it ends.
    struct Place {
        PasswordChecks& p;
        ~Place() {
            {
                std::lock_guard lock(p.m_);
                --p.running_;
                // Passes the freed place on under the same lock, before a newcomer can take it.
                p.AdmitNext();
            }
            p.cv_.notify_all();
        }
    } place{*this};
    if (budget_ && bytes > 0) {
        if (!budget_->Take(bytes, true)) {
            std::lock_guard lock(m_);
            ++refused_;
            throw LoginBusy();
        }
    }
    // Built only after Take succeeded, and destroyed before place, so the bytes are back before
    // the next waiter is admitted.
    struct Memory {
        core::MemoryBudget* budget;
        std::uint64_t bytes;
        ~Memory() {
            if (budget && bytes > 0)
                budget->Give(bytes);
        }
    } memory{budget_, bytes};
    return check();
}

int PasswordChecks::Running() const {
    std::lock_guard lock(m_);
    return running_;
}

int PasswordChecks::Waiting() const {
    std::lock_guard lock(m_);
    return static_cast<int>(queue_.size());
}

int PasswordChecks::MostRunning() const {
    std::lock_guard lock(m_);
    return mostRunning_;
}

long PasswordChecks::Refused() const {
    std::lock_guard lock(m_);
    return refused_;
}

} // namespace appserver
