// Decimal rounding of budget amounts through the decimal digits of platform/core, so that a
// value like 1.1 is not rounded up by its binary noise.
#include "bank/posting/BudgetAmounts.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/DecimalDigits.h"

namespace bank {

namespace {

double Rounded(double X, int Decimals, core::Rounding r) {
    if (!std::isfinite(X))
        return X;
    auto d = core::detail::DigitsOfDouble(X);
    core::detail::RoundDecimals(d, Decimals < 0 ? 0 : Decimals, r);
    if (d.IsZero())
        return 0;
    const std::string text = "0." + d.digits + "e" + std::to_string(d.exponent);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return d.negative ? -v : v;
}

} // namespace

double BudgetRoundUp(double X, int Decimals) {
    return Rounded(X, Decimals, core::Rounding::Up);
}

double BudgetRoundNearest(double X, int Decimals) {
    return Rounded(X, Decimals, core::Rounding::HalfAwayFromZero);
}

} // namespace bank
