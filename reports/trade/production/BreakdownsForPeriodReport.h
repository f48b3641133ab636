// The breakdowns of a period (3/312/728, and 729 by the second unit): the chain of its
// parameters under the summary window, the server's rows and the print TPRazpad_Per.
#pragma once
#include <string>

#include "reports/trade/posting/BreakdownsForPeriod.h"

namespace trade {

// Mode 1: feature 728; 2: feature 729 (the same print). Title is the menu caption.
void ReportBreakdownsForPeriod(const std::string& Title, int Mode);

// The server's rows under the layout; false after "Няма  данни" when there are none.
bool BuildBreakdownsForPeriod(const BreakdownPeriodQuery& Q);

} // namespace trade
