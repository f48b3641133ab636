// The model, colour and size scales a garment label reads from its article code.
#include <gtest/gtest.h>

#include "printing/GarmentLabelSizes.h"

namespace printing {
namespace {

TEST(GarmentLabelSizes, TheCodeGivesModelColourAndEveryScale) {
    const struct {
        const char* code;
        bool plain;
        const char *model, *color, *bg, *d, *usa, *uk, *ei;
    } cases[] = {
        {"ABCDEFG12344", false, "ABCDEFG", "123", "44", " D 36", "F-E 40", " GB 10", " I \r\n42"},
        {"ABCDEFG12344", true, "ABCDEFG", "123", "44", "36", "40", "10", "42"},
        {"ABCDEFG12305", false, "ABCDEFG", "123", "XXL", " D \r\nXXL", " F-E XXL", " GB XXL",
         " I \r\nXXL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto s = GarmentSizesOf(c.code, c.plain);
        EXPECT_TRUE(s.HasSize);
        EXPECT_EQ(s.Model, c.model);
        EXPECT_EQ(s.Color, c.color);
        EXPECT_EQ(s.BGSize, c.bg);
        EXPECT_EQ(s.DSize, c.d);
        EXPECT_EQ(s.USASize, c.usa);
        EXPECT_EQ(s.UKSize, c.uk);
        EXPECT_EQ(s.EISize, c.ei);
    }
    // Size 00, 08 to 10 or no size characters: the size fields are left out.
    for (const char* code : {"ABCDEFG12300", "ABCDEFG12309", "ABCDEFG123"})
        EXPECT_FALSE(GarmentSizesOf(code).HasSize) << code;
}

} // namespace
} // namespace printing
