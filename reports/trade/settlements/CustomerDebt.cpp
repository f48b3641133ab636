// The customer's receivable and overdue invoices.
#include "reports/trade/settlements/CustomerDebt.h"

#include "common/ServerAccess.h"
#include "documents/DocumentServices.h"
#include "reports/trade/TradeServices.h"
#include "server/TServerMethods1Client.h"

namespace trade {

double GetCustomerDebt(const std::string& Cust, const std::string& Date, bool& Expired, int Knd,
                       bool AddBonusDays, int BonusDays) {
    // Cleared before the call, so a flag left from another customer is not read as this one's
    // answer if the call throws.
    Expired = false;
    return common::ConnectedServer().GetCustZadulj(Cust, Date, Expired, Knd, AddBonusDays,
                                                   BonusDays);
}

void InstallCustomerDebt() {
    // The sales documents reach the query through this pointer, so it must be set before one asks.
    documents::Services().GetCustomerDebt = &GetCustomerDebt;
}

} // namespace trade
