// The names of the print structures.
#include "printing/posting/PrintStructures.h"

#include <array>

#include "platform/core/Text.h"

namespace printing {

// Compares the whole name with a fixed list, ignoring case, so "smagprint" matches but "SMag" does
// not; another structure is accepted only once its name is added to the list.
bool IsPrintStructure(std::string_view name) {
    static constexpr std::array<std::string_view, 14> kNames = {
        "SPrintFakt", "SPrintFaktP_N", "SPrintOtsFakt", "SPrintKasBel",   "Mag_NalOTC",
        "SMagPrint",  "SprintIsk",     "SprintIskOB",   "SSklRazp",       "SSklRazpOb",
        "SMODanni",   "SAVOtchet",     "SValOtchet",    "SPrnFaktP_Billa"};
    for (std::string_view n : kNames)
        if (core::SameText(n, name))
            return true;
    return false;
}

} // namespace printing
