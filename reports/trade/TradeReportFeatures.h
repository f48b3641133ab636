// The trade reports' feature targets.
#pragma once
#include <span>

#include "features/FeatureRegistry.h"

namespace trade {

// Registers every row of TradeReportProcedures, and the trade prints of the document kinds; the
// program calls it once.
void RegisterTradeReportFeatures();

// The trade reports' one table: each target with its procedure.
std::span<const features::ProcedureEntry> TradeReportProcedures();

} // namespace trade
