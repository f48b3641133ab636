// The eleven groupings of the realisation analysis as data, in the shape of the sales analysis's
// groupings, and a level of one of them as a structured query over the realisation table.
#pragma once
#include "analysis/trade/LevelQuery.h"
#include "analysis/trade/SalesGroupings.h"

namespace analysis {

inline constexpr int kRealisationGroupingCount = 11;

// The grouping of an index ("Документи" 0 to "Док.-Стока" 10); core::Error naming the index
// outside 0-10.
const Grouping& RealisationGrouping(int index);

// The level of a grouping (the reversed documents left out, as every level does) with the counter
// option (0 all, 1 the
// first counter, 2 the second); the period, path and order are the caller's.
LevelQuery BuildRealisationLevelQuery(int index, int broia4);

} // namespace analysis
