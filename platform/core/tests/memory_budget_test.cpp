// The server's one memory budget: takes within it, refusals at once when they never fit or
// after the wait, the part held back for password checks, the shares of calls (charged in
// steps, lowered, given back), and calls that all wait for each other refused at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/Error.h"
#include "platform/core/MemoryBudget.h"

namespace core {
namespace memory_budget_test {

constexpr std::uint64_t kMB = 1 << 20;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

TEST(MemoryBudgetTest, TakesWithinTheLimitAndRefusesBeyondIt) {
    MemoryBudget b(100 * kMB, milliseconds(50));
    EXPECT_TRUE(b.Take(60 * kMB));
    EXPECT_TRUE(b.Take(40 * kMB));
    EXPECT_EQ(b.Used(), 100 * kMB);
    const auto t0 = Clock::now();
    EXPECT_FALSE(b.Take(1)); // waits, nobody gives back
    EXPECT_GE(Clock::now() - t0, milliseconds(40));
    EXPECT_FALSE(b.TryTake(1));
    b.Give(40 * kMB);
    EXPECT_TRUE(b.TryTake(40 * kMB));
    EXPECT_EQ(b.Peak(), 100 * kMB);
    b.Give(100 * kMB);
    EXPECT_EQ(b.Used(), 0u);
}

TEST(MemoryBudgetTest, ATakeThatNeverFitsIsRefusedAtOnce) {
    MemoryBudget b(100 * kMB, std::chrono::seconds(10));
    const auto t0 = Clock::now();
    EXPECT_FALSE(b.Take(101 * kMB));
    EXPECT_LT(Clock::now() - t0, milliseconds(500));
    EXPECT_EQ(b.RefusalText(101 * kMB),
              "Заявката иска 101 MB памет, повече от цялата памет на сървъра за заявки (100 MB)");
    EXPECT_TRUE(b.Take(70 * kMB));
    EXPECT_EQ(b.RefusalText(40 * kMB),
              "Сървърът е зает: паметта му за заявки е заета (70 MB от 100 MB), а заявката иска "
              "още 40 MB. Опитайте отново");
    EXPECT_NE(b.RefusalText(300 * 1024).find("още 300 KB"), std::string::npos);
}

TEST(MemoryBudgetTest, AWaitingTakeGetsWhatIsGivenBackInTime) {
    MemoryBudget b(100 * kMB, std::chrono::seconds(10));
    ASSERT_TRUE(b.Take(90 * kMB));
    std::thread giver([&] {
        std::this_thread::sleep_for(milliseconds(100));
        b.Give(50 * kMB);
    });
    const auto t0 = Clock::now();
    EXPECT_TRUE(b.Take(30 * kMB));
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(5));
    giver.join();
    EXPECT_EQ(b.Used(), 70 * kMB);
}

TEST(MemoryBudgetTest, TheReserveIsLeftForTheTakesThatMayUseIt) {
    MemoryBudget b(100 * kMB, milliseconds(10));
    b.SetReserve(30 * kMB);
    EXPECT_FALSE(b.Take(71 * kMB));
    EXPECT_TRUE(b.Take(70 * kMB));
    EXPECT_FALSE(b.TryTake(1));
    EXPECT_TRUE(b.TryTake(30 * kMB, true));
    EXPECT_FALSE(b.TryTake(1, true));
    EXPECT_NE(b.RefusalText(80 * kMB).find("(70 MB)"), std::string::npos);
}

TEST(MemoryBudgetTest, AShareTakesInStepsAndGivesEverythingBack) {
    MemoryBudget b(100 * kMB, milliseconds(10));
    {
        MemoryShare s(&b);
        s.Charge(100);
        EXPECT_EQ(s.Charged(), 100u);
        EXPECT_EQ(b.Used(), kMB); // a step ahead: a charge per row stays cheap
        for (int i = 0; i < 1000; ++i)
            s.Charge(100);
        EXPECT_EQ(b.Used(), kMB);
        s.Charge(50 * kMB);
        EXPECT_GE(b.Used(), 50 * kMB);
        EXPECT_LE(b.Used(), 52 * kMB);
        // Beyond the budget: refused with the budget's text, nothing charged.
        try {
            s.Charge(60 * kMB);
            ADD_FAILURE() << "charged beyond the budget";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("Сървърът е зает"), std::string::npos);
        }
        EXPECT_LE(s.Charged(), 51 * kMB);
        // What the call really holds now: the rest goes back.
        s.Hold(10 * kMB);
        EXPECT_EQ(s.Charged(), 10 * kMB);
        EXPECT_LE(b.Used(), 11 * kMB);
    }
    EXPECT_EQ(b.Used(), 0u);
    // Without a budget the charges are only counted.
    MemoryShare counted(nullptr);
    counted.Charge(1ull << 40);
    EXPECT_EQ(counted.Charged(), 1ull << 40);
}

TEST(MemoryBudgetTest, CallsThatAllWaitForEachOtherAreRefusedAtOnce) {
    MemoryBudget b(100 * kMB, std::chrono::seconds(20));
    MemoryShare first(&b), second(&b);
    first.Charge(45 * kMB);
    second.Charge(45 * kMB);
    std::atomic<bool> firstRefused{false};
    std::thread t([&] {
        try {
            first.Charge(30 * kMB); // waits for the second to give back
        } catch (const Error&) {
            firstRefused = true;
        }
    });
    std::this_thread::sleep_for(milliseconds(100));
    const auto t0 = Clock::now();
    bool secondRefused = false;
    try {
        second.Charge(30 * kMB); // would wait for the first: neither ever gives back
    } catch (const Error&) {
        secondRefused = true;
    }
    if (secondRefused)
        second.Release();
    t.join();
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(5));
    EXPECT_TRUE(firstRefused || secondRefused);
    EXPECT_FALSE(firstRefused && secondRefused); // the other one goes on
}

TEST(MemoryBudgetTest, TheCurrentShareIsThatOfTheInnermostScope) {
    EXPECT_EQ(CurrentMemoryShare(), nullptr);
    MemoryShare a(nullptr), b(nullptr);
    {
        MemoryShareScope outer(&a);
        EXPECT_EQ(CurrentMemoryShare(), &a);
        {
            MemoryShareScope inner(&b);
            EXPECT_EQ(CurrentMemoryShare(), &b);
        }
        EXPECT_EQ(CurrentMemoryShare(), &a);
    }
    EXPECT_EQ(CurrentMemoryShare(), nullptr);
}

TEST(MemoryBudgetTest, TheMachineHasMemory) {
    EXPECT_GT(MachineMemory(), 64 * kMB);
}

} // namespace memory_budget_test
} // namespace core
