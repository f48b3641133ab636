// The password checks before login and the memory budget's options: a few checks run at once,
// each with its memory taken from the budget's part for them; the others wait in a bounded
// queue by rank, and beyond it are refused at once with "Сървърът е зает, опитайте отново";
// failures lock the user and address pair, not the address; the budget's default fits the
// machine and sizes the checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "admin/posting/PasswordHash.h"
#include "appserver/LoginGuard.h"
#include "appserver/ServerOptions.h"
#include "platform/core/Clock.h"
#include "platform/core/MemoryBudget.h"

namespace appserver::testing {
namespace login_checks_test {

using namespace std::chrono_literals;
using Turn = PasswordChecks::Turn;
constexpr std::uint64_t kMB = 1 << 20;

// A check that holds its place until it is let go.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    std::atomic<int> inside{0};
    bool Pass() {
        ++inside;
        std::unique_lock lock(m);
        cv.wait(lock, [this] { return open; });
        --inside;
        return true;
    }
    void Open() {
        {
            std::lock_guard lock(m);
            open = true;
        }
        cv.notify_all();
    }
};

void WaitFor(const std::function<bool()>& ready) {
    for (int i = 0; i < 500 && !ready(); ++i)
        std::this_thread::sleep_for(5ms);
}

TEST(PasswordChecksTest, AFewRunAtOnceEachWithItsMemoryFromTheBudget) {
    core::MemoryBudget budget(1024 * kMB, 100ms);
    budget.SetReserve(2 * 64 * kMB);
    ASSERT_TRUE(budget.Take(1024 * kMB - 128 * kMB)); // the calls hold all they may
    PasswordChecks checks({2, 64, 10s}, &budget);
    Gate gate;
    std::vector<std::thread> threads;
    std::atomic<int> done{0};
    for (int i = 0; i < 20; ++i)
        threads.emplace_back([&, i] {
            checks.Run(Turn::Later, "", 64 * kMB, [&] { return gate.Pass(); });
            ++done;
        });
    WaitFor([&] { return gate.inside == 2 && checks.Waiting() == 18; });
    EXPECT_EQ(gate.inside, 2);
    EXPECT_EQ(checks.Running(), 2);
    EXPECT_EQ(checks.Waiting(), 18);
    // The checks run in the part held back for them, whatever the calls hold.
    EXPECT_EQ(budget.Used(), 1024 * kMB);
    gate.Open();
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(done, 20);
    EXPECT_EQ(checks.MostRunning(), 2);
    EXPECT_EQ(budget.Used(), 896 * kMB);
}

TEST(PasswordChecksTest, BeyondTheQueueALoginIsRefusedAtOnceAsBusy) {
    PasswordChecks checks({1, 3, 10s}, nullptr);
    Gate gate;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) // one runs, three wait
        threads.emplace_back([&] { checks.Run(Turn::Later, "", 0, [&] { return gate.Pass(); }); });
    WaitFor([&] { return checks.Waiting() == 3; });
    const auto t0 = std::chrono::steady_clock::now();
    try {
        checks.Run(Turn::Later, "", 0, [] { return true; });
        ADD_FAILURE() << "ran beyond the queue";
    } catch (const LoginBusy& e) {
        EXPECT_STREQ(e.what(), "Сървърът е зает, опитайте отново");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 1s);
    EXPECT_EQ(checks.Refused(), 1);
    gate.Open();
    for (auto& t : threads)
        t.join();
}

TEST(PasswordChecksTest, AWaitThatLastsTooLongOrWhoseCallerGaveUpIsRefused) {
    PasswordChecks checks({1, 8, 200ms}, nullptr);
    Gate gate;
    std::thread running([&] { checks.Run(Turn::Later, "", 0, [&] { return gate.Pass(); }); });
    WaitFor([&] { return checks.Running() == 1; });
    EXPECT_THROW(checks.Run(Turn::Later, "", 0, [] { return true; }), LoginBusy);
    PasswordChecks patient({1, 8, 60s}, nullptr);
    std::thread other([&] { patient.Run(Turn::Later, "", 0, [&] { return gate.Pass(); }); });
    WaitFor([&] { return patient.Running() == 1; });
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_THROW(patient.Run(
                     Turn::Later, "", 0, [] { return true; }, [] { return true; }),
                 LoginBusy);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 2s);
    gate.Open();
    running.join();
    other.join();
}

