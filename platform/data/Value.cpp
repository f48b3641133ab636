// Conversions and comparisons of field values: the text forms, numbers of mixed kinds and the
// ordering that indexes use.
#include "platform/data/Value.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace data {

namespace {

using K = Value::Kind;

[[noreturn]] void CannotConvert(const Value& v, const char* to) {
    std::string what = v.kind() == K::Text ? "'" + std::get<std::string>(v.variant()) + "'"
                                           : std::string("стойността");
    throw core::ConversionError(what + " не може да се преобразува в " + to);
}

bool IsNumeric(K k) {
    return k == K::Int || k == K::Float || k == K::Currency || k == K::DateTime;
}

// Rounds as the platform's Round does (half to even); throws when outside int64.
std::int64_t RoundToInt64(double d, const Value& v) {
    if (!std::isfinite(d))
        CannotConvert(v, "цяло число");
    const double r = std::nearbyint(d);
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0)
        CannotConvert(v, "цяло число");
    return static_cast<std::int64_t>(r);
}

std::string CurrencyText(core::Currency c) {
    std::string s = c.ToString(4);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    if (s == "-0")
        s = "0";
    return s;
}

int Rank(K k) {
    switch (k) {
    case K::Null:
        return 0;
    case K::Bool:
        return 1;
    case K::Int:
    case K::Float:
    case K::Currency:
    case K::DateTime:
        return 2;
    case K::Text:
        return 3;
    case K::Bytes:
        return 4;
    }
    return 5;
}

template <typename T> int Cmp(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int CompareNumbers(const Value& a, const Value& b) {
    const K ka = a.kind(), kb = b.kind();
    if (ka == K::Int && kb == K::Int)
        return Cmp(std::get<std::int64_t>(a.variant()), std::get<std::int64_t>(b.variant()));
    if (ka == K::Currency && kb == K::Currency)
        return Cmp(std::get<core::Currency>(a.variant()).Raw(),
                   std::get<core::Currency>(b.variant()).Raw());
    // Exact when one is an integer and the other money: both as ten-thousandths in 128 bits.
    if ((ka == K::Int && kb == K::Currency) || (ka == K::Currency && kb == K::Int)) {
        auto raw = [](const Value& v) -> __int128 {
            if (v.kind() == K::Int)
                return static_cast<__int128>(std::get<std::int64_t>(v.variant())) *
                       core::Currency::Scale;
            return std::get<core::Currency>(v.variant()).Raw();
        };
        return Cmp(raw(a), raw(b));
    }
    const double x = a.AsFloat(), y = b.AsFloat();
    if (std::isnan(x) || std::isnan(y))
        return Cmp(std::isnan(x) ? 0 : 1, std::isnan(y) ? 0 : 1); // NaN before numbers
    return Cmp(x, y);
}

int CompareBytes(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    const int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
    if (c)
        return c < 0 ? -1 : 1;
    return Cmp(a.size(), b.size());
}

} // namespace

bool Value::AsBoolean() const {
    switch (kind()) {
    case K::Null:
        return false;
    case K::Bool:
        return std::get<bool>(v_);
    case K::Int:
        return std::get<std::int64_t>(v_) != 0;
    case K::Float:
        return std::get<double>(v_) != 0;
    case K::Currency:
        return std::get<core::Currency>(v_).Raw() != 0;
    case K::DateTime:
        return std::get<core::DateTime>(v_).value != 0;
    case K::Text: {
        const std::string t = core::Trim(std::get<std::string>(v_));
        if (core::SameText(t, "True") || core::SameText(t, "T") || core::SameText(t, "Y") ||
            core::SameText(t, "Yes"))
            return true;
        if (core::SameText(t, "False") || core::SameText(t, "F") || core::SameText(t, "N") ||
            core::SameText(t, "No"))
            return false;
        if (auto d = core::TryStrToFloat(t))
            return *d != 0;
        CannotConvert(*this, "логическа стойност");
    }
    case K::Bytes:
        break;
    }
    CannotConvert(*this, "логическа стойност");
}

std::int32_t Value::AsInteger() const {
    const std::int64_t v = AsLargeInt();
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        CannotConvert(*this, "32-битово цяло число");
    return static_cast<std::int32_t>(v);
}

std::int64_t Value::AsLargeInt() const {
    switch (kind()) {
    case K::Null:
        return 0;
    case K::Bool:
        return std::get<bool>(v_) ? 1 : 0;
    case K::Int:
        return std::get<std::int64_t>(v_);
    case K::Float:
        return RoundToInt64(std::get<double>(v_), *this);
    case K::Currency: {
        const std::int64_t raw = std::get<core::Currency>(v_).Raw();
        return core::Currency::FromRaw(raw).Round(0, core::Rounding::HalfEven).Raw() /
               core::Currency::Scale;
    }
    case K::DateTime:
        return RoundToInt64(std::trunc(std::get<core::DateTime>(v_).value), *this);
    case K::Text: {
        const std::string t = core::Trim(std::get<std::string>(v_));
        if (auto i = core::TryStrToInt64(t))
            return *i;
        CannotConvert(*this, "цяло число");
    }
    case K::Bytes:
        break;
    }
    CannotConvert(*this, "цяло число");
}

