// The remainders under protocols at a month end (3/400 401-403, 3/410 404-405, 3/500 501-503,
// 507, 5071): the steps under the summary window, the rows from the server and the four layouts.
#pragma once
#include <string>

namespace trade {

// Mode 0 per protocol and article, 1 per currency and article, 2 totals per customer and
// currency, 3 the movement of consigned goods, 5 the same per article group; Consi 0 the
// customers' protocols, 1 the debts to consignors, 2 the consigned goods' movement; Dost 20 the
// purchase protocols.
void ReportConsignmentProtocols(const std::string& Title, int Mode, int Consi, int Dost);

// Kind 1 detailed, 2 protocols only (Mode 0 and Consi 0). False when nothing was previewed.
bool BuildConsignmentProtocolReport(int Year, int Month, const std::string& Customer,
                                    const std::string& Protocol, bool Build, bool FlZero, int Mode,
                                    int Consi, int Dost, const std::string& PriceList, int Kind);

} // namespace trade
