// The fabric substitution of the reservation of fabrics: a copy of a product's recipe under a new
// number "S" + the year's last digit, the month and the day of the stock date + a three-digit
// counter, with the changed needs, made in one transaction; the number is given only once the
// copy is stored.
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace custom {

inline constexpr const char* kSubstitutionRefused =
    "Рецептата не е копирана; заместването е отказано.";
inline constexpr const char* kNoSuchMaterial = "Няма такъв материал в картотеката!";

// A need replaced: the code it had (OldMat) and its new code, text and gross quantity.
struct NeedChange {
    std::string OldMat, NeedId, NeedText;
    double KolBrutto = 0;
};

// The first "S" number of the day the product's recipes do not hold ("S835001" for 5 March of a
// year ending in 8); empty when the day's 999 are taken.
std::string NextSubstituteNumber(data::Session& db, const std::string& product, core::DateTime day);

// The copy of product/fromRecipe with the changes under the next number, in the caller's
// transaction; throws core::Error kNoSuchMaterial for a new code the catalogue lacks and
// core::Error for a recipe that is not there or a change of a need it does not have.
std::string CopyWithSubstitutes(data::Session& db, const std::string& product,
                                const std::string& fromRecipe, core::DateTime day,
                                const std::vector<NeedChange>& changes);

void RegisterSubstituteRecipeOperation(server::TServerMethods1Registry& methods);

} // namespace custom
