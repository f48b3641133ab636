// The text of a document number: prefix and number within ten characters.
#include "ledger/DocumentNumberText.h"

#include "platform/core/Text.h"

namespace ledger {

namespace {
constexpr int kNumberWidth = 10;
}

std::string DocumentNumberText(const std::string& Prefix, std::int64_t N) {
    const std::string n = std::to_string(N);
    if (Prefix.empty())
        return n;
    const int keep = kNumberWidth - core::Length(n);
    if (keep <= 0)
        return n;
    const int len = core::Length(Prefix);
    return (len > keep ? core::CopyFrom(Prefix, len - keep + 1) : Prefix) + n;
}

} // namespace ledger
