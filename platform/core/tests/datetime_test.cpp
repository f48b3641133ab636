// Day serials since 30.12.1899: calendar round trips, times to the millisecond, negative values,
// month arithmetic and the ISO storage form.
#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"

namespace core {
namespace datetime_test {

TEST(DateTimeTest, KnownSerials) {
    struct Case {
        int y, m, d;
        double serial;
    } cases[] = {
        {1899, 12, 30, 0},  {2019, 6, 5, 43621},     {1900, 1, 1, 2},
        {1899, 12, 29, -1}, {1900, 3, 1, 61},        {2000, 2, 29, 36585},
        {1, 1, 1, -693593}, {9999, 12, 31, 2958465}, {1970, 1, 1, 25569},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d).value, c.serial) << c.d << "." << c.m << "." << c.y;
        const DateParts p = DecodeDate(DateTime(c.serial));
        EXPECT_EQ(p.year, c.y);
        EXPECT_EQ(p.month, c.m);
        EXPECT_EQ(p.day, c.d);
    }
}

TEST(DateTimeTest, EveryDecodedDayEncodesBack) {
    for (int serial = -693593; serial <= 2958465; serial += 13) {
        const DateParts p = DecodeDate(DateTime(serial));
        ASSERT_TRUE(IsValidDate(p.year, p.month, p.day)) << serial;
        ASSERT_EQ(EncodeDate(p.year, p.month, p.day).value, serial);
    }
}

TEST(DateTimeTest, EverySecondOfADaySurvivesTheDouble) {
    for (double day : {43621.0, 2958465.0, -693593.0}) {
        const DateParts date = DecodeDate(DateTime(day));
        for (int s = 0; s < 86400; ++s) {
            const DateTime v =
                EncodeDateTime(date.year, date.month, date.day, s / 3600, s / 60 % 60, s % 60);
            const TimeParts t = DecodeTime(v);
            ASSERT_EQ(t.hour * 3600 + t.minute * 60 + t.second, s) << day;
            ASSERT_EQ(t.msec, 0);
            ASSERT_EQ(DateOf(v).value, day);
        }
    }
    const TimeParts t = DecodeTime(EncodeDateTime(2019, 6, 5, 14, 3, 7, 999));
    EXPECT_EQ(t.second, 7);
    EXPECT_EQ(t.msec, 999);
}

TEST(DateTimeTest, NegativeValuesKeepThePositiveTimeOfDay) {
    const DateTime v = EncodeDateTime(1899, 12, 29, 6, 0, 0);
    EXPECT_EQ(v.value, -1.25);
    EXPECT_EQ(DateOf(v).value, -1);
    EXPECT_EQ(TimeOf(v).value, 0.25);
    const TimeParts t = DecodeTime(v);
    EXPECT_EQ(t.hour, 6);
    EXPECT_EQ(DecodeDate(DateTime(-0.5)).day, 30); // the day is the integer part
    EXPECT_EQ(DecodeTime(DateTime(-0.5)).hour, 12);
    // Crossing day zero keeps the time of day.
    EXPECT_EQ(IncDay(EncodeDateTime(1899, 12, 30, 6, 0, 0), -1), v);
    EXPECT_EQ(IncDay(v, 1).value, 0.25);
    EXPECT_EQ(SecondsBetween(v, DateTime(0.25)), 86400);
}

TEST(DateTimeTest, TimeRoundingToTheMillisecondCarriesIntoTheDay) {
    const DateTime v(43621.9999999999);
    const DateParts p = DecodeDate(v);
    EXPECT_EQ(p.day, 6);
    EXPECT_EQ(DecodeTime(v).hour, 0);
    EXPECT_EQ(DateOf(v).value, 43622);
}

TEST(DateTimeTest, InvalidDatesAndTimesThrow) {
    EXPECT_FALSE(TryEncodeDate(2019, 2, 29));
    EXPECT_TRUE(TryEncodeDate(2020, 2, 29));
    EXPECT_FALSE(TryEncodeDate(1900, 2, 29));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1));
    EXPECT_FALSE(TryEncodeDate(2019, 13, 1));
    EXPECT_THROW(EncodeDate(2019, 4, 31), ConversionError);
    EXPECT_THROW(EncodeTime(24, 0, 0), ConversionError);
    EXPECT_THROW(EncodeTime(0, 60, 0), ConversionError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), ConversionError);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
}

