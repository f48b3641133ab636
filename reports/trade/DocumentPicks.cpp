// The pick lists of contracts, proformas and other registers' documents.
#include "reports/trade/TradeServices.h"

namespace trade {

void InstallDocumentPicks() {}

} // namespace trade
