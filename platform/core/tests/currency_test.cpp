// Money arithmetic: rounding rules, overflow, parsing and text form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Currency.h"
#include "platform/core/Error.h"

namespace core {
namespace currency_test {

using R = Rounding;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(CurrencyTest, FromDoubleRoundsTheDecimalValue) {
    struct Case {
        double v;
        R rule;
        std::int64_t raw;
    } cases[] = {
        {1.005, R::HalfAwayFromZero, 10050},
        {1.00005, R::HalfAwayFromZero, 10001},
        {-1.00005, R::HalfAwayFromZero, -10001},
        {1.00005, R::HalfEven, 10000},
        {1.00015, R::HalfEven, 10002},
        {1.00009, R::TowardZero, 10000},
        {-1.00009, R::TowardZero, -10000},
        {1.00001, R::Up, 10001},
        {-1.00001, R::Up, -10000},
        {-1.00001, R::Down, -10001},
        {0.1 + 0.2, R::HalfAwayFromZero, 3000},
        {0.1 + 0.2, R::Up, 3000}, // binary noise is not a fraction to round up
        {123456789.1234, R::HalfAwayFromZero, 1234567891234},
        {-0.00004, R::HalfAwayFromZero, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::FromDouble(c.v, c.rule).Raw(), c.raw)
            << c.v << " rule " << static_cast<int>(c.rule);
}

TEST(CurrencyTest, RoundToDecimals) {
    struct Case {
        std::int64_t raw;
        int decimals;
        R rule;
        std::int64_t expected;
    } cases[] = {
        {12345, 2, R::HalfAwayFromZero, 12300},
        {12350, 2, R::HalfAwayFromZero, 12400},
        {-12350, 2, R::HalfAwayFromZero, -12400},
        {12350, 2, R::HalfEven, 12400},
        {12250, 2, R::HalfEven, 12200},
        {12251, 2, R::HalfEven, 12300},
        {-12350, 2, R::TowardZero, -12300},
        {-12301, 2, R::Up, -12300},
        {-12301, 2, R::Down, -12400},
        {12301, 2, R::Up, 12400},
        {12301, 2, R::Down, 12300},
        {25000, 0, R::HalfEven, 20000},
        {35000, 0, R::HalfEven, 40000},
        {-25000, 0, R::HalfAwayFromZero, -30000},
        {12345, 4, R::Up, 12345},
        {1234567, -1, R::HalfAwayFromZero, 1200000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::FromRaw(c.raw).Round(c.decimals, c.rule).Raw(), c.expected)
            << c.raw << " to " << c.decimals << " rule " << static_cast<int>(c.rule);
}

TEST(CurrencyTest, ExactIntegerArithmetic) {
    const Currency a = Currency::FromRaw(12345);
    EXPECT_EQ((a + Currency::FromRaw(5)).Raw(), 12350);
    EXPECT_EQ((a - Currency::FromRaw(12346)).Raw(), -1);
    EXPECT_EQ((-a).Raw(), -12345);
    EXPECT_EQ((a * -3).Raw(), -37035);
    Currency sum;
    for (int i = 0; i < 10; ++i)
        sum += Currency::FromDouble(0.1);
    EXPECT_EQ(sum, Currency::FromInt(1));
}

TEST(CurrencyTest, MulAndDivRoundByTheRule) {
    EXPECT_EQ(Currency::FromInt(10).Mul(1.1).Raw(), 110000);
    EXPECT_EQ(Currency::FromInt(-10).Mul(-0.2).Raw(), 20000);
    EXPECT_EQ(Currency::FromRaw(1).Mul(0.5, R::HalfEven).Raw(), 0);
    EXPECT_EQ(Currency::FromRaw(3).Mul(0.5, R::HalfEven).Raw(), 2);
    EXPECT_EQ(Currency::FromRaw(3).Mul(0.5).Raw(), 2);
    EXPECT_EQ(Currency::FromRaw(1).Mul(1e-50, R::Up).Raw(), 1);
    EXPECT_EQ(Currency::FromRaw(1).Mul(1e-50).Raw(), 0);
    EXPECT_EQ(Currency::FromRaw(7).Mul(1e3).Raw(), 7000);

    EXPECT_EQ(Currency::FromInt(1).Div(std::int64_t{3}).Raw(), 3333);
    EXPECT_EQ(Currency::FromInt(2).Div(std::int64_t{3}).Raw(), 6667);
    EXPECT_EQ(Currency::FromInt(1).Div(std::int64_t{3}, R::Up).Raw(), 3334);
    EXPECT_EQ(Currency::FromInt(-1).Div(std::int64_t{3}, R::Down).Raw(), -3334);
    EXPECT_EQ(Currency::FromInt(-2).Div(std::int64_t{-3}).Raw(), 6667);
    EXPECT_EQ(Currency::FromRaw(5).Div(std::int64_t{2}, R::HalfEven).Raw(), 2);
    EXPECT_EQ(Currency::FromInt(1).Div(3.0).Raw(), 3333);
    EXPECT_EQ(Currency::FromInt(-1).Div(-3.0).Raw(), 3333);
    EXPECT_EQ(Currency::FromInt(1).Div(0.25).Raw(), 40000);
    EXPECT_EQ(Currency::FromInt(1).Div(1.95583).Raw(), 5113); // 0.51129...
    EXPECT_EQ(Currency::FromInt(1).Div(1e30).Raw(), 0);
    EXPECT_EQ(Currency::FromInt(-1).Div(1e30, R::Down).Raw(), -1);
}

TEST(CurrencyTest, OverflowAndBadOperandsThrow) {
    const Currency max = Currency::FromRaw(kMax);
    const Currency min = Currency::FromRaw(kMin);
    EXPECT_THROW(max + Currency::FromRaw(1), Error);
    EXPECT_THROW(min - Currency::FromRaw(1), Error);
    EXPECT_THROW(-min, Error);
    EXPECT_THROW(max * 2, Error);
    EXPECT_THROW(min * -1, Error);
    EXPECT_THROW(max.Mul(1.5), Error);
    EXPECT_THROW(Currency::FromInt(1).Mul(1e300), Error);
    EXPECT_THROW(Currency::FromInt(1).Mul(std::nan("")), Error);
    EXPECT_THROW(min.Div(std::int64_t{-1}), Error);
    EXPECT_THROW(Currency::FromInt(1).Div(std::int64_t{0}), Error);
    EXPECT_THROW(Currency::FromInt(1).Div(0.0), Error);
    EXPECT_THROW(Currency::FromInt(1).Div(1e-30), Error);
    EXPECT_THROW(Currency::FromDouble(1e16), Error);
    EXPECT_THROW(Currency::FromDouble(std::nan("")), Error);
    EXPECT_THROW(Currency::FromDouble(INFINITY), Error);
    EXPECT_THROW(max.Round(0, R::Up), Error);
    EXPECT_NO_THROW(max - Currency::FromRaw(1));
    EXPECT_EQ((min + max).Raw(), -1);
}

TEST(CurrencyTest, ParseAndText) {
    EXPECT_EQ(Currency::Parse("123.4567").Raw(), 1234567);
    EXPECT_EQ(Currency::Parse("-0.5").Raw(), -5000);
    EXPECT_EQ(Currency::Parse(" 7 ").Raw(), 70000);
    EXPECT_EQ(Currency::Parse("+.25").Raw(), 2500);
    EXPECT_EQ(Currency::Parse("1.23456").Raw(), 12346);
    EXPECT_EQ(Currency::Parse("-922337203685477.5808").Raw(), kMin);
    for (const char* bad :
         {"", " ", "abc", "1.2.3", "1,5", "1e3", "-", ".", "922337203685477.5808"})
        EXPECT_THROW(Currency::Parse(bad), ConversionError) << bad;

    const Currency v = Currency::FromRaw(-12345000);
    EXPECT_EQ(v.ToString(), "-1234.5000");
    EXPECT_EQ(v.ToString(2), "-1234.50");
    EXPECT_EQ(v.ToString(0), "-1235");
    EXPECT_EQ(Currency::FromRaw(-5).ToString(2), "0.00");
    EXPECT_EQ(Currency::FromRaw(9999).ToString(2), "1.00");
    EXPECT_EQ(Currency::FromRaw(kMin).ToString(), "-922337203685477.5808");
    for (std::int64_t raw : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-99999}, kMax, kMin})
        EXPECT_EQ(Currency::Parse(Currency::FromRaw(raw).ToString()).Raw(), raw);
}

} // namespace currency_test
} // namespace core
