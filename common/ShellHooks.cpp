// The installed dispatcher and session countdown.
#include "common/ShellHooks.h"

#include <utility>

namespace common {

namespace {
FeatureOpener& Opener() {
    static FeatureOpener opener;
    return opener;
}
std::function<void()>& ClockReset() {
    static std::function<void()> reset;
    return reset;
}
} // namespace

void SetFeatureOpener(FeatureOpener opener) {
    Opener() = std::move(opener);
}

void OpenFeature(int Menu1, int Menu2, int Feature, const std::string& Caption) {
    if (const FeatureOpener opener = Opener())
        opener(Menu1, Menu2, Feature, Caption);
}

void SetSessionClockReset(std::function<void()> reset) {
    ClockReset() = std::move(reset);
}

void ResetSessionClock() {
    if (const auto reset = ClockReset())
        reset();
}

} // namespace common
