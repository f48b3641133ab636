// The five column pairs of a turnover sheet from a year's opening balance and monthly turnovers:
// the opening, the balance at the start of a month (or period), the turnovers from January and
// of the month (or period), and the balance at its end; balances netted to one side.
#pragma once
#include <array>

namespace ledger {

struct TurnoverPair {
    double Dt = 0, Kt = 0;
};

// (Dt − Kt, 0) when Dt − Kt ≥ 0, else (0, Kt − Dt).
TurnoverPair NetBalancePair(TurnoverPair p);

struct TurnoverYear {
    TurnoverPair Opening;
    std::array<TurnoverPair, 12> Months;
};

struct TurnoverColumns {
    TurnoverPair Nach; // the opening, netted (zero on request)
    TurnoverPair M1;   // the balance at the start of month `from`, netted
    TurnoverPair M2;   // the turnovers of months 1..to
    TurnoverPair M3;   // the turnovers of months from..to
    TurnoverPair M4;   // the balance at the end of month `to`, netted
};

// Throws core::Error for a month outside 1..12 or a first month after the last. No rounding.
TurnoverColumns ComputeTurnoverColumns(const TurnoverYear& year, int from, int to,
                                       bool zeroOpening = false);

} // namespace ledger
