// The balance tables of reports (Sald_A, Sald_D, and their "_LastYear" forms in the temporary
// alias): per account path the year's opening and monthly turnovers of the archive and the
// day's arrays added together, with the opening of a year not opened yet carried from the
// previous year.
#pragma once
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace data {
class Session;
}

namespace ledger {

// Which turnover rows go in: a condition on the source rows (on Smetka, An1..An5, Godina) with
// its bound values, written by the program.
struct SaldoSelection {
    std::string Condition;
    std::vector<data::Value> Values;
    bool ThreeLevels = false; // levels 4 and 5 left empty and not grouped on
};

// Creates "Sald_A" + suffix and "Sald_D" + suffix in the temporary schema from the rows of
// year (S_AMK with qty, S_AMS otherwise) that the selection takes, grouped by path, and adds
// the day's table into the archive's. Returns nothing; database errors pass to the caller.
void BuildSaldoPair(data::Session& db, const std::string& suffix, int year, bool qty,
                    const SaldoSelection& selection);

// The previous year's gross totals (opening and twelve months, debit and credit apart) of
// Sald_A_LastYear as the opening of Sald_A: a path present in both gets its opening replaced,
// a path of the previous year alone is added with that opening. Paths match on the account
// and all five analytic levels.
void CarryPreviousYear(data::Session& db);

} // namespace ledger
