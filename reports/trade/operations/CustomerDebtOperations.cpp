// The customer's receivable and overdue invoices (GetCustZadulj).
#include "reports/trade/operations/TradeOperations.h"

namespace trade {

void RegisterCustomerDebtOperations(server::TServerMethods1Registry&) {}

} // namespace trade
