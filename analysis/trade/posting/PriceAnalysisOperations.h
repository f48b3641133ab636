// The server's operation of the price analysis.
#pragma once

namespace server {
class TServerMethods1Registry;
}

namespace analysis {

// Popylvane_Tabl_InteraktivCeni: the price analysis table of a period as a dataset stream.
void RegisterPriceAnalysisOperations(server::TServerMethods1Registry& registry);

} // namespace analysis
