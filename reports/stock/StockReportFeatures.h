// The stock reports' procedures registered under their feature targets.
#pragma once
#include <span>

#include "features/FeatureRegistry.h"

namespace stock {

// Registers every row of StockReportProcedures; the program calls it once before the first
// feature opens.
void RegisterStockReportFeatures();

// The stock reports' one table: each target with its procedure.
std::span<const features::ProcedureEntry> StockReportProcedures();

} // namespace stock
