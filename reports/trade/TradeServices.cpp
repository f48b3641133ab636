// The installation of the trade services.
#include "reports/trade/TradeServices.h"

namespace trade {

void InstallTradeServices() {
    InstallExtractionWindow();
    InstallCustomerDebt();
    InstallConsignmentTables();
    InstallOrderCompletion();
    InstallDocumentPicks();
    InstallContractPick();
}

} // namespace trade
