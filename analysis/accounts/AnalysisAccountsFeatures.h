// The account analyses' windows under their feature targets.
#pragma once

namespace analysis {

void RegisterAnalysisAccountsFeatures();

} // namespace analysis
