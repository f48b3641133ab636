// Dates and times as the platform counts them: days since 30.12.1899 as a double, the fraction
// being the time of day. Stored tables and streams rely on this convention.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace core {

struct DateTime {
    double value = 0; // days since 30.12.1899

    constexpr DateTime() = default;
    constexpr explicit DateTime(double v) : value(v) {}
    friend constexpr auto operator<=>(DateTime a, DateTime b) = default;
};

struct DateParts {
    int year = 0, month = 0, day = 0;
};
struct TimeParts {
    int hour = 0, minute = 0, second = 0, msec = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Throws ConversionError for an invalid date or time.
DateTime EncodeDate(int year, int month, int day);
DateTime EncodeTime(int hour, int minute, int second, int msec = 0);
DateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                        int msec = 0);
std::optional<DateTime> TryEncodeDate(int year, int month, int day);

DateParts DecodeDate(DateTime d);
TimeParts DecodeTime(DateTime d); // rounded to the millisecond

DateTime DateOf(DateTime d);
DateTime TimeOf(DateTime d);

// Platform numbering: 1 = Sunday ... 7 = Saturday.
int DayOfWeek(DateTime d);
// ISO numbering: 1 = Monday ... 7 = Sunday.
int DayOfTheWeek(DateTime d);

// Adds months keeping the day, clipped to the target month's last day (31.01 + 1 -> 28/29.02).
DateTime IncMonth(DateTime d, int months = 1);
DateTime IncDay(DateTime d, int days = 1);
DateTime StartOfMonth(DateTime d);
DateTime EndOfMonth(DateTime d); // the last day, time 00:00

// Storage form: "2019-03-15" and "2019-03-15 14:03:07"; milliseconds, when there are any, follow
// as ".250" so that the value reads back unchanged.
std::string ToIsoDate(DateTime d);
std::string ToIsoDateTime(DateTime d);
// Reads either storage form, also "2019-03-15T14:03:07" and "2019-03-15 14:03"; nullopt when the
// text is not one of them.
std::optional<DateTime> FromIso(std::string_view text);

// Whole seconds between two moments, never negative (the order does not matter).
long long SecondsBetween(DateTime a, DateTime b);

} // namespace core
