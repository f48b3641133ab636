// A customer's receivable at a date from the yearly balances of the customer accounts, and
// whether one of the customer's invoices with a debit balance is past its due date.
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class Session;
}

namespace trade {

struct CustomerDebtQuery {
    std::string Cust;
    core::DateTime Date;
    // 0: by customer only; 1 and above: by invoice, with the overdue check.
    int Knd = 0;
    bool AddBonusDays = false;
    int BonusDays = 0;
};

// The accounts before ":" in the items of ForFakt rows 4 and 6 and, with setting
// (1, 703, 789, 328) on, of rows 8 and 9; each once, in the order of the rows.
std::vector<std::string> CustomerDebtAccounts(data::Session& db);

// The sum of the balances of the year of Date (all twelve months) over the accounts above, rows
// of the firm's currency only; Expired tells whether an invoice with a positive balance has its
// F_PROD due date (plus the bonus days) before Date. Expired stays false with Knd below 1.
double CustomerReceivable(data::Session& db, const CustomerDebtQuery& query, bool& Expired);

} // namespace trade
