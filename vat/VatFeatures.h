// The VAT subsystem's windows and procedures registered under their feature targets, and the
// hooks it fills.
#pragma once
#include <set>
#include <string>

namespace vat {

// Registers every VAT target built so far; the program calls it once before the first feature
// opens.
void RegisterVatFeatures();

// The targets of the feature table's VAT rows that the subsystem has built; each must stay
// registered.
const std::set<std::string>& BuiltVatTargets();

} // namespace vat
