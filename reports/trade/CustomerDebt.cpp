// The customer's receivable and overdue invoices.
#include "reports/trade/TradeServices.h"

namespace trade {

void InstallCustomerDebt() {}

} // namespace trade
