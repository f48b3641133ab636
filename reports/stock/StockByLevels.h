// The month-end stock grouped by the levels the user picks (group, subgroup, kind, location,
// expiry) and filtered by a part of the name or of the code.
#pragma once
#include <string>

namespace stock {

void ReportStockByLevels(const std::string& Title, bool MergeLots, bool ExpiryDate);

} // namespace stock
