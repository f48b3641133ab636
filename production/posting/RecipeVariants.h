// The upholstery variants of a product: recipes with six-character numbers Y M D N N N, the
// number taken by the recipe document's store in its transaction, and the in-place change of a
// variant's backing colour.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace production {

inline constexpr const char* kVariantsUsedUp = "Изчерпани са номерата на вариантите за деня!";

// Y M D of the date: the year's last digit, the month "1"-"9", "A"-"C", the day "1"-"9",
// "A"-"V".
std::string VariantPrefix(core::DateTime date);

// The product's next variant number for the date; in the caller's write transaction. Throws
// ledger::DocumentError kVariantsUsedUp past the 999th of a day.
std::string NextVariantNumber(data::Session& db, const std::string& product, core::DateTime date);

// Registers SetVariantBackingColour.
void RegisterRecipeVariantOperations(server::TServerMethods1Registry& registry);

} // namespace production
