// Calendar arithmetic on day serials counted from 30.12.1899. A negative value keeps its day in
// the integer part and the time of day, always positive, in the fraction: -1.25 is 29.12.1899
// 06:00.
#include "platform/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/DateTimeError.h"
#include "platform/core/Error.h"

namespace core {

namespace {

constexpr std::int64_t kMsPerDay = 86400000;
constexpr std::int64_t kSerialOf1970 = 25569;

// Days since 01.01.1970 in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

DateParts CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    DateParts p;
    p.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    p.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    p.year = static_cast<int>(yoe + era * 400 + (p.month <= 2));
    return p;
}

// A value as its calendar day and its time of day in milliseconds, rounded to the millisecond
// (a time that rounds to 24:00 moves to the next day).
struct Moment {
    std::int64_t day = 0;
    std::int64_t ms = 0;
    bool valid = false;
};

Moment Split(DateTime d) {
    Moment m;
    if (!std::isfinite(d.value) || std::fabs(d.value) > 1e9)
        return m;
    const double whole = std::trunc(d.value);
    m.day = static_cast<std::int64_t>(whole);
    m.ms = std::llround(std::fabs(d.value - whole) * static_cast<double>(kMsPerDay));
    if (m.ms >= kMsPerDay) {
        m.ms -= kMsPerDay;
        ++m.day;
    }
    m.valid = true;
    return m;
}

DateTime Compose(std::int64_t day, std::int64_t ms) {
    const double t = static_cast<double>(ms) / static_cast<double>(kMsPerDay);
    const double d = static_cast<double>(day);
    return DateTime(day >= 0 ? d + t : d - t);
}

std::int64_t SerialOf(int year, int month, int day) {
    return DaysFromCivil(year, month, day) + kSerialOf1970;
}

[[noreturn]] void ThrowBadDate(int year, int month, int day) {
    throw DateTimeError("Невалидна дата: " + std::to_string(day) + "." + std::to_string(month) +
                        "." + std::to_string(year));
}

void Put2(std::string& s, int v) {
    s.push_back(static_cast<char>('0' + v / 10 % 10));
    s.push_back(static_cast<char>('0' + v % 10));
}

void Put4(std::string& s, int v) {
    Put2(s, v / 100);
    Put2(s, v % 100);
}

} // namespace

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

std::optional<DateTime> TryEncodeDate(int year, int month, int day) {
    if (!IsValidDate(year, month, day))
        return std::nullopt;
    return DateTime(static_cast<double>(SerialOf(year, month, day)));
}

DateTime EncodeDate(int year, int month, int day) {
    auto d = TryEncodeDate(year, month, day);
    if (!d)
        ThrowBadDate(year, month, day);
    return *d;
}

DateTime EncodeTime(int hour, int minute, int second, int msec) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        msec < 0 || msec > 999)
        throw DateTimeError("Невалиден час: " + std::to_string(hour) + ":" +
                            std::to_string(minute) + ":" + std::to_string(second));
    const std::int64_t ms = ((hour * 60LL + minute) * 60 + second) * 1000 + msec;
    return Compose(0, ms);
}

DateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
    const DateTime date = EncodeDate(year, month, day);
    const DateTime time = EncodeTime(hour, minute, second, msec);
    return Compose(static_cast<std::int64_t>(date.value),
                   std::llround(time.value * static_cast<double>(kMsPerDay)));
}

DateParts DecodeDate(DateTime d) {
    const Moment m = Split(d);
    if (!m.valid)
        return {};
    return CivilFromDays(m.day - kSerialOf1970);
}

TimeParts DecodeTime(DateTime d) {
    const Moment m = Split(d);
    TimeParts t;
    if (!m.valid)
        return t;
    t.msec = static_cast<int>(m.ms % 1000);
    t.second = static_cast<int>(m.ms / 1000 % 60);
    t.minute = static_cast<int>(m.ms / 60000 % 60);
    t.hour = static_cast<int>(m.ms / 3600000);
    return t;
}

DateTime DateOf(DateTime d) {
    const Moment m = Split(d);
    return m.valid ? Compose(m.day, 0) : d;
}

DateTime TimeOf(DateTime d) {
    const Moment m = Split(d);
    return m.valid ? Compose(0, m.ms) : d;
}

