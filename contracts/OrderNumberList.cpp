// The order numbers of a reversal or deletion.
#include "contracts/OrderNumberList.h"

#include <cstdint>

#include "contracts/posting/OrderCorrections.h"
#include "platform/core/Text.h"

namespace contracts {

namespace {

// Expands a typed list such as "5, 8-10" into 5, 8, 9, 10. One bad range or too many numbers
// rejects the whole text, while an empty text gives an empty list.
constexpr int kMaxRangeDigits = 9;

std::optional<std::int64_t> RangeEnd(const std::string& text) {
    const std::string t = core::Trim(text);
    // Nine digits keep the value far from overflow; signs and inner blanks are refused below.
    if (t.empty() || t.size() > static_cast<std::size_t>(kMaxRangeDigits))
        return std::nullopt;
    std::int64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

} // namespace

std::optional<std::vector<std::string>> ParseOrderNumbers(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& raw : core::Split(text, ',')) {
        const std::string item = core::Trim(raw);
        if (item.empty())
            continue;
        // Splits at the first dash, so "-5" has no start and "1-2-3" has the end "2-3"; both are
        // rejected.
        const auto dash = item.find('-');
        if (dash == std::string::npos) {
            // Kept as typed: "007" stays, whereas a range from 007 gives "7".
            out.push_back(item);
        } else {
            const auto from = RangeEnd(item.substr(0, dash));
            const auto to = RangeEnd(item.substr(dash + 1));
            if (!from || !to)
                return std::nullopt;
            // Checked before the loop so that a huge range is not built first. The range holds one
            // more number than the difference, hence >=.
            if (*to >= *from && static_cast<std::uint64_t>(*to - *from) >= kMaxOrderNumbers)
                return std::nullopt;
            for (std::int64_t n = *from; n <= *to; ++n)
                out.push_back(std::to_string(n));
        }
        if (out.size() > kMaxOrderNumbers)
            return std::nullopt;
    }
    return out;
}

} // namespace contracts
