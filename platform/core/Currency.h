// Fixed-point money: a signed 64-bit count of ten-thousandths, exact in +, - and * by integers.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Rounding.h"

namespace core {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromRaw(std::int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    static constexpr Currency FromInt(std::int64_t units) { return FromRaw(units * Scale); }
    // Nearest ten-thousandth of a double (half away from zero). Throws core::Error on overflow/NaN.
    static Currency FromDouble(double v, Rounding r = Rounding::HalfAwayFromZero);
    // Parses "123.4567", "-0.5" (point decimal, at most 4 decimals after rounding). Throws
    // ConversionError.
    static Currency Parse(const std::string& text);

    constexpr std::int64_t Raw() const { return raw_; }
    double ToDouble() const { return static_cast<double>(raw_) / Scale; }
    // Rounded to `decimals` (0..4) with the given rule.
    Currency Round(int decimals, Rounding r = Rounding::HalfAwayFromZero) const;
    // Plain text "-1234.5000" style with exactly `decimals` digits (0..4), point separator.
    std::string ToString(int decimals = 4) const;

    // Arithmetic throws core::Error on 64-bit overflow.
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency operator*(std::int64_t k) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    // Multiplication by a double and division, rounded to ten-thousandths with the given rule.
    Currency Mul(double k, Rounding r = Rounding::HalfAwayFromZero) const;
    Currency Div(std::int64_t d, Rounding r = Rounding::HalfAwayFromZero) const;
    // Division by zero throws core::Error.
    Currency Div(double d, Rounding r = Rounding::HalfAwayFromZero) const;

    friend constexpr auto operator<=>(Currency a, Currency b) = default;

private:
    std::int64_t raw_ = 0;
};

} // namespace core
