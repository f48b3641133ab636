// The figures of the account view taken from a turnover block: the opening balance of the year,
// the turnovers of the year to the chosen month and of that month, the balance now and the
// turnovers of each month from January; and the analytic path the view reads.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "ledger/posting/TurnoverColumns.h"
#include "ledger/posting/Turnovers.h"

namespace ledger {

struct AccountViewFigures {
    TurnoverPair Opening;             // netted to one side
    TurnoverPair Year;                // months 1..the chosen month
    TurnoverPair Month;               // the chosen month
    TurnoverPair Now;                 // the opening and the year's turnovers, netted
    std::vector<TurnoverPair> Months; // January .. the chosen month
};

// The sum of side 0 (debit) or 1 (credit) of the months 1..Month.
double SumMonths(const TurnoverBlock& Block, int Month, int Side);

// Month is taken within 1..12.
AccountViewFigures ComputeAccountViewFigures(const TurnoverBlock& Block, int Month);

// The account and each given code at its level; a level left out before a given one is "*", so
// that the codes keep their levels; nothing follows the last given code.
std::string AccountViewPath(const std::string& Account, const std::array<std::string, 5>& An);

} // namespace ledger