int DayOfWeek(DateTime d) {
    const Moment m = Split(d);
    // Day 0 (30.12.1899) was a Saturday.
    const std::int64_t r = ((m.day + 6) % 7 + 7) % 7;
    return static_cast<int>(r) + 1;
}

int DayOfTheWeek(DateTime d) {
    return (DayOfWeek(d) + 5) % 7 + 1;
}

DateTime IncMonth(DateTime d, int months) {
    const Moment m = Split(d);
    if (!m.valid)
        return d;
    const DateParts p = CivilFromDays(m.day - kSerialOf1970);
    const std::int64_t total = static_cast<std::int64_t>(p.year) * 12 + (p.month - 1) + months;
    const std::int64_t year = total >= 0 ? total / 12 : (total - 11) / 12;
    const int month = static_cast<int>(total - year * 12) + 1;
    if (year < 1 || year > 9999)
        ThrowBadDate(static_cast<int>(year), month, p.day);
    const int day = std::min(p.day, DaysInMonth(static_cast<int>(year), month));
    return Compose(SerialOf(static_cast<int>(year), month, day), m.ms);
}

DateTime IncDay(DateTime d, int days) {
    const Moment m = Split(d);
    return m.valid ? Compose(m.day + days, m.ms) : d;
}

DateTime StartOfMonth(DateTime d) {
    const DateParts p = DecodeDate(d);
    return EncodeDate(p.year, p.month, 1);
}

DateTime EndOfMonth(DateTime d) {
    const DateParts p = DecodeDate(d);
    return EncodeDate(p.year, p.month, DaysInMonth(p.year, p.month));
}

std::string ToIsoDate(DateTime d) {
    const DateParts p = DecodeDate(d);
    std::string s;
    s.reserve(10);
    Put4(s, p.year);
    s.push_back('-');
    Put2(s, p.month);
    s.push_back('-');
    Put2(s, p.day);
    return s;
}

std::string ToIsoDateTime(DateTime d) {
    std::string s = ToIsoDate(d);
    const TimeParts t = DecodeTime(d);
    s.push_back(' ');
    Put2(s, t.hour);
    s.push_back(':');
    Put2(s, t.minute);
    s.push_back(':');
    Put2(s, t.second);
    if (t.msec != 0) { // kept so that the stored value reads back unchanged
        s.push_back('.');
        s.push_back(static_cast<char>('0' + t.msec / 100));
        Put2(s, t.msec % 100);
    }
    return s;
}

std::optional<DateTime> FromIso(std::string_view text) {
    std::size_t pos = 0;
    auto number = [&](std::size_t width, int& out) {
        if (pos + width > text.size())
            return false;
        int v = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const char c = text[pos + i];
            if (c < '0' || c > '9')
                return false;
            v = v * 10 + (c - '0');
        }
        pos += width;
        out = v;
        return true;
    };
    auto literal = [&](char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    };
    int year = 0, month = 0, day = 0;
    if (!number(4, year) || !literal('-') || !number(2, month) || !literal('-') || !number(2, day))
        return std::nullopt;
    auto date = TryEncodeDate(year, month, day);
    if (!date)
        return std::nullopt;
    if (pos == text.size())
        return date;
    if (!literal(' ') && !literal('T'))
        return std::nullopt;
    int hour = 0, minute = 0, second = 0, msec = 0;
    if (!number(2, hour) || !literal(':') || !number(2, minute))
        return std::nullopt;
    if (literal(':')) {
        if (!number(2, second))
            return std::nullopt;
        if (literal('.')) {
            int scale = 100, digits = 0;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                msec += (text[pos] - '0') * scale; // digits past the millisecond are dropped
                scale /= 10;
                ++pos;
                ++digits;
            }
            if (digits == 0)
                return std::nullopt;
        }
    }
    if (pos != text.size() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return EncodeDateTime(year, month, day, hour, minute, second, msec);
}

long long SecondsBetween(DateTime a, DateTime b) {
    const Moment ma = Split(a);
    const Moment mb = Split(b);
    const std::int64_t la = ma.day * kMsPerDay + ma.ms;
    const std::int64_t lb = mb.day * kMsPerDay + mb.ms;
    const std::int64_t diff = la > lb ? la - lb : lb - la;
    return diff / 1000;
}

} // namespace core
