// The tolerant amount reader and the display masks.
#include <gtest/gtest.h>

#include "platform/core/Amount.h"
#include "platform/core/Format.h"

namespace core {
namespace amount_test {

TEST(AmountTest, ParseAmount) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"лв", 0},
        {"1,5", 1.5},
        {"1.5", 1.5},
        {" 12 ", 12},
        {"1 234,56", 1234.56},
        {"1 234.56", 1234.56},
        {"1,234.56", kNotANumber},
        {"1.234.56", kNotANumber},
        {"-12abc", -12},
        {"12-5", 125},
        {"-", kNotANumber},
        {".", kNotANumber},
        {",", kNotANumber},
        {"-.", kNotANumber},
        {"12 лв", 12},
        {"12,50 лв.", kNotANumber}, // the abbreviation's point is a second separator
        {"1e3", 1000},
        {"+5", 5},
        {"5%", 5},
        {"-0,5", -0.5},
        {" -1 000 ", -1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAmount(c.text), c.value) << "\"" << c.text << "\"";
}

TEST(AmountTest, ParseAmountDefGivesTheDefaultOnlyForBrokenNumbers) {
    EXPECT_EQ(ParseAmountDef("x", 7), 0);
    EXPECT_EQ(ParseAmountDef("", 7), 0);
    EXPECT_EQ(ParseAmountDef("-", 7), 7);
    EXPECT_EQ(ParseAmountDef("1.2.3", -1), -1);
    EXPECT_EQ(ParseAmountDef("3,25", 7), 3.25);
}

TEST(AmountTest, NumberMasks) {
    EXPECT_EQ(BuildNumberMask(0), "#,##0");
    EXPECT_EQ(BuildNumberMask(2), "#,##0.00");
    EXPECT_EQ(BuildNumberMask(5), "#,##0.00000");
    EXPECT_EQ(BuildNumberMask(-1), "#,##0.");
    EXPECT_EQ(FormatFloat(BuildNumberMask(-1), 1234.5), "1 235");
    EXPECT_EQ(FormatFloat(BuildNumberMask(3), 1234.5), "1 234.500");

    const DisplayMasks m = BuildDisplayMasks(2, 2, 3, 4, 5);
    EXPECT_EQ(m.AmountMask, "#,##0.00");
    EXPECT_EQ(m.QuantityMask, "#,##0.00");
    EXPECT_EQ(m.PriceMask, "#,##0.000");
    EXPECT_EQ(m.RateMask, "#,##0.0000");
    EXPECT_EQ(m.CurrencyAmountMask, "#,##0.00000");
}

TEST(AmountTest, SmallHelpers) {
    EXPECT_TRUE(IsValidInteger("123"));
    EXPECT_TRUE(IsValidInteger("-2147483648"));
    EXPECT_FALSE(IsValidInteger("2147483648"));
    EXPECT_FALSE(IsValidInteger("12.0"));
    EXPECT_FALSE(IsValidInteger(""));
    EXPECT_EQ(DefaultExchangeRate(), 1.0);
}

} // namespace amount_test
} // namespace core
