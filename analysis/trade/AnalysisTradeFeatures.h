// The trade analyses' windows for the dispatcher.
#pragma once

namespace analysis {

// TInteraktivProd_frm (3/310/3102 and 3103; the row's argument goes to SetVidSpr) and the other
// analysis windows; the stand-alone reports' procedures.
void RegisterAnalysisTradeFeatures();

} // namespace analysis
