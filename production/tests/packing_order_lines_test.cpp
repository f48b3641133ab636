// The packing order's figures: the reels of "T" and "V" quantities, the pallets of the reels
// and the materials of two lines' packing recipes summed per reel and per pallet.
#include <gtest/gtest.h>

#include "production/packing/PackingOrderLines.h"

namespace production {
namespace packing_order_lines_test {

TEST(PackingOrderLines, ReelsOfAnOrderedQuantity) {
    struct Case {
        const char* product;
        const char* unit;
        double packMeasure, maxLength, quantity;
        std::optional<double> reels;
    };
    const Case cases[] = {
        {"T300", "1", 0, 400, 1300, 4}, // 3.25 rounded up
        {"T300", "1", 0, 300, 1000, 4}, // 3.33
        {"T300", "1", 0, 400, 1200, 3}, // whole stays
        {"V100", "кг", 2, 1500, 3, 4},  // 2 × 3 × 1000 / 1500
        {"T400", "кг", 2, 1500, 3, 4},  // "T" in another unit as "V"
        {"V100", "кг", 2, 0, 3, std::nullopt},
        {"A300", "бр", 0, 0, 7, 7}, // other codes keep the quantity
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackingReels(c.product, c.unit, c.packMeasure, c.maxLength, c.quantity), c.reels)
            << c.product << " " << c.quantity;
}

TEST(PackingOrderLines, PalletsRoundedUp) {
    EXPECT_EQ(PackingPallets(27, 12), 3);
    EXPECT_EQ(PackingPallets(24, 12), 2);
    EXPECT_EQ(PackingPallets(25, 10), 3);
    EXPECT_EQ(PackingPallets(20, 10), 2);
    EXPECT_EQ(PackingPallets(20, 0), 0);
}

TEST(PackingOrderLines, MaterialsOfTheLinesAreSummedPerReelAndPerPallet) {
    const std::vector<PackingLine> lines = {{"PAC-1", "1", 27, 3}, {"PAC-1", "1", 24, 2}};
    const auto needs = [](const PackingLine&) -> std::optional<std::vector<PackingNeed>> {
        return std::vector<PackingNeed>{{"B-1", 1, false}, {"TP", 2, true}};
    };
    const auto sums = SumPackingMaterials(lines, needs, 3);
    ASSERT_TRUE(sums);
    EXPECT_EQ(*sums, (std::map<std::string, double>{{"B-1", 5}, {"TP", 102}}));

    std::string missing;
    const auto none = [](const PackingLine&) -> std::optional<std::vector<PackingNeed>> {
        return std::nullopt;
    };
    EXPECT_FALSE(SumPackingMaterials(lines, none, 3, &missing));
    EXPECT_EQ(missing, "Несъществуващ номер рецепта: 1 за изделие: PAC-1");
    EXPECT_FALSE(SumPackingMaterials({}, needs, 3));
}

} // namespace packing_order_lines_test
} // namespace production
