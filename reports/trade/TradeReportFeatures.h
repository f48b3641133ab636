// The trade reports' feature targets.
#pragma once

namespace trade {

// Registers the trade reports under their feature targets; the program calls it once.
void RegisterTradeReportFeatures();

} // namespace trade
