// Reading and writing the dates of documents, independent of the process format settings.
#include "ledger/DocumentDates.h"

#include <cstdio>

#include "platform/core/Text.h"

namespace ledger {

namespace {

// Turns document date text into a date and back by fixed rules, without process format settings.
// The dotted form is tried first and its parts go through the digit reader; other text is tried as
// ISO.
bool Digits(std::string_view s, int& out) {
    if (s.empty() || s.size() > 4)
        return false;
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

} // namespace

std::optional<core::DateTime> ParseDocumentDate(std::string_view text) {
    const std::string t = core::Trim(text);
    // "5.3.2024 10:15" is cut to "5.3.2024", then read as day 5, month 3, year 2024.
    const std::string date = t.substr(0, t.find(' '));
    int d = 0, m = 0, y = 0;
    const auto dot1 = date.find('.'), dot2 = date.rfind('.');
    if (dot1 != std::string::npos && dot2 != dot1) {
        // The year needs exactly four digits, so "5.3.24" is refused; a third dot falls into the
        // month part and fails there.
        if (!Digits(std::string_view(date).substr(0, dot1), d) ||
            !Digits(std::string_view(date).substr(dot1 + 1, dot2 - dot1 - 1), m) ||
            !Digits(std::string_view(date).substr(dot2 + 1), y) || date.size() - dot2 - 1 != 4)
            return std::nullopt;
        return core::TryEncodeDate(y, m, d);
    }
    if (const auto iso = core::FromIso(date))
        return core::DateOf(*iso);
    return std::nullopt;
}

std::string FormatDocumentDate(core::DateTime d) {
    const auto p = core::DecodeDate(d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", p.day, p.month, p.year);
    return buf;
}

} // namespace ledger
