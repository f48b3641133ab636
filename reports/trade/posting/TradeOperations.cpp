// The registration of the trade operations.
#include "reports/trade/posting/TradeOperations.h"

namespace trade {

void RegisterTradeOperations(server::TServerMethods1Registry& registry) {
    RegisterCustomerDebtOperations(registry);
    RegisterDocumentListOperations(registry);
    RegisterInvoiceRegisterOperations(registry);
    RegisterSettlementOperations(registry);
}

} // namespace trade
