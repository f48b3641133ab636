// The texts of the garment labels that an article code carries: its model, colour and the size
// in the Bulgarian, German, French-Spanish, British and Italian scales.
#pragma once
#include <string>

namespace printing {

struct GarmentLabelSizes {
    std::string Model, Color;
    bool HasSize = false;
    std::string BGSize, DSize, USASize, UKSize, EISize;
};

// Characters 1-7 are the model, 8-10 the colour and 11-12 the size number n: above 10 a number
// size converted to each scale (" D " n-8, "F-E " n-4, " GB " n-34, " I " n-2 on its own line),
// 1 to 7 a letter size ("S" to "3XL", "XS"), 0 or anything else no size. plain writes the
// numbers without their scale marks (the care label).
GarmentLabelSizes GarmentSizesOf(const std::string& code, bool plain = false);

} // namespace printing
