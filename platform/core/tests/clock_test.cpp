// The manual clock moves only when told to and can stand in for the process clock.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/Clock.h"

namespace core {
namespace clock_test {

constexpr double kMsPerDay = 86400000.0;

TEST(ClockTest, ManualClockAdvances) {
    ManualClock clock(DateTime(43621.5)); // 05.06.2019 12:00
    EXPECT_EQ(clock.TickMs(), 0);
    EXPECT_EQ(clock.Now().value, 43621.5);
    clock.Advance(1500);
    EXPECT_EQ(clock.TickMs(), 1500);
    EXPECT_NEAR(clock.Now().value, 43621.5 + 1500 / kMsPerDay, 1e-9);
    clock.SleepMs(24 * 3600 * 1000); // a day passes without waiting
    EXPECT_EQ(clock.TickMs(), 1500 + 86400000);
    EXPECT_NEAR(clock.Now().value, 43622.5 + 1500 / kMsPerDay, 1e-9);
    clock.Set(DateTime(40000.25));
    EXPECT_EQ(clock.Now().value, 40000.25);
    EXPECT_EQ(clock.TickMs(), 1500 + 86400000); // setting the date leaves the tick alone
}

TEST(ClockTest, ManualClockIsThreadSafe) {
    ManualClock clock;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&clock] {
            for (int i = 0; i < 1000; ++i)
                clock.Advance(1);
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(clock.TickMs(), 4000);
}

TEST(ClockTest, InstalledClockServesTheProcess) {
    ManualClock manual(DateTime(43621.75));
    SetClock(&manual);
    EXPECT_EQ(&GetClock(), &manual);
    EXPECT_EQ(Now().value, 43621.75);
    EXPECT_EQ(Date().value, 43621.0);
    GetClock().SleepMs(60000);
    EXPECT_EQ(manual.TickMs(), 60000);
    SetClock(nullptr);
    EXPECT_NE(&GetClock(), &manual);
}

TEST(ClockTest, SystemClockRunsOnTheRealCalendar) {
    SystemClock system;
    // The system clock's date is after 2019 and its tick does not go back.
    EXPECT_GT(system.Now().value, 43621.0);
    const auto t1 = system.TickMs();
    EXPECT_GE(system.TickMs(), t1);
}

TEST(ClockTest, ShiftedClockStartsAtItsMomentAndRunsInRealTime) {
    const DateTime start = EncodeDateTime(2027, 12, 31, 23, 59, 59, 900);
    ShiftedClock clock(start);
    EXPECT_GE(clock.Now().value, start.value);
    EXPECT_LT(clock.Now().value, start.value + 60000 / kMsPerDay);
    const auto t1 = clock.TickMs();
    clock.SleepMs(150); // a real wait: the year turns
    EXPECT_GE(clock.TickMs() - t1, 150);
    EXPECT_EQ(DateOf(clock.Now()).value, EncodeDate(2028, 1, 1).value);
}

TEST(ClockTest, NoClockRestoresTheDefaultOne) {
    Clock& before = GetClock();
    ShiftedClock shifted(EncodeDateTime(2028, 2, 29, 10, 0, 0, 0));
    SetDefaultClock(&shifted);
    EXPECT_EQ(Date().value, EncodeDate(2028, 2, 29).value);
    ManualClock manual(DateTime(43621.75));
    SetClock(&manual);
    EXPECT_EQ(Date().value, 43621.0);
    SetClock(nullptr);
    EXPECT_EQ(&GetClock(), &shifted);
    SetDefaultClock(&before);
    EXPECT_EQ(&GetClock(), &before);
}

} // namespace clock_test
} // namespace core
