// A stopwatch on the monotonic clock.
#pragma once
#include <cstdint>
#include <string>

namespace common {

// Times a stretch of work on the monotonic clock.
class TStopWatch {
public:
    explicit TStopWatch(bool startOnCreate = false);
    void Start();
    void Stop();

    bool IsHighResolution() const { return fIsHighResolution; }
    bool IsRunning() const { return fIsRunning; }
    // Stop count less start count, in ticks of Frequency() per second.
    std::int64_t ElapsedTicks() const { return fStopCount - fStartCount; }
    std::int64_t ElapsedMilliseconds() const;
    // "D days, hh:nn:ss.z".
    std::string Elapsed() const;
    std::int64_t Frequency() const { return fFrequency; }

private:
    std::int64_t fFrequency = 0;
    bool fIsRunning = false;
    bool fIsHighResolution = false;
    std::int64_t fStartCount = 0;
    std::int64_t fStopCount = 0;
};

} // namespace common
