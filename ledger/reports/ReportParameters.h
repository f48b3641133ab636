// What the ledger's report entries share: the year and month they offer first, and the error
// box of a refused report.
#pragma once
#include <string>

namespace ledger {

// The working year of the session (this year when none), and this month.
int DefaultReportYear();
int DefaultReportMonth();
// The error box "PELVA '98" with OK.
void ShowReportError(const std::string& text);

} // namespace ledger
