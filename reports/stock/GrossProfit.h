// The gross profit by article for a period: the revenue of the sales against the cost of the
// goods sold, from the posting lines of two account pairs of the settings.
#pragma once
#include <string>

namespace stock {

void ReportGrossProfit(const std::string& Title);

} // namespace stock
