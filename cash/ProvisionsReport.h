// The receivables provisions report (3/305/895): its questions under the summary window, the
// work tables and the preview.
#pragma once
#include <string>

namespace cash {

void RunProvisionsReport(const std::string& Caption);

// The report of the month built from the workstation's provisions account (setting 6/67/700/0)
// and previewed; "Няма  данни за справката!" when the account has no balances in the year.
// False when there was nothing to preview.
bool BuildProvisionsReport(const std::string& Caption, int Year, int Month);

} // namespace cash
