// The server's operations of the trade analyses.
#pragma once

namespace server {
class TServerMethods1Registry;
}

namespace analysis {

// Popylvane_Tabl_IntrktvProd and Popylvane_Tabl_InterktvRealiz: the analysis and the realisation
// tables of a period as dataset streams.
void RegisterAnalysisTradeOperations(server::TServerMethods1Registry& registry);

} // namespace analysis
