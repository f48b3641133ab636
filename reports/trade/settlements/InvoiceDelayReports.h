// The customers' payment delays by invoice (3/313/3135) and the largest balances of customers
// (3/313/3137) and suppliers (3/330/3138): their parameter chains, the server's rows and the
// prints.
#pragma once
#include <string>

namespace trade {

void ReportCustomerPaymentDelays();
// Title is the menu caption.
void ReportDebtsAboveAmount(const std::string& Title);
void ReportSuppliers3138(const std::string& Title);

// The rows of the month under their layout; false after the message when there are none.
bool BuildCustomerPaymentDelays(const std::string& Title, int Year, int Month,
                                const std::string& Customer);
// Formula 4 (customers, RowCount rows, those above Threshold when it is above 0) or 3
// (suppliers, 20 rows).
bool BuildTopDebtBalances(const std::string& Title, int Formula, int Year, int Month, int RowCount,
                          double Threshold);

} // namespace trade
