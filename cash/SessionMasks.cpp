// The session's number masks with their fallbacks.
#include "cash/SessionMasks.h"

#include "common/ClientSession.h"

namespace cash {

namespace {

// Gives the session's number masks, each public function passing its own fallback to Mask. The
// fallback serves both when no session is installed and when its mask is empty, so callers never
// get an empty mask.
std::string Mask(const std::string& sessionMask, const char* fallback) {
    return sessionMask.empty() ? std::string(fallback) : sessionMask;
}

} // namespace

std::string SessionAmountMask() {
    const auto* s = common::InstalledSession();
    return Mask(s ? s->AmountMask : "", "#,##0.00");
}

std::string SessionQuantityMask() {
    const auto* s = common::InstalledSession();
    return Mask(s ? s->QuantityMask : "", "#,##0.000");
}

std::string SessionRateMask() {
    const auto* s = common::InstalledSession();
    return Mask(s ? s->RateMask : "", "#,##0.0000");
}

} // namespace cash
