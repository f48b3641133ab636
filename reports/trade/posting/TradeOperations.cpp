// The registration of the trade operations.
#include "reports/trade/posting/TradeOperations.h"

namespace trade {

void RegisterTradeOperations(server::TServerMethods1Registry& registry) {
    RegisterCustomerDebtOperations(registry);
    RegisterDocumentListOperations(registry);
    RegisterSettlementOperations(registry);
    RegisterProductionReportOperations(registry);
    RegisterProtocolDebtOperations(registry);
}

} // namespace trade
