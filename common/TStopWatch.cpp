// The stopwatch.
#include "common/TStopWatch.h"

#include <chrono>
#include <cstdio>

namespace common {

namespace {
std::int64_t CounterNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

TStopWatch::TStopWatch(bool startOnCreate) {
    fFrequency = 1'000'000'000;
    fIsHighResolution = std::chrono::steady_clock::period::den >= 1'000'000;
    fIsRunning = false;
    if (startOnCreate)
        Start();
}

void TStopWatch::Start() {
    fStartCount = CounterNow();
    fIsRunning = true;
}

void TStopWatch::Stop() {
    fStopCount = CounterNow();
    fIsRunning = false;
}

std::int64_t TStopWatch::ElapsedMilliseconds() const {
    return ElapsedTicks() * 1000 / fFrequency;
}

std::string TStopWatch::Elapsed() const {
    const std::int64_t ms = ElapsedMilliseconds();
    constexpr std::int64_t kDay = 86'400'000;
    std::int64_t rest = ms % kDay;
    if (rest < 0)
        rest += kDay;
    const std::int64_t days = (ms - rest) / kDay;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d.%d", static_cast<int>(rest / 3'600'000),
                  static_cast<int>(rest / 60'000 % 60), static_cast<int>(rest / 1000 % 60),
                  static_cast<int>(rest % 1000));
    return std::to_string(days) + " days, " + clock;
}

} // namespace common
