// The figures of a packing order's lines: the reels of an ordered quantity, the pallets of the
// reels, and the packaging materials of the lines summed from their packing recipes' needs.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace production {

// The reels of a quantity of a product: for a code beginning with "T" whose unit is "1" the
// quantity over the maximum reel length, otherwise, for "T" and "V" codes, pack measure ×
// quantity × 1000 over it; a fraction rounded up. Other codes keep the quantity as reels.
// Nothing when the maximum reel length is 0 for a "T" or "V" code.
std::optional<double> PackingReels(const std::string& product, const std::string& unit,
                                   double packMeasure, double maxReelLength, double quantity);

// Reels over the maximum on a pallet, rounded up; 0 when either is not above 0.
int PackingPallets(double reels, double maxOnPallet);

// A need of a packing recipe: the material, its gross quantity and whether it is per reel (else
// per pallet).
struct PackingNeed {
    std::string NeedID;
    double KolBrutto = 0;
    bool PerReel = false;
};

struct PackingLine {
    std::string PackID, RecID;
    double Reels = 0;
    int Pallets = 0;
};

// The materials of the lines by material code: each need × reels or × pallets, rounded up to
// `decimals`, summed. needsOf gives a line's recipe needs, nothing for a missing recipe; then
// the whole calculation gives nothing and missing names the line's recipe and article.
std::optional<std::map<std::string, double>> SumPackingMaterials(
    const std::vector<PackingLine>& lines,
    const std::function<std::optional<std::vector<PackingNeed>>(const PackingLine&)>& needsOf,
    int decimals, std::string* missing = nullptr);

} // namespace production
