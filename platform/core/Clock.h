// An injectable clock: wall time for dates, a monotonic tick for timers and waits.
// Tests install a ManualClock and advance it instead of sleeping.
#pragma once
#include <cstdint>
#include <mutex>

#include "platform/core/DateTime.h"

namespace core {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;        // local wall time
    virtual std::int64_t TickMs() const = 0; // monotonic milliseconds
    // Waits for ms milliseconds (a manual clock advances itself instead).
    virtual void SleepMs(std::int64_t ms) = 0;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    std::int64_t TickMs() const override;
    void SleepMs(std::int64_t ms) override;
};

// A clock that moves only when told to; thread-safe.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime(43621.0) /* 05.06.2019 */) : now_(start) {}
    DateTime Now() const override;
    std::int64_t TickMs() const override;
    void SleepMs(std::int64_t ms) override { Advance(ms); }
    void Advance(std::int64_t ms);
    void Set(DateTime now);

private:
    mutable std::mutex m_;
    DateTime now_;
    std::int64_t tick_ = 0;
};

// A clock whose wall time starts at a chosen moment and runs on in real time; its tick and its
// waits are the system's. The test kit's programs run on one.
class ShiftedClock final : public Clock {
public:
    explicit ShiftedClock(DateTime start);
    DateTime Now() const override;
    std::int64_t TickMs() const override;
    void SleepMs(std::int64_t ms) override;

private:
    DateTime start_;
    std::int64_t startTick_;
};

// The process clock; the default clock unless a test installs another (the caller keeps it
// alive).
Clock& GetClock();
void SetClock(Clock* clock); // nullptr restores the default clock
// The default clock (nullptr: the system clock), made the process clock too. A test program
// sets it once before its tests run.
void SetDefaultClock(Clock* clock);

// Shorthands on the process clock.
DateTime Now();
DateTime Date();

} // namespace core