TEST(DateTimeTest, DaysOfTheWeek) {
    EXPECT_EQ(DayOfWeek(DateTime(43621)), 4); // Wednesday
    EXPECT_EQ(DayOfTheWeek(DateTime(43621)), 3);
    EXPECT_EQ(DayOfWeek(DateTime(0)), 7); // Saturday
    EXPECT_EQ(DayOfTheWeek(DateTime(0)), 6);
    EXPECT_EQ(DayOfWeek(DateTime(1)), 1); // Sunday
    EXPECT_EQ(DayOfTheWeek(DateTime(1)), 7);
    EXPECT_EQ(DayOfWeek(DateTime(-1.75)), 6);     // Friday 29.12.1899 18:00
    EXPECT_EQ(DayOfWeek(EncodeDate(1, 1, 1)), 2); // Monday
}

TEST(DateTimeTest, IncMonthClipsTheDayAndKeepsTheTime) {
    struct Case {
        DateParts from;
        int months;
        DateParts to;
    } cases[] = {
        {{2020, 1, 31}, 1, {2020, 2, 29}},     {{2019, 1, 31}, 1, {2019, 2, 28}},
        {{2020, 3, 31}, -1, {2020, 2, 29}},    {{2019, 11, 15}, 3, {2020, 2, 15}},
        {{2019, 12, 31}, -12, {2018, 12, 31}}, {{2019, 1, 31}, -13, {2017, 12, 31}},
        {{2019, 5, 31}, 0, {2019, 5, 31}},
    };
    for (const auto& c : cases) {
        const DateTime r = IncMonth(EncodeDate(c.from.year, c.from.month, c.from.day), c.months);
        EXPECT_EQ(r, EncodeDate(c.to.year, c.to.month, c.to.day))
            << c.from.day << "." << c.from.month << "." << c.from.year << " + " << c.months;
    }
    const DateTime t = IncMonth(EncodeDateTime(2020, 1, 31, 14, 3, 7), 1);
    EXPECT_EQ(ToIsoDateTime(t), "2020-02-29 14:03:07");
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), ConversionError);
}

TEST(DateTimeTest, MonthBounds) {
    const DateTime v = EncodeDateTime(2020, 2, 10, 8, 0, 0);
    EXPECT_EQ(StartOfMonth(v), EncodeDate(2020, 2, 1));
    EXPECT_EQ(EndOfMonth(v), EncodeDate(2020, 2, 29));
}

TEST(DateTimeTest, IsoStorageForm) {
    EXPECT_EQ(ToIsoDate(DateTime(43621)), "2019-06-05");
    EXPECT_EQ(ToIsoDate(EncodeDate(1, 1, 1)), "0001-01-01");
    const DateTime v = EncodeDateTime(2019, 3, 15, 14, 3, 7);
    EXPECT_EQ(ToIsoDateTime(v), "2019-03-15 14:03:07");
    const DateTime withMs = EncodeDateTime(2019, 3, 15, 14, 3, 7, 250);
    EXPECT_EQ(ToIsoDateTime(withMs), "2019-03-15 14:03:07.250");

    EXPECT_EQ(FromIso("2019-06-05"), DateTime(43621));
    EXPECT_EQ(FromIso("2019-03-15 14:03:07"), v);
    EXPECT_EQ(FromIso("2019-03-15T14:03:07"), v);
    EXPECT_EQ(FromIso("2019-03-15 14:03:07.250"), withMs);
    EXPECT_EQ(FromIso("2019-03-15 14:03"), EncodeDateTime(2019, 3, 15, 14, 3, 0));
    for (DateTime d : {v, withMs, EncodeDateTime(1899, 12, 29, 6, 0, 0), DateTime(2958465)})
        EXPECT_EQ(FromIso(ToIsoDateTime(d)), d) << ToIsoDateTime(d);
    for (const char* bad : {"", "2019-02-30", "2019-3-15", "2019-03-15 25:00:00", "2019-03-15x",
                            "2019-03-15 14:3", "15.03.2019", "2019-03-15 14:03:07."})
        EXPECT_FALSE(FromIso(bad)) << bad;
}

TEST(DateTimeTest, SecondsBetweenIgnoresOrderAndBinaryNoise) {
    const DateTime a = EncodeDateTime(2019, 6, 5, 23, 59, 0);
    const DateTime b = EncodeDateTime(2019, 6, 6, 0, 1, 5);
    EXPECT_EQ(SecondsBetween(a, b), 125);
    EXPECT_EQ(SecondsBetween(b, a), 125);
    EXPECT_EQ(
        SecondsBetween(EncodeDateTime(2019, 6, 5, 14, 0, 0), EncodeDateTime(2019, 6, 5, 14, 0, 1)),
        1);
    EXPECT_EQ(SecondsBetween(EncodeDateTime(2019, 6, 5, 14, 0, 0, 999),
                             EncodeDateTime(2019, 6, 5, 14, 0, 0)),
              0);
}

} // namespace datetime_test
} // namespace core
