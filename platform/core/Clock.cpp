// Process clock and the manual test clock.
#include "platform/core/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace core {

namespace {
constexpr double kMsPerDay = 86400000.0;
SystemClock g_system;
std::atomic<Clock*> g_default{&g_system};
std::atomic<Clock*> g_clock{&g_system};
} // namespace

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min, local.tm_sec, static_cast<int>(ms));
}

std::int64_t SystemClock::TickMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepMs(std::int64_t ms) {
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ShiftedClock::ShiftedClock(DateTime start) : start_(start), startTick_(g_system.TickMs()) {}

DateTime ShiftedClock::Now() const {
    return DateTime(start_.value + static_cast<double>(TickMs() - startTick_) / kMsPerDay);
}

std::int64_t ShiftedClock::TickMs() const {
    return g_system.TickMs();
}

void ShiftedClock::SleepMs(std::int64_t ms) {
    g_system.SleepMs(ms);
}

DateTime ManualClock::Now() const {
    std::lock_guard lock(m_);
    return now_;
}

std::int64_t ManualClock::TickMs() const {
    std::lock_guard lock(m_);
    return tick_;
}

void ManualClock::Advance(std::int64_t ms) {
    std::lock_guard lock(m_);
    tick_ += ms;
    now_.value += static_cast<double>(ms) / kMsPerDay;
}

void ManualClock::Set(DateTime now) {
    std::lock_guard lock(m_);
    now_ = now;
}

Clock& GetClock() {
    return *g_clock.load();
}
void SetClock(Clock* clock) {
    g_clock.store(clock ? clock : g_default.load());
}
void SetDefaultClock(Clock* clock) {
    g_default.store(clock ? clock : &g_system);
    g_clock.store(g_default.load());
}

DateTime Now() {
    return GetClock().Now();
}
DateTime Date() {
    return DateOf(GetClock().Now());
}

} // namespace core
