// The leasing reports (3/700): the instalments due in a period (7001) and the leases granted in
// a month (7002 with the kind code 10, 7003 with 11), built by the server and printed on its
// templates; no rows: "Няма  данни".
#pragma once
#include <string>

namespace trade {

void ReportLeasingDueDates(const std::string& MenuCaption);
void ReportLeasesGranted(const std::string& MenuCaption, int Kod);

} // namespace trade