double Value::AsFloat() const {
    switch (kind()) {
    case K::Null:
        return 0;
    case K::Bool:
        return std::get<bool>(v_) ? 1 : 0;
    case K::Int:
        return static_cast<double>(std::get<std::int64_t>(v_));
    case K::Float:
        return std::get<double>(v_);
    case K::Currency:
        return std::get<core::Currency>(v_).ToDouble();
    case K::DateTime:
        return std::get<core::DateTime>(v_).value;
    case K::Text:
        if (auto d = core::TryStrToFloat(std::get<std::string>(v_)))
            return *d;
        CannotConvert(*this, "число");
    case K::Bytes:
        break;
    }
    CannotConvert(*this, "число");
}

core::Currency Value::AsCurrency() const {
    switch (kind()) {
    case K::Null:
        return {};
    case K::Currency:
        return std::get<core::Currency>(v_);
    case K::Int: {
        const std::int64_t i = std::get<std::int64_t>(v_);
        if (i > std::numeric_limits<std::int64_t>::max() / core::Currency::Scale ||
            i < std::numeric_limits<std::int64_t>::min() / core::Currency::Scale)
            CannotConvert(*this, "сума");
        return core::Currency::FromInt(i);
    }
    case K::Text: {
        const std::string t = core::Trim(std::get<std::string>(v_));
        try {
            return core::Currency::Parse(t);
        } catch (const core::Error&) {
        }
        auto d = core::TryStrToFloat(t);
        if (!d)
            CannotConvert(*this, "сума");
        try {
            return core::Currency::FromDouble(*d);
        } catch (const core::Error&) {
            CannotConvert(*this, "сума");
        }
    }
    case K::Bytes:
        CannotConvert(*this, "сума");
    default:
        break;
    }
    try {
        return core::Currency::FromDouble(AsFloat());
    } catch (const core::Error&) {
        CannotConvert(*this, "сума");
    }
}

core::DateTime Value::AsDateTime() const {
    switch (kind()) {
    case K::Null:
        return {};
    case K::DateTime:
        return std::get<core::DateTime>(v_);
    case K::Int:
    case K::Float:
    case K::Currency:
        return core::DateTime(AsFloat());
    case K::Text: {
        const std::string t = core::Trim(std::get<std::string>(v_));
        if (auto d = core::TryStrToDateTime(t))
            return *d;
        if (auto d = core::FromIso(t))
            return *d;
        CannotConvert(*this, "дата");
    }
    default:
        break;
    }
    CannotConvert(*this, "дата");
}

std::string Value::AsString() const {
    switch (kind()) {
    case K::Null:
        return {};
    case K::Bool:
        return std::get<bool>(v_) ? "True" : "False";
    case K::Int:
        return core::IntToStr(std::get<std::int64_t>(v_));
    case K::Float:
        return core::FloatToStr(std::get<double>(v_));
    case K::Currency:
        return CurrencyText(std::get<core::Currency>(v_));
    case K::DateTime:
        return core::DateTimeToStr(std::get<core::DateTime>(v_));
    case K::Text:
        return std::get<std::string>(v_);
    case K::Bytes: {
        const auto& b = std::get<Bytes>(v_);
        return std::string(b.begin(), b.end());
    }
    }
    return {};
}

Bytes Value::AsBytes() const {
    switch (kind()) {
    case K::Null:
        return {};
    case K::Bytes:
        return std::get<Bytes>(v_);
    case K::Text: {
        const auto& s = std::get<std::string>(v_);
        return Bytes(s.begin(), s.end());
    }
    default:
        break;
    }
    CannotConvert(*this, "двоични данни");
}

bool operator==(const Value& a, const Value& b) {
    const K ka = a.kind(), kb = b.kind();
    if (ka == kb)
        return a.v_ == b.v_;
    if (IsNumeric(ka) && IsNumeric(kb))
        return CompareNumbers(a, b) == 0;
    return false;
}

int Value::Compare(const Value& a, const Value& b, bool caseInsensitive) {
    const K ka = a.kind(), kb = b.kind();
    const int ra = Rank(ka), rb = Rank(kb);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    switch (ka) {
    case K::Null:
        return 0;
    case K::Bool:
        return Cmp(std::get<bool>(a.v_), std::get<bool>(b.v_));
    case K::Text: {
        const auto& x = std::get<std::string>(a.v_);
        const auto& y = std::get<std::string>(b.v_);
        if (caseInsensitive) {
            const int c = core::CompareText(x, y);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        return CompareBytes(x, y);
    }
    case K::Bytes: {
        const auto& x = std::get<Bytes>(a.v_);
        const auto& y = std::get<Bytes>(b.v_);
        return CompareBytes(std::string_view(reinterpret_cast<const char*>(x.data()), x.size()),
                            std::string_view(reinterpret_cast<const char*>(y.data()), y.size()));
    }
    default:
        return CompareNumbers(a, b);
    }
}

} // namespace data