// The storm waits behind the known users: a pair that logged in before goes first, then a known
// user's clean pair, and a full queue makes room for them by pushing out the newest of the
// storm. Only one check at a time of the same key holds a rank.
TEST(PasswordChecksTest, KnownUsersGoBeforeTheStorm) {
    PasswordChecks checks({1, 4, 10s}, nullptr);
    Gate gate;
    std::mutex m;
    std::vector<std::string> order;
    std::vector<std::thread> threads;
    std::atomic<int> busy{0};
    const auto start = [&](Turn turn, const std::string& key, const std::string& name) {
        threads.emplace_back([&, turn, key, name] {
            try {
                checks.Run(turn, key, 0, [&] {
                    std::lock_guard lock(m);
                    order.push_back(name);
                    return true;
                });
            } catch (const LoginBusy&) {
                ++busy;
            }
        });
    };
    threads.emplace_back([&] { checks.Run(Turn::Later, "", 0, [&] { return gate.Pass(); }); });
    WaitFor([&] { return checks.Running() == 1; });
    for (int i = 0; i < 4; ++i) {
        start(Turn::Later, "", "storm" + std::to_string(i));
        WaitFor([&] { return checks.Waiting() == i + 1; });
    }
    start(Turn::First, "a:office", "clerk");
    WaitFor([&] { return busy == 1; });
    start(Turn::First, "a:office", "second from the office"); // that key holds the rank
    WaitFor([&] { return busy == 2; });
    start(Turn::Trusted, "p:1 office", "administrator");
    WaitFor([&] { return busy == 3; });
    EXPECT_EQ(checks.Waiting(), 4);
    gate.Open();
    for (auto& t : threads)
        t.join();
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], "administrator");
    EXPECT_EQ(order[1], "clerk");
    EXPECT_EQ(order[2], "storm0");
    EXPECT_EQ(busy, 3); // storm3, storm2 and the second from the office
    EXPECT_EQ(std::count(order.begin(), order.end(), "second from the office"), 0);
}

// Failures lock the pair (the user from one address): not the address, not the user elsewhere.
TEST(LoginGuardTest, FailuresLockThePairNotTheAddress) {
    core::ManualClock clock;
    core::SetClock(&clock);
    LoginGuard guard({5, 10, 8000, 600000}, {50, 0, 8000, 600000});
    for (int i = 0; i < 10; ++i)
        guard.Failed("7", "ipv4:10.0.0.1");
    EXPECT_NE(guard.Before("7", "ipv4:10.0.0.1").Locked.find("временно заключен"),
              std::string::npos);
    const auto elsewhere = guard.Before("7", "ipv4:10.0.0.2");
    EXPECT_TRUE(elsewhere.Locked.empty());
    EXPECT_TRUE(elsewhere.Clean);
    EXPECT_EQ(elsewhere.DelayMs, 0);
    const auto admin = guard.Before("1", "ipv4:10.0.0.1");
    EXPECT_TRUE(admin.Locked.empty());
    EXPECT_EQ(admin.DelayMs, 0);
    // A storm on one user from many addresses: each further attempt of a failed pair waits,
    // the user is never locked as a whole, and its own clean pair never waits.
    for (int a = 0; a < 60; ++a)
        guard.Failed("9", "ipv4:10.1.0." + std::to_string(a));
    EXPECT_TRUE(guard.Before("9", "ipv4:10.1.0.1").Locked.empty());
    EXPECT_GE(guard.Before("9", "ipv4:10.1.0.1").DelayMs, 1000);
    EXPECT_EQ(guard.Before("9", "ipv4:10.2.0.1").DelayMs, 0);
    // A pair refused as busy is no longer clean (its retries do not go first), but it waits
    // for nothing.
    guard.Busy("8", "ipv4:10.0.0.1");
    EXPECT_FALSE(guard.Before("8", "ipv4:10.0.0.1").Clean);
    EXPECT_EQ(guard.Before("8", "ipv4:10.0.0.1").DelayMs, 0);
    // A pair that logged in is trusted until it fails again.
    EXPECT_FALSE(guard.Before("1", "ipv4:10.0.0.1").Trusted);
    guard.Succeeded("1", "ipv4:10.0.0.1");
    EXPECT_TRUE(guard.Before("1", "ipv4:10.0.0.1").Trusted);
    guard.Failed("1", "ipv4:10.0.0.1");
    EXPECT_FALSE(guard.Before("1", "ipv4:10.0.0.1").Trusted);
    clock.Advance(601 * 1000);
    EXPECT_TRUE(guard.Before("7", "ipv4:10.0.0.1").Locked.empty());
    core::SetClock(nullptr);
}

TEST(MemoryBudgetOptions, TheDefaultFitsTheMachineAndSizesThePasswordChecks) {
    constexpr std::uint64_t kGiB = 1ull << 30;
    EXPECT_EQ(DefaultMemoryBudget(16 * kGiB), 4 * kGiB);
    EXPECT_EQ(DefaultMemoryBudget(2 * kGiB), 1 * kGiB);
    EXPECT_EQ(DefaultMemoryBudget(1 * kGiB), kGiB / 2);
    EXPECT_EQ(DefaultMemoryBudget(256 * kGiB), 8 * kGiB);
    ServerOptions o;
    o.MemoryBudget = 1 * kGiB;
    EXPECT_EQ(LoginChecksFor(o),
              std::min(2, std::max(1, int(std::thread::hardware_concurrency()))));
    o.MemoryBudget = 256 * kMB;
    EXPECT_EQ(LoginChecksFor(o), 1);
    o.LoginChecks = 3;
    EXPECT_EQ(LoginChecksFor(o), 3);
    EXPECT_EQ(admin::PasswordCheckBytes(admin::PasswordCost::Interactive), 64 * kMB + 65536);
    EXPECT_EQ(admin::PasswordCheckBytes("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"),
              64 * kMB + 65536);
    EXPECT_EQ(admin::PasswordCheckBytes("not a hash"), 0u);
}

} // namespace login_checks_test
} // namespace appserver::testing
