// Rounding of budget amounts: up to a number of decimals, or to the nearest at those decimals
// (the value an amount shows with the amount mask), on the amounts' decimal values.
#pragma once

namespace bank {

double BudgetRoundUp(double X, int Decimals);
double BudgetRoundNearest(double X, int Decimals);

} // namespace bank
