// ReadOrderAmount, FormatOrderAmount, OrderAmountDigits, BoxRow and AmountBoxes.
#include "printing/PaymentOrderBoxes.h"

#include "platform/core/Text.h"

namespace printing {

namespace {

// Bytes of multi-byte UTF-8 letters fail this comparison whether char is signed or not, so
// Cyrillic text never passes as digits.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsGroupSeparator(char c) {
    return c == '.' || c == ',' || c == ' ';
}

// The whole part: plain digits, or groups of three after a first group of one to three, each
// group after one separator. Empty is allowed only when a fraction follows.
std::optional<std::string> WholeDigits(std::string_view s) {
    std::string digits;
    std::size_t group = 0;
    bool grouped = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            digits += c;
            ++group;
            continue;
        }
        // Each separator checks the group it closes: "1234 567" fails on a first group of four,
        // "12,34,5" on a second group of two.
        if (!IsGroupSeparator(c) || group == 0 || (grouped && group != 3) ||
            (!grouped && group > 3))
            return std::nullopt;
        grouped = true;
        group = 0;
    }
    // No separator follows the last group, so "1,23" can only be caught here.
    if (grouped && group != 3)
        return std::nullopt;
    return digits;
}

} // namespace

std::optional<std::int64_t> ReadOrderAmount(std::string_view text) {
    std::string s = core::Trim(text);
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s = core::TrimLeft(s.substr(1));
    }
    std::string whole = s, fraction;
    const std::size_t point = s.find_last_of(".,");
    if (point != std::string::npos) {
        const std::string tail = s.substr(point + 1);
        // A tail of three digits is a group, not a fraction: "1,234" stays whole and reads as
        // 1234.00, while "1.234,5" splits into "1.234" and "5".
        if (!tail.empty() && tail.size() <= 2 && IsDigit(tail[0]) &&
            (tail.size() == 1 || IsDigit(tail[1]))) {
            whole = s.substr(0, point);
            fraction = tail;
        }
    }
    // Nothing but blanks or a lone "-" was typed.
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    std::string digits;
    if (!whole.empty()) {
        auto w = WholeDigits(whole);
        if (!w)
            return std::nullopt;
        digits = *w;
    }
    // Leading zeros go before the length check, so they do not count towards the limit; an
    // all-zero whole part becomes empty.
    std::size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? std::string() : digits.substr(first);
    // Fifteen whole digits and two decimals give at most 17 digits, which std::int64_t holds, so
    // the loop below cannot overflow.
    if (digits.size() > 15)
        return std::nullopt;
    // "5" becomes "50" and a missing fraction "00"; the loop relies on exactly two decimals to end
    // up in hundredths.
    fraction.resize(2, '0');
    std::int64_t cents = 0;
    for (char c : digits + fraction)
        cents = cents * 10 + (c - '0');
    return negative ? -cents : cents;
}

std::string FormatOrderAmount(std::int64_t cents) {
    const bool negative = cents < 0;
    // Negated as unsigned, because the lowest std::int64_t has no positive counterpart.
    const std::uint64_t v =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    const std::uint64_t whole = v / 100, frac = v % 100;
    std::string out = negative ? "-" : "";
    if (whole > 0)
        out += std::to_string(whole);
    out += '.';
    out += static_cast<char>('0' + frac / 10);
    out += static_cast<char>('0' + frac % 10);
    return out;
}

std::string OrderAmountDigits(std::string_view text) {
    // Only the point is removed, so a minus stays and takes a box: "-5" gives "-500".
    if (const auto cents = ReadOrderAmount(text))
        return core::StringReplace(FormatOrderAmount(*cents), ".", "");
    std::string out;
    for (char c : text)
        if (!IsGroupSeparator(c))
            out += c;
    return out;
}

std::vector<std::string> BoxRow(std::string_view text, int count, BoxAlign align,
                                std::string_view filler) {
    std::vector<std::string> boxes(count > 0 ? static_cast<std::size_t>(count) : 0);
    // Split into code points, so a Cyrillic letter takes one box and not one for each of its UTF-8
    // bytes.
    const std::u32string chars = core::ToU32(text);
    const int n = static_cast<int>(chars.size());
    for (int k = 0; k < count; ++k) {
        if (align == BoxAlign::Left) {
            if (k < n)
                boxes[k] = core::CharToUtf8(chars[k]);
            continue;
        }
        // "550" in five boxes gives i = -2 and -1 for the first two, which take filler; seven
        // characters start at i = 2.
        const int i = n - count + k; // the character that box k takes
        boxes[k] = i >= 0 ? core::CharToUtf8(chars[i]) : std::string(filler);
    }
    return boxes;
}

std::vector<std::string> AmountBoxes(std::string_view amountText, int count) {
    return BoxRow(OrderAmountDigits(amountText), count, BoxAlign::Right, "x");
}

std::string BoxName(const std::string& prefix, int row, int col) {
    return prefix + std::to_string(row) + (col < 10 ? "0" : "") + std::to_string(col);
}

// chars must hold at least Last - First + 1 entries; for columns 5..8, column 5 takes entry 0.
void FillBoxes(const BoxGroup& g, const std::vector<std::string>& chars,
               const std::function<void(int col, const std::string& text)>& put) {
    for (int c = g.First; c <= g.Last; ++c)
        put(c, chars[static_cast<std::size_t>(c - g.First)]);
}

void FillBoxes(const BoxGroup& g, std::string_view text,
               const std::function<void(int col, const std::string& text)>& put) {
    // put is also called for the free boxes, with an empty text.
    FillBoxes(g, BoxRow(text, g.Last - g.First + 1), put);
}

} // namespace printing
