// Rounding of amounts to their decimals with the total kept.
#include "production/posting/AmountRounding.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Currency.h"

namespace production {

// Decimals outside the range are pulled to its nearest end, so 6 rounds to 4 places and -1 to
// whole units.
double RoundHalfAway(double v, int decimals) {
    return core::Currency::FromDouble(v).Round(std::clamp(decimals, 0, 4)).ToDouble();
}

void PutDifferenceOnLargest(std::vector<double>& amounts, double total, int decimals) {
    if (amounts.empty())
        return;
    core::Currency spread;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        spread += core::Currency::FromDouble(amounts[i]);
        if (std::fabs(amounts[i]) > std::fabs(amounts[largest]))
            largest = i;
    }
    const core::Currency diff = core::Currency::FromDouble(total) - spread;
    // Amounts 3.33, 3.33 and 3.33 with a total of 10.00 give a spread of 9.99 and a difference of
    // 0.01, so the first becomes 3.34.
    amounts[largest] =
        RoundHalfAway((core::Currency::FromDouble(amounts[largest]) + diff).ToDouble(), decimals);
}

} // namespace production
