// Balances and turnovers of an account path computed from the stored turnover rows (S_AMS
// values, S_AMK quantities) and the journal lines (S_MST) of both arrays.
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class Session;
}

namespace ledger {

// The account and analytic levels 1 to 5; an empty or "*" level matches any code.
using AccountLevels = std::vector<std::string>;

// "411/1/*/3" split at "/" into the account and its levels.
AccountLevels SplitPath(const std::string& path);

struct Turnovers {
    double DebitQty = 0, CreditQty = 0, DebitSum = 0, CreditSum = 0;
};

// The journal lines of the date's month up to the date (the date itself when inclusive), main
// unit (BelK 0).
Turnovers MonthTurnover(data::Session& db, const AccountLevels& path, core::DateTime date,
                        bool inclusive);

// Debit minus credit of the year's opening and its months 1 to month (0: the opening alone),
// in quantities (S_AMK) or values (S_AMS).
double BalanceToMonth(data::Session& db, const AccountLevels& path, int year, int month, bool qty);

} // namespace ledger
