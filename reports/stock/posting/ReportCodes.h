// The codes a stock report's call carries (warehouse, article, group): trimmed and bounded.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace stock {

// The longest code of a card the reports take.
inline constexpr std::size_t kMaxReportCode = 30;

// The code trimmed; refused when it is longer than a card's code.
inline std::string BoundedReportCode(const std::string& text) {
    std::string t = core::Trim(text);
    if (t.size() > kMaxReportCode)
        throw core::Error("Твърде дълъг код в параметрите на справката!");
    return t;
}

// A date of the call ("dd.MM.yyyy", or ISO) as an ISO date; none for a text that is neither.
inline std::optional<std::string> ReportIsoDate(const std::string& text) {
    const std::string t = core::Trim(text);
    std::optional<core::DateTime> d = core::FromIso(t);
    if (!d)
        d = core::TryStrToDate(t);
    if (!d)
        return std::nullopt;
    return core::ToIsoDate(*d);
}

} // namespace stock
