// Number and text helpers: tolerance, rounding by mask, digit rounding of texts, padding.
#include "common/NumberHelpers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/Amount.h"
#include "platform/core/DecimalDigits.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"

namespace common {

namespace {

constexpr double kTolerance = 1e-6;

double DoubleOf(const core::detail::DecimalDigits& d) {
    if (d.IsZero())
        return 0;
    const std::string text = "0." + d.digits + "e" + std::to_string(d.exponent);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return d.negative ? -v : v;
}

// X's decimal value rounded to `decimals` places in the direction r.
double RoundDecimalValue(double X, int decimals, core::Rounding r) {
    if (!std::isfinite(X))
        return X;
    auto d = core::detail::DigitsOfDouble(X);
    core::detail::RoundDecimals(d, decimals, r);
    return DoubleOf(d);
}

} // namespace

bool FloatEquals(double A, double B) {
    const double diff = std::fabs(A - B);
    if (!(diff < kTolerance))
        return false;
    // A and B stand for decimal values within half a unit of their last binary place each; a
    // difference that close to the tolerance may be the tolerance itself.
    const double noise = 2 * DBL_EPSILON * std::fmax(std::fabs(A), std::fabs(B));
    return diff < kTolerance - noise;
}

bool IsZeroFloat(double X) {
    return FloatEquals(0, X);
}

bool IsNonZeroFloat(double X) {
    return !IsZeroFloat(X);
}

bool IsNotLessByMask(std::string_view Mask, double X, double Y) {
    if (Y > X)
        return true;
    return FloatEquals(core::ParseAmount(core::FormatFloat(Mask, X)),
                       core::ParseAmount(core::FormatFloat(Mask, Y)));
}

double RoundUpByMask(std::string_view Mask, double X) {
    // The decimals are the characters after the last "."; a mask with no "." after its first
    // character counts all but that first character ("#,##0" keeps four).
    const std::size_t dot = Mask.rfind('.');
    int decimals = 0;
    if (dot != std::string_view::npos)
        decimals = core::Length(Mask.substr(dot + 1));
    else if (!Mask.empty())
        decimals = core::Length(Mask) - 1;
    // A sum of stored amounts carries float noise far below a unit of the last decimal
    // (7928.630000000019): that is no fraction to round up.
    if (std::isfinite(X) && decimals >= 0 && decimals <= 15) {
        const double scale = std::pow(10.0, decimals);
        const double scaled = X * scale, nearest = std::nearbyint(scaled);
        if (std::fabs(scaled - nearest) <= std::fmax(1e-6, std::fabs(scaled) * 1e-12))
            return nearest / scale;
    }
    return RoundDecimalValue(X, decimals, core::Rounding::Up);
}

double Round2(double X) {
    return std::nearbyint(X * 100) / 100;
}

std::int64_t RoundUpToInt(double X) {
    return static_cast<std::int64_t>(RoundDecimalValue(X, 0, core::Rounding::Up));
}

std::int64_t NextWholeNumber(double X) {
    return static_cast<std::int64_t>(std::trunc(X)) + 1; // towards zero, then one more
}

void RoundDecimalText(std::string_view S, int Decimals, std::string& Res) {
    const char ds = core::ProcessFormatSettings().DecimalSeparator;
    if (Decimals < 0)
        Decimals = 0;
    std::string r(S);
    if (!r.empty() && r[0] == ds)
        r.insert(0, "0");
    if (r.size() >= 2 && r[0] == '-' && r[1] == ds)
        r.insert(1, "0");
    const std::size_t p = r.find(ds); // 0-based; npos when none
    const std::size_t len = r.size();
    const std::string zeros(static_cast<std::size_t>(Decimals) + 20, '0');
    if (p != std::string::npos && p + 1 != len) {
        r += zeros;
        const char dropped = r[p + Decimals + 1];
        r.resize(p + Decimals + 1);
        if (dropped >= '5') {
            // Carry from the last kept digit to the left, over the separator and the sign.
            std::ptrdiff_t i = Decimals > 0 ? static_cast<std::ptrdiff_t>(p + Decimals)
                                            : static_cast<std::ptrdiff_t>(p) - 1;
            bool carry = true;
            for (; i >= 0 && carry; --i) {
                char& c = r[static_cast<std::size_t>(i)];
                if (c < '0' || c > '9')
                    continue;
                if (c < '9') {
                    ++c;
                    carry = false;
                } else {
                    c = '0';
                }
            }
            if (carry)
                r.insert(!r.empty() && r[0] == '-' ? 1 : 0, "1");
        }
    } else if (p == std::string::npos && Decimals > 0) {
        r += ds;
        r += zeros;
        r.resize(len + Decimals + 1);
    } else if (p != std::string::npos) {
        r += zeros;
        r.resize(len + Decimals);
    }
    if (!r.empty() && r.back() == ds)
        r.pop_back();
    if (r.starts_with("-0") && core::StrToFloat(r) == 0)
        r.erase(0, 1);
    Res = std::move(r);
}

void GetDelimitedPart(std::string_view S, char32_t Sep, int N, std::string& Res) {
    Res.clear();
    if (S.empty() || N < 1)
        return;
    const std::string sep = core::CharToUtf8(Sep);
    std::size_t start = 0;
    for (int part = 1;; ++part) {
        const std::size_t end = S.find(sep, start);
        if (part == N) {
            Res.assign(S.substr(start, end == std::string_view::npos ? end : end - start));
            return;
        }
        // A separator as the last character ends the last part; none follows it.
        if (end == std::string_view::npos || end + sep.size() == S.size())
            return;
        start = end + sep.size();
    }
}

void PadStr(std::string_view S, std::string_view Fill, int Width, bool PadLeft, std::string& Res) {
    const int length = core::Length(S);
    if (length >= Width) {
        Res.assign(S);
        return;
    }
    std::string pad;
    for (int i = length; i < Width; ++i)
        pad += Fill;
    Res = PadLeft ? pad + std::string(S) : std::string(S) + pad;
}

bool IsValidFloatText(std::string_view S) {
    try {
        return !FloatEquals(core::ParseAmount(S), core::kNotANumber);
    } catch (...) {
        return false;
    }
}

void DegressiveSchedule(int Years, std::string& Res, double Factor, double Value) {
    Res.clear();
    if (Years < 2)
        return;
    double rest = Value, sum = 0;
    std::string lines;
    for (int year = 0; year < Years - 2; ++year) {
        const double a = static_cast<double>((100.0L / Years) * Factor * rest / 100);
        rest -= a;
        sum += a;
        lines += core::FormatFloat(CurrentSession().AmountMask, a) + "\r\n";
    }
    const std::string last = core::FormatFloat(CurrentSession().AmountMask, (Value - sum) / 2);
    lines += last + "\r\n" + last + "\r\n";
    data::JoinLinesWithAtAt(lines);
    Res = std::move(lines);
}

} // namespace common
