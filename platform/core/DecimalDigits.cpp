// Decimal digits of numbers and rounding on those digits.
#include "platform/core/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace core::detail {

namespace {

void Normalize(DecimalDigits& d) {
    std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d = DecimalDigits{};
        return;
    }
    if (lead > 0) {
        d.digits.erase(0, lead);
        d.exponent -= static_cast<int>(lead);
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Keeps the first `keep` digits (keep may be <= 0 or beyond the end) and rounds by the rule.
void RoundAt(DecimalDigits& d, int keep, Rounding r) {
    const int len = static_cast<int>(d.digits.size());
    if (len == 0 || keep >= len)
        return;
    // The discarded part is never zero: the last digit is not '0'.
    const char first = keep >= 0 ? d.digits[keep] : '0';
    const bool restNonZero = keep >= 0 ? keep + 1 < len : true;
    const bool lastKeptOdd = keep > 0 && ((d.digits[keep - 1] - '0') % 2 != 0);
    bool away = false;
    switch (r) {
    case Rounding::HalfAwayFromZero:
        away = first >= '5';
        break;
    case Rounding::HalfEven:
        away = first > '5' || (first == '5' && (restNonZero || lastKeptOdd));
        break;
    case Rounding::TowardZero:
        away = false;
        break;
    case Rounding::Up:
        away = !d.negative;
        break;
    case Rounding::Down:
        away = d.negative;
        break;
    }
    if (keep <= 0) {
        if (away) {
            d.exponent = d.exponent - keep + 1;
            d.digits = "1";
        } else {
            d = DecimalDigits{};
        }
        return;
    }
    d.digits.resize(keep);
    if (away) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i];
        }
    }
    Normalize(d);
}

} // namespace

DecimalDigits DigitsOfDouble(double v) {
    DecimalDigits d;
    if (v == 0 || !std::isfinite(v))
        return d;
    d.negative = v < 0;
    const double a = std::fabs(v);
    char buf[64];
    if (a < 9007199254740992.0 && a == std::floor(a)) {
        auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed);
        d.digits.assign(buf, res.ptr);
        d.exponent = static_cast<int>(d.digits.size());
    } else {
        // d.dddddddddddddde[+-]xx
        auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
        const char* e = buf;
        while (e < res.ptr && *e != 'e')
            ++e;
        d.digits.push_back(buf[0]);
        for (const char* p = buf + 2; p < e; ++p)
            d.digits.push_back(*p);
        int exp10 = 0;
        const char* p = e + 1;
        if (p < res.ptr && *p == '+')
            ++p;
        std::from_chars(p, res.ptr, exp10);
        d.exponent = exp10 + 1;
    }
    Normalize(d);
    return d;
}

DecimalDigits DigitsOfScaled(std::int64_t raw, int scale) {
    DecimalDigits d;
    if (raw == 0)
        return d;
    d.negative = raw < 0;
    const std::uint64_t u = raw < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(raw)
                                    : static_cast<std::uint64_t>(raw);
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, u);
    d.digits.assign(buf, res.ptr);
    d.exponent = static_cast<int>(d.digits.size()) - scale;
    Normalize(d);
    return d;
}

bool DigitsOfText(std::string_view text, DecimalDigits& out) {
    DecimalDigits d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        d.negative = text[i++] == '-';
    int intDigits = 0;
    bool any = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            d.digits.push_back(c);
            if (!point)
                ++intDigits;
            any = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (!any)
        return false;
    d.exponent = intDigits;
    const bool negative = d.negative;
    Normalize(d);
    if (!d.IsZero())
        d.negative = negative;
    out = d;
    return true;
}

void RoundDecimals(DecimalDigits& d, int decimals, Rounding r) {
    RoundAt(d, d.exponent + decimals, r);
}

void RoundSignificant(DecimalDigits& d, int count, Rounding r) {
    RoundAt(d, count, r);
}

bool ToScaled(const DecimalDigits& d, int scale, std::int64_t& out) {
    if (d.IsZero()) {
        out = 0;
        return true;
    }
    const int len = static_cast<int>(d.digits.size());
    const int whole = d.exponent + scale; // digits before the point after scaling
    if (whole < len || whole > 19)
        return false;
    const std::uint64_t limit = d.negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t acc = 0;
    for (int i = 0; i < whole; ++i) {
        const unsigned digit = i < len ? static_cast<unsigned>(d.digits[i] - '0') : 0u;
        if (acc > (limit - digit) / 10)
            return false;
        acc = acc * 10 + digit;
    }
    out = d.negative ? static_cast<std::int64_t>(std::uint64_t{0} - acc)
                     : static_cast<std::int64_t>(acc);
    return true;
}

} // namespace core::detail
