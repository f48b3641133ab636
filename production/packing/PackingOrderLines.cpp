// The packing order's figures: reels, pallets and the materials of the packing recipes.
#include "production/packing/PackingOrderLines.h"

#include <cmath>

namespace production {

namespace {

// Computes packing figures without any state of its own: a quantity becomes reels in PackingReels,
// reels become pallets in PackingPallets, and lines holding both are turned into material totals
// by SumPackingMaterials. The roundings go through RoundUpTo, whose small tolerance makes
// 3.00000000001 give 3 while 3.01 gives 4.
double RoundUpTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals < 0 ? 0 : decimals);
    // A product that lands a hair above a whole step is not raised by it.
    return std::ceil(value * scale - 1e-7) / scale;
}

} // namespace

std::optional<double> PackingReels(const std::string& product, const std::string& unit,
                                   double packMeasure, double maxReelLength, double quantity) {
    const char first = product.empty() ? '\0' : product.front();
    if (first != 'T' && first != 'V')
        return quantity;
    if (maxReelLength == 0)
        return std::nullopt;
    // A "T" code of unit "1" with 2500 at a maximum of 1000 gives 2.5, so 3 reels. A "V" code with
    // measure 0.5, quantity 10 and maximum 2000 also gives 2.5 and 3.
    const double reels = first == 'T' && unit == "1"
                             ? quantity / maxReelLength
                             : packMeasure * quantity * 1000 / maxReelLength;
    return RoundUpTo(reels, 0);
}

int PackingPallets(double reels, double maxOnPallet) {
    if (!(reels > 0) || !(maxOnPallet > 0))
        return 0;
    return static_cast<int>(RoundUpTo(reels / maxOnPallet, 0));
}

std::optional<std::map<std::string, double>> SumPackingMaterials(
    const std::vector<PackingLine>& lines,
    const std::function<std::optional<std::vector<PackingNeed>>(const PackingLine&)>& needsOf,
    int decimals, std::string* missing) {
    if (lines.empty())
        return std::nullopt;
    std::map<std::string, double> out;
    for (const auto& line : lines) {
        const auto needs = needsOf(line);
        if (!needs) {
            if (missing)
                *missing =
                    "Несъществуващ номер рецепта: " + line.RecID + " за изделие: " + line.PackID;
            return std::nullopt;
        }
        // Each need is rounded before it is added, so the total can exceed a single rounding of
        // the sum: two lines needing 0.101 at two decimals give 0.11 + 0.11 = 0.22, not 0.21.
        for (const auto& need : *needs)
            out[need.NeedID] += RoundUpTo(
                need.KolBrutto * (need.PerReel ? line.Reels : static_cast<double>(line.Pallets)),
                decimals);
    }
    return out;
}

} // namespace production
