// The registrations of the Intrastat journals, declaration sheets and turnover report.
#pragma once
#include <set>
#include <string>

namespace vat {

// The journals 3/306/3063 and 3064, the sheets 3/306/3061 and 3062 and the turnover 3/308/903.
void RegisterIntrastatReportFeatures();

// The feature targets registered above.
const std::set<std::string>& BuiltIntrastatReportTargets();

} // namespace vat
