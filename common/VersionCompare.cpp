// Version numbers compared part by part.
#include "common/VersionCompare.h"

#include <algorithm>

#include "platform/core/Amount.h"
#include "platform/core/Text.h"

namespace common {

// Splits both versions at the dots and compares the parts as numbers until one differs, so "5.0.9"
// is earlier than "5.0.12" although it sorts after it as text.
int CompareVersionStrings(std::string_view A, std::string_view B) {
    if (A == B)
        return 0;
    const auto a = core::Split(A, '.');
    const auto b = core::Split(B, '.');
    // The longer version sets the count: "1.2" against "1.2.1" reaches a third round, 0 against 1,
    // and gives -1.
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double x = i < a.size() ? core::ParseAmount(a[i]) : 0;
        const double y = i < b.size() ? core::ParseAmount(b[i]) : 0;
        if (x > y)
            return 1;
        if (x < y)
            return -1;
    }
    return 0;
}

} // namespace common
