// Tolerance, rounding by mask, digit rounding of texts, parts, padding and the degressive
// schedule.
#include <gtest/gtest.h>

#include <string>

#include "common/NumberHelpers.h"
#include "platform/core/Error.h"
#include "testing/ScopedSession.h"

namespace common {
namespace number_helpers_test {

TEST(NumberHelpersTest, FloatEqualsJudgesTheDecimalDifference) {
    EXPECT_TRUE(FloatEquals(1, 1.0000009));
    EXPECT_FALSE(FloatEquals(1, 1.000001));
    EXPECT_FALSE(FloatEquals(1.000001, 1));
    EXPECT_TRUE(FloatEquals(0.1 + 0.2, 0.3));
    EXPECT_FALSE(FloatEquals(1000000000.000001, 1000000000));
    EXPECT_TRUE(FloatEquals(1000000000.0000005, 1000000000));
    EXPECT_TRUE(IsZeroFloat(-0.0000009));
    EXPECT_FALSE(IsZeroFloat(0.000001));
    EXPECT_TRUE(IsNonZeroFloat(0.000001));
}

TEST(NumberHelpersTest, RoundUpByMaskRoundsTheDecimalValueTowardsPlusInfinity) {
    struct Case {
        const char* mask;
        double x;
        double expected;
    };
    for (const Case& c :
         {Case{"#,##0.00", 1.231, 1.24}, Case{"#,##0.00", -1.239, -1.23},
          Case{"#,##0.00", 2.001, 2.01}, Case{"#,##0.00", 2.0, 2.0}, Case{"#,##0.00", -2.009, -2.0},
          Case{"#,##0.00", 1.1, 1.1}, Case{"#,##0.00", 0.07, 0.07},
          Case{"#,##0.00", 1000 * (1.85 - 1.8), 50}, Case{"#,##0.00000", 1.95583, 1.95583},
          Case{"#,##0.00000", 1.955831, 1.95584}, Case{"#,##0", 2.1, 2.1},
          Case{"#,##0", 2.00001, 2.0001}, Case{"#,##0", -2.00009, -2.0}, Case{"0", 2.1, 3},
          Case{"#,##0", 7, 7}, Case{"#,##0.000", 0, 0},
          // float noise of a sum is no fraction
          Case{"#,##0.00", 7928.630000000019, 7928.63},
          Case{"#,##0.00", -7928.629999999981, -7928.63}, Case{"#,##0.00", 7928.6300001, 7928.64}})
        EXPECT_DOUBLE_EQ(RoundUpByMask(c.mask, c.x), c.expected) << c.mask << " " << c.x;
}

TEST(NumberHelpersTest, WholeNumbersAndRound2) {
    EXPECT_EQ(Round2(0.125), 0.12);
    EXPECT_EQ(Round2(0.135), 0.14);
    EXPECT_EQ(Round2(-1.005), -1.0); // the binary value lies below -1.005: to nearest
    struct Case {
        double x;
        std::int64_t up, next;
    };
    for (const Case& c :
         {Case{2.1, 3, 3}, Case{2.0, 2, 3}, Case{2.7, 3, 3}, Case{-1.5, -1, 0}, Case{-2.0, -2, -1},
          Case{-0.5, 0, 1}, Case{0, 0, 1}, Case{1.1 * 3 / 1.1, 3, 4}}) {
        EXPECT_EQ(RoundUpToInt(c.x), c.up) << c.x;
        EXPECT_EQ(NextWholeNumber(c.x), c.next) << c.x;
    }
}

TEST(NumberHelpersTest, IsNotLessByMask) {
    EXPECT_TRUE(IsNotLessByMask("#,##0.00", 10.004, 10.001));
    EXPECT_FALSE(IsNotLessByMask("#,##0.00", 10.01, 10.004));
    EXPECT_TRUE(IsNotLessByMask("#,##0.00", 10.01, 10.02));
    EXPECT_TRUE(IsNotLessByMask("#,##0.00", 1234.561, 1234.559)); // "1 234.56" both
}

TEST(NumberHelpersTest, RoundDecimalTextByDigits) {
    struct Case {
        const char* text;
        int decimals;
        const char* expected;
    };
    for (const Case& c :
         {Case{"1.005", 2, "1.01"}, Case{"-1.005", 2, "-1.01"}, Case{"9.999", 2, "10.00"},
          Case{".5", 2, "0.50"}, Case{"-.5", 2, "-0.50"}, Case{"7", 2, "7.00"},
          Case{"-0.001", 2, "0.00"}, Case{"2.5", 0, "3"}, Case{"2.4", 0, "2"}, Case{"12.", 0, "12"},
          Case{"12.", 2, "12.00"}, Case{"99.995", 2, "100.00"}, Case{"-99.995", 2, "-100.00"},
          Case{"-0.4", 0, "0"}, Case{"123", 0, "123"},
          Case{"1.5", 25, "1.5000000000000000000000000"}})
        EXPECT_EQ(
            [&] {
                std::string res;
                RoundDecimalText(c.text, c.decimals, res);
                return res;
            }(),
            c.expected)
            << c.text << " " << c.decimals;
    std::string res;
    EXPECT_THROW(RoundDecimalText("-0x", 0, res), core::ConversionError);
}

TEST(NumberHelpersTest, GetDelimitedPart) {
    struct Case {
        const char* text;
        char32_t sep;
        int n;
        const char* expected;
    };
    for (const Case& c :
         {Case{"12.34", U'.', 1, "12"}, Case{"12.34", U'.', 2, "34"}, Case{"a;b;", U';', 2, "b"},
          Case{"a;b;", U';', 3, ""}, Case{"abc", U';', 1, "abc"}, Case{"abc", U';', 2, ""},
          Case{"a;;c", U';', 2, ""}, Case{"a;;c", U';', 3, "c"}, Case{"", U';', 1, ""},
          Case{"a;b", U';', 0, ""}, Case{"едно№две", U'№', 2, "две"}}) {
        std::string res = "old";
        GetDelimitedPart(c.text, c.sep, c.n, res);
        EXPECT_EQ(res, c.expected) << c.text << " " << c.n;
    }
}

TEST(NumberHelpersTest, PadStrCountsCharacters) {
    std::string res;
    PadStr("7", "0", 3, true, res);
    EXPECT_EQ(res, "007");
    PadStr("1234", "0", 3, true, res);
    EXPECT_EQ(res, "1234");
    PadStr("ab", "*", 4, false, res);
    EXPECT_EQ(res, "ab**");
    PadStr("яя", " ", 4, true, res); // two letters, four bytes
    EXPECT_EQ(res, "  яя");
    PadStr("a", "xy", 3, true, res); // whole copies of the fill
    EXPECT_EQ(res, "xyxya");
}

TEST(NumberHelpersTest, IsValidFloatText) {
    EXPECT_TRUE(IsValidFloatText("12.5"));
    EXPECT_TRUE(IsValidFloatText("1 234,56"));
    EXPECT_TRUE(IsValidFloatText(""));
    EXPECT_FALSE(IsValidFloatText("-"));
    EXPECT_FALSE(IsValidFloatText("1.2.3"));
    EXPECT_FALSE(IsValidFloatText("999999999"));
}

TEST(NumberHelpersTest, DegressiveSchedule) {
    testkit::ScopedSession session;
    session.AmountMask = "#,##0.00";
    std::string res = "old";
    DegressiveSchedule(5, res, 2, 1000);
    EXPECT_EQ(res, "400.00@@240.00@@144.00@@108.00@@108.00");
    DegressiveSchedule(2, res, 2, 1000);
    EXPECT_EQ(res, "500.00@@500.00");
    DegressiveSchedule(1, res, 2, 1000);
    EXPECT_EQ(res, "");
    // The amounts are summed unrounded: the remainder carries their fractions.
    DegressiveSchedule(4, res, 1, 1000);
    EXPECT_EQ(res, "250.00@@187.50@@281.25@@281.25");
}

} // namespace number_helpers_test
} // namespace common
