// Amounts rounded once, half away from zero, and a set of rounded amounts brought to its rounded
// total without losing or inventing a unit of the last decimal.
#pragma once
#include <vector>

namespace production {

// v rounded half away from zero to `decimals` (0..4).
double RoundHalfAway(double v, int decimals);

// Adds total − Σ amounts to the amount of the largest absolute value (the first on a tie), so
// that the amounts add up to `total`; nothing for an empty set.
void PutDifferenceOnLargest(std::vector<double>& amounts, double total, int decimals);

} // namespace production
