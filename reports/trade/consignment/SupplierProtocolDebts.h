// The debts to suppliers under purchase protocols at a month end (3/410/403): the steps, the
// rows of the server's supplier protocol goods and the layout TFR_M2.
#pragma once
#include <string>

namespace trade {

void ReportSupplierProtocolDebts(const std::string& Title);

// Empty supplier or protocol: all of them. False when nothing was previewed.
bool BuildSupplierProtocolDebts(int Year, int Month, const std::string& Supplier,
                                const std::string& Protocol);

} // namespace trade
