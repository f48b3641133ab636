// The turnover sheet's columns of one row.
#include "ledger/posting/TurnoverColumns.h"

#include <string>

#include "platform/core/Error.h"

namespace ledger {

// Works out the sheet's balances from unnetted sums, putting each difference on the debit or the
// credit side only at the end. ComputeTurnoverColumns adds up the months before the period and
// those within it, and every balance starts from the netted opening.
TurnoverPair NetBalancePair(TurnoverPair p) {
    const double v = p.Dt - p.Kt;
    return v >= 0 ? TurnoverPair{v, 0} : TurnoverPair{0, -v};
}

TurnoverColumns ComputeTurnoverColumns(const TurnoverYear& year, int from, int to,
                                       bool zeroOpening) {
    if (from < 1 || from > 12 || to < 1 || to > 12)
        throw core::Error("Невалиден месец: " + std::to_string(from < 1 || from > 12 ? from : to));
    if (from > to)
        throw core::Error("Началният месец е след крайния!");
    TurnoverColumns c;
    c.Nach = zeroOpening ? TurnoverPair{} : NetBalancePair(year.Opening);
    TurnoverPair before;
    for (int m = 1; m < from; ++m) {
        before.Dt += year.Months[static_cast<std::size_t>(m - 1)].Dt;
        before.Kt += year.Months[static_cast<std::size_t>(m - 1)].Kt;
    }
    c.M1 = NetBalancePair({c.Nach.Dt + before.Dt, c.Nach.Kt + before.Kt});
    for (int m = from; m <= to; ++m) {
        c.M3.Dt += year.Months[static_cast<std::size_t>(m - 1)].Dt;
        c.M3.Kt += year.Months[static_cast<std::size_t>(m - 1)].Kt;
    }
    c.M2 = {before.Dt + c.M3.Dt, before.Kt + c.M3.Kt};
    // With an opening debit of 100, January 50 debit and 20 credit, February 200 credit and a
    // period of February alone, M1 is (130, 0), M2 (50, 220), M3 (0, 200) and M4 (0, 70).
    c.M4 = NetBalancePair({c.Nach.Dt + c.M2.Dt, c.Nach.Kt + c.M2.Kt});
    return c;
}

} // namespace ledger
