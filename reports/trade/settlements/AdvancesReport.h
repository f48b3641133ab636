// The advances received and given at a date (3/313/3220): the step chain under the summary
// window, the balances from the server and the print.
#pragma once
#include <string>

namespace trade {

// Date, partner kind, amounts, order and the confirmation under the summary window
// "Получени аванси"; Back returns to the step before.
void ReportAdvancesReceived(const std::string& MenuCaption);

// ReportKind 1 "Аванси лв.", 2 "Аванси валута", 3 "Аванси общо"; PartnerKind 1 customers,
// 2 suppliers, 3 accountable persons, 4 salaries; Sort 1 by name, 2 by code. False when
// nothing was previewed.
bool BuildAdvancesReport(const std::string& DateText, int ReportKind, int PartnerKind, int Sort);

} // namespace trade
