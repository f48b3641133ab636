// The consignee analytic's length read from its setting's text, and the analytic it gives.
#include <gtest/gtest.h>

#include <string>

#include "sales/posting/ConsigneeAnalytic.h"

namespace sales {
namespace consignee_analytic_test {

TEST(ConsigneeAnalytic, LengthIsTheSettingsNearestInteger) {
    const struct {
        const char* Setting;
        int Length;
    } cases[] = {
        {"9.6", 10},
        {"9.4", 9},
        {"9.5", 10},
        {" 12 ", 12},
        {"3,6", 4},
        {"0.6", 1},
        {"20.4", 20},
        // Empty, no number, or outside 1..20: the default.
        {"", 9},
        {"   ", 9},
        {"abc", 9},
        {"-", 9},
        {"0", 9},
        {"0.4", 9},
        {"-3", 9},
        {"20.6", 9},
        {"1e9", 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConsigneeLengthFromSetting(c.Setting), c.Length) << '"' << c.Setting << '"';
}

TEST(ConsigneeAnalytic, NumbersUpToTheLengthAreDoubled) {
    EXPECT_EQ(MakeConsigneeAnalytic("123", 9), "123-123");
    EXPECT_EQ(MakeConsigneeAnalytic("123456789", 9), "123456789-123456789");
    EXPECT_EQ(MakeConsigneeAnalytic("1234567890", 9), "1234567890");
    EXPECT_EQ(MakeConsigneeAnalytic("1234567890", 10), "1234567890-1234567890");
    // Counted in characters, not bytes.
    EXPECT_EQ(MakeConsigneeAnalytic("ЖК12", 4), "ЖК12-ЖК12");
}

} // namespace consignee_analytic_test
} // namespace sales
