// Reading and writing the dates of documents, independent of the process format settings.
#include "ledger/posting/DocumentDates.h"

#include <cstdio>

#include "ledger/posting/DocumentError.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace ledger {

namespace {

// Converts document dates, times and row-kind lists between text and values. ParseDocumentDate
// reports bad text as nullopt; DocumentDateArgument keeps nullopt for blank text and throws for
// the rest, and DocumentDateTimeArgument adds the time to its result. This helper takes one to
// four digits, which keeps the number far from overflow.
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
    const std::string date = t.substr(0, t.find(' '));
    int d = 0, m = 0, y = 0;
    const auto dot1 = date.find('.'), dot2 = date.rfind('.');
    // Two separate dots select the dotted form. "5.3.2024" passes, "05.03.24" fails on the
    // four-character year, and a third dot lands in the month part and fails as a non-digit.
    if (dot1 != std::string::npos && dot2 != dot1) {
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
    // The fixed pattern ignores format settings; ten characters and the terminator fit the buffer.
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", p.day, p.month, p.year);
    return buf;
}

std::optional<core::DateTime> DocumentDateArgument(const std::string& text, const char* what) {
    if (core::Trim(text).empty())
        return std::nullopt;
    const auto d = ParseDocumentDate(text);
    if (!d)
        throw DocumentError(std::string("Невалидна ") + what + " \"" + text + "\"");
    return d;
}

std::optional<core::DateTime> DocumentDateTimeArgument(const std::string& text, const char* what) {
    const auto date = DocumentDateArgument(text, what);
    const std::string t = core::Trim(text);
    const auto blank = t.find(' ');
    if (!date || blank == std::string::npos)
        return date;
    const auto parts = core::Split(core::Trim(t.substr(blank + 1)), ':');
    int hms[3] = {0, 0, 0};
    // Parts that are not given stay 0, so "14:30" means 14:30:00. Parts after the third are
    // ignored.
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i) {
        const auto n = core::TryStrToInt(core::Trim(parts[i]));
        if (!n || *n < 0 || *n > (i == 0 ? 23 : 59))
            throw DocumentError("Невалиден час \"" + text + "\"");
        hms[i] = *n;
    }
    // The date counts whole days and the time is a fraction of a day, so adding them gives the
    // moment.
    return core::DateTime(date->value + core::EncodeTime(hms[0], hms[1], hms[2]).value);
}

std::vector<std::int64_t> RowKindsArgument(const std::string& list) {
    std::vector<std::int64_t> out;
    for (const auto& item : core::Split(core::StringReplace(list, ";", ","), ',')) {
        // Empty entries are skipped, so "1;;2," gives 1 and 2.
        if (core::Trim(item).empty())
            continue;
        const auto n = core::TryStrToInt64(core::Trim(item));
        if (!n)
            throw DocumentError("Невалиден вид ред \"" + item + "\"");
        out.push_back(*n);
    }
    return out;
}

} // namespace ledger
