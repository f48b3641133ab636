// The recalculation of a budget year: the amounts converted into the chosen currency and
// rounded, the elements' actuals from their account expressions with the differences, the sums
// of groups, subgroups and sections, then the sections computed by formula.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "bank/posting/BudgetRows.h"

namespace data {
class Session;
}

namespace bank {

struct BudgetRecalcOptions {
    int God = 0;
    int Month = 1;                  // 1..12
    double Rate = 1;                // every budget amount is divided by it
    int Decimals = 2;               // of the results: the amount decimals, 0 for whole numbers
    int Vid = 0;                    // 1 the month's result, 2 the accumulated one, 3 both
    bool Full = false;              // the elements' accumulated values too
    bool ActualMinusBudget = false; // the sign of the differences (setting 950, 1, 1, 0)
    int AmountDecimals = 2;         // the formulas' operands
};

// The month's and the accumulated actual of an element's setting, in the base currency.
using BudgetActuals =
    std::function<void(const std::string& nastr, double& month, double& accumulated)>;

// The setting's account expressions with the period letter after each term's sign: "501,-502"
// gives "M501,-M502" with letter 'M'.
std::string BudgetPeriodForms(const std::string& nastr, char letter);

// Recalculates the rows of one year in place (order as ReadBudgetYear gives them). Throws
// core::Error with the message for the user when a formula fails or formulas refer to each
// other in a circle; the rows are then partly changed and must not be stored.
void RecalculateBudget(std::vector<BudgetRow>& rows, const BudgetRecalcOptions& options,
                       const BudgetActuals& actuals);

// The actuals of a setting from the firm's books: each account expression rounded up to the
// amount decimals and added, the sums rounded up to Decimals (GetSchResult).
void BudgetActualsFromBooks(data::Session& db, int god, int month, int vid, int decimals,
                            const std::string& nastr, double& monthly, double& accumulated);

} // namespace bank
