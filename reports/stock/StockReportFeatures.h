// The stock reports' procedures registered under their feature targets.
#pragma once
#include <set>
#include <string>

namespace stock {

// Registers every stock report target built so far; the program calls it once before the first
// feature opens.
void RegisterStockReportFeatures();

// The targets of the feature table's stock report rows that are built; each stays registered.
const std::set<std::string>& BuiltStockReportTargets();

} // namespace stock
