// The customer's receivable at a date and the overdue check of the customer's invoices, as the
// sales documents ask for it before they compare it with the customer's credit limit.
#pragma once
#include <string>

namespace trade {

// The receivable of customer Cust at Date ("dd.MM.yyyy"); with Knd above 0 Expired tells
// whether one of the customer's invoices with a debit balance is past its due date (moved on by
// BonusDays when AddBonusDays). Computed by the server operation GetCustZadulj in either mode.
double GetCustomerDebt(const std::string& Cust, const std::string& Date, bool& Expired, int Knd,
                       bool AddBonusDays, int BonusDays);

} // namespace trade
