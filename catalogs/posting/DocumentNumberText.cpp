// The spelling of a counter's numbers and the reading of typed numbers into it.
#include "catalogs/posting/DocumentNumberText.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace catalogs {

namespace {

// The prefix that writes a number in ten digits.
constexpr const char* kTenDigitsPrefix = "000000000";

// Longer typed texts are not read at all.
constexpr std::size_t kMaxTypedLength = 64;

// False for an empty text, so Value may look at digits[0] once this has passed.
bool AllDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// The value of digits without leading zeros, within the counter's digits.
std::optional<std::int64_t> Value(const std::string& digits) {
    // A leading zero is refused here, so a number has one digit form only; ReadDocumentNumber
    // strips zeros itself. Ten digits at most also keep std::stoll within 64 bits.
    if (!AllDigits(digits) || digits[0] == '0' ||
        digits.size() > static_cast<std::size_t>(kDocumentNumberDigits))
        return std::nullopt;
    return std::stoll(digits);
}

} // namespace

std::string DocumentNumberText(const std::string& Prefix, std::int64_t N) {
    const std::string n = std::to_string(N);
    if (Prefix.empty())
        return n;
    // Prefix "000000000" with 42 leaves room for 8 characters, so its last 8 zeros stay and the
    // text is "0000000042".
    const int keep = kDocumentNumberDigits - core::Length(n);
    if (keep <= 0)
        return n;
    const int len = core::Length(Prefix);
    return (len > keep ? core::CopyFrom(Prefix, len - keep + 1) : Prefix) + n;
}

std::optional<CounterNumber> ReadDocumentNumber(const std::string& Prefix,
                                                const std::string& Text) {
    if (Text.size() > kMaxTypedLength)
        return std::nullopt;
    std::string t = core::Trim(Text);
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    // Each tail of the text is tried, longest first, and accepted only if spelling it again gives
    // the whole text. With prefix "10", "105" reads as 5: "105" would be spelled "10105", "05"
    // starts with a zero, "5" gives "105".
    std::optional<std::int64_t> n;
    // The counter's own spelling, whatever its prefix holds.
    if (!Prefix.empty())
        for (std::size_t at = 0; at < t.size() && !n; ++at)
            if (const auto v = Value(t.substr(at)); v && DocumentNumberText(Prefix, *v) == t)
                n = v;
    // Plain digits come second: "0042" gives 42, while a text of zeros alone leaves n empty.
    if (!n && AllDigits(t))
        if (const auto first = t.find_first_not_of('0'); first != std::string::npos)
            n = Value(t.substr(first));
    if (!n)
        return std::nullopt;
    // With prefix "F", both "42" and "F42" are kept as "F42", but "0000000042" stays as typed.
    const std::string tenDigits = DocumentNumberText(kTenDigitsPrefix, *n);
    return CounterNumber{*n, t == tenDigits ? tenDigits : DocumentNumberText(Prefix, *n)};
}

std::vector<std::string> DocumentNumberSpellings(const std::string& Prefix, std::int64_t N) {
    std::vector<std::string> out = {DocumentNumberText(Prefix, N)};
    // Without a prefix, or with a ten-digit N, forms coincide and the repeats are dropped.
    for (std::string s : {DocumentNumberText("", N), DocumentNumberText(kTenDigitsPrefix, N)})
        if (std::find(out.begin(), out.end(), s) == out.end())
            out.push_back(std::move(s));
    return out;
}

std::string DocumentNumberFormError(const std::string& Prefix, const std::string& Text) {
    std::string shown = core::Trim(Text);
    if (core::Length(shown) > 20)
        shown = core::Copy(shown, 1, 20) + "...";
    std::string out = "Невалиден номер \"" + shown + "\": номерът трябва да е цяло число от 1 до " +
                      std::to_string(kDocumentNumberDigits) + " цифри";
    if (!Prefix.empty())
        out += ", във вида " + DocumentNumberText(Prefix, 1);
    return out;
}

} // namespace catalogs
