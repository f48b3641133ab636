// The server's operations of the stand-alone trade reports.
#pragma once

namespace server {
class TServerMethods1Registry;
}

namespace analysis {

// ZUQZadPoDati: the customers' and the suppliers' late payments at a date; OpisNaDocumenti: the
// accounting documents entered in a period.
void RegisterTradeReportOperations(server::TServerMethods1Registry& registry);

} // namespace analysis
