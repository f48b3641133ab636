// The server's operations of the account analyses.
#pragma once

namespace server {
class TServerMethods1Registry;
}

namespace analysis {

// Fill_InterSpr: one level of the account turnover analysis as a dataset stream.
void RegisterAnalysisAccountsOperations(server::TServerMethods1Registry& registry);

} // namespace analysis
