// Decimal digit strings of doubles and fixed-point values, rounded on the decimal digits rather
// than on the binary value, so 1.005 rounds to 1.01. Shared by the number formatters and Currency.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Rounding.h"

namespace core::detail {

// value = (negative ? -1 : 1) * 0.digits * 10^exponent
struct DecimalDigits {
    bool negative = false;
    std::string digits; // significant digits without leading or trailing zeros; empty for zero
    int exponent = 0;
    bool IsZero() const { return digits.empty(); }
};

// 15 significant digits, the precision a double holds reliably; whole numbers below 2^53 exactly.
// v must be finite.
DecimalDigits DigitsOfDouble(double v);
// raw / 10^scale, exactly.
DecimalDigits DigitsOfScaled(std::int64_t raw, int scale);
// Reads [+|-]digits[.digits] (point decimal, nothing else); false when it is not that.
bool DigitsOfText(std::string_view text, DecimalDigits& out);

// Rounds to `decimals` digits after the point; a result of zero is never negative.
void RoundDecimals(DecimalDigits& d, int decimals, Rounding r = Rounding::HalfAwayFromZero);
// Rounds to `count` significant digits.
void RoundSignificant(DecimalDigits& d, int count, Rounding r = Rounding::HalfAwayFromZero);

// The value times 10^scale as a 64-bit integer; false when it does not fit or is not whole.
bool ToScaled(const DecimalDigits& d, int scale, std::int64_t& out);

} // namespace core::detail
