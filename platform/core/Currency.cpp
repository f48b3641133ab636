// Fixed-point money: checked arithmetic and rounding of ten-thousandths.
#include "platform/core/Currency.h"

#include <cmath>
#include <limits>

#include "platform/core/DecimalDigits.h"
#include "platform/core/Error.h"

namespace core {

namespace {

using Int128 = __int128;

[[noreturn]] void ThrowOverflow() {
    throw Error("Препълване при изчисление с парична стойност");
}

Int128 Pow10(int n) { // n in 0..38
    Int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

std::int64_t Narrow(Int128 v) {
    if (v > std::numeric_limits<std::int64_t>::max() ||
        v < std::numeric_limits<std::int64_t>::min())
        ThrowOverflow();
    return static_cast<std::int64_t>(v);
}

bool RoundsAway(bool negative, bool aboveHalf, bool exactlyHalf, bool quotientOdd, Rounding r) {
    switch (r) {
    case Rounding::HalfAwayFromZero:
        return aboveHalf || exactlyHalf;
    case Rounding::HalfEven:
        return aboveHalf || (exactlyHalf && quotientOdd);
    case Rounding::TowardZero:
        return false;
    case Rounding::Up:
        return !negative;
    case Rounding::Down:
        return negative;
    }
    return false;
}

// num / den rounded by the rule; den > 0.
Int128 DivRound(Int128 num, Int128 den, Rounding r) {
    Int128 q = num / den;
    const Int128 rem = num % den;
    if (rem == 0)
        return q;
    const bool negative = num < 0;
    const Int128 arem = rem < 0 ? -rem : rem;
    const Int128 other = den - arem; // compared with arem instead of doubling it
    if (RoundsAway(negative, arem > other, arem == other, q % 2 != 0, r))
        q += negative ? -1 : 1;
    return q;
}

// A nonzero quotient far below one unit.
Int128 TinyQuotient(bool negative, Rounding r) {
    if (r == Rounding::Up && !negative)
        return 1;
    if (r == Rounding::Down && negative)
        return -1;
    return 0;
}

// k as mantissa * 10^exp10 with an integer mantissa (at most 16 digits).
void SplitDouble(double k, std::int64_t& mantissa, int& exp10) {
    const detail::DecimalDigits d = detail::DigitsOfDouble(k);
    mantissa = 0;
    for (char c : d.digits)
        mantissa = mantissa * 10 + (c - '0');
    if (d.negative)
        mantissa = -mantissa;
    exp10 = d.exponent - static_cast<int>(d.digits.size());
}

} // namespace

Currency Currency::FromDouble(double v, Rounding r) {
    if (!std::isfinite(v))
        throw Error("Невалидна парична стойност");
    detail::DecimalDigits d = detail::DigitsOfDouble(v);
    detail::RoundDecimals(d, 4, r);
    std::int64_t raw = 0;
    if (!detail::ToScaled(d, 4, raw))
        ThrowOverflow();
    return FromRaw(raw);
}

Currency Currency::Parse(const std::string& text) {
    std::size_t b = text.find_first_not_of(' ');
    std::size_t e = text.find_last_not_of(' ');
    std::string_view body =
        b == std::string::npos ? std::string_view{} : std::string_view(text).substr(b, e - b + 1);
    detail::DecimalDigits d;
    std::int64_t raw = 0;
    if (detail::DigitsOfText(body, d)) {
        detail::RoundDecimals(d, 4);
        if (detail::ToScaled(d, 4, raw))
            return FromRaw(raw);
    }
    throw ConversionError("'" + text + "' не е валидна парична стойност");
}

Currency Currency::Round(int decimals, Rounding r) const {
    if (decimals >= 4)
        return *this;
    const int n = decimals < -34 ? 38 : 4 - decimals;
    const Int128 unit = Pow10(n);
    return FromRaw(Narrow(DivRound(raw_, unit, r) * unit));
}

std::string Currency::ToString(int decimals) const {
    if (decimals < 0)
        decimals = 0;
    if (decimals > 4)
        decimals = 4;
    const std::int64_t raw = Round(decimals).raw_;
    const std::uint64_t u = raw < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(raw)
                                    : static_cast<std::uint64_t>(raw);
    std::string s = raw < 0 ? "-" : "";
    s += std::to_string(u / Scale);
    if (decimals > 0) {
        std::string frac = std::to_string(u % Scale);
        frac.insert(0, 4 - frac.size(), '0');
        s += '.';
        s += frac.substr(0, static_cast<std::size_t>(decimals));
    }
    return s;
}

Currency Currency::operator+(Currency o) const {
    std::int64_t r = 0;
    if (__builtin_add_overflow(raw_, o.raw_, &r))
        ThrowOverflow();
    return FromRaw(r);
}

Currency Currency::operator-(Currency o) const {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(raw_, o.raw_, &r))
        ThrowOverflow();
    return FromRaw(r);
}

Currency Currency::operator-() const {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(std::int64_t{0}, raw_, &r))
        ThrowOverflow();
    return FromRaw(r);
}

Currency Currency::operator*(std::int64_t k) const {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(raw_, k, &r))
        ThrowOverflow();
    return FromRaw(r);
}

Currency Currency::Mul(double k, Rounding r) const {
    if (!std::isfinite(k))
        throw Error("Невалиден множител на парична стойност");
    std::int64_t m = 0;
    int exp10 = 0;
    SplitDouble(k, m, exp10);
    const Int128 product = static_cast<Int128>(raw_) * m; // below 2^63 * 10^16
    if (product == 0)
        return Currency{};
    if (exp10 >= 0) {
        Int128 out = 0;
        if (exp10 > 38 || __builtin_mul_overflow(product, Pow10(exp10), &out))
            ThrowOverflow();
        return FromRaw(Narrow(out));
    }
    if (-exp10 > 38)
        return FromRaw(Narrow(TinyQuotient(product < 0, r)));
    return FromRaw(Narrow(DivRound(product, Pow10(-exp10), r)));
}

Currency Currency::Div(std::int64_t d, Rounding r) const {
    if (d == 0)
        throw Error("Деление на нула");
    Int128 num = raw_;
    Int128 den = d;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return FromRaw(Narrow(DivRound(num, den, r)));
}

Currency Currency::Div(double d, Rounding r) const {
    if (d == 0)
        throw Error("Деление на нула");
    if (!std::isfinite(d))
        throw Error("Невалиден делител на парична стойност");
    std::int64_t m = 0;
    int exp10 = 0;
    SplitDouble(d, m, exp10);
    Int128 num = raw_;
    Int128 den = m;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (num == 0)
        return Currency{};
    // raw / (m * 10^exp10)
    if (exp10 <= 0) {
        Int128 scaled = 0;
        if (-exp10 > 38 || __builtin_mul_overflow(num, Pow10(-exp10), &scaled))
            ThrowOverflow();
        return FromRaw(Narrow(DivRound(scaled, den, r)));
    }
    Int128 bigDen = 0;
    if (exp10 > 38 || __builtin_mul_overflow(den, Pow10(exp10), &bigDen))
        return FromRaw(Narrow(TinyQuotient(num < 0, r)));
    return FromRaw(Narrow(DivRound(num, bigDen, r)));
}

} // namespace core
