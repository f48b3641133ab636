// The posting lines of a level around its period, read in one pass: from 1 January of the
// period's year to its last day, summed per key into the part before the period's first day
// (which opens the period) and the period's own part. The account list (level 1) and the
// analytic levels (12, 13) open their rows from it, so that every level opens an account alike.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis/accounts/posting/TurnoverLevelQuery.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace analysis {

// Amounts in whole units of the firm's decimals, so that sums and nettings are exact.
struct WholeUnits {
    double Scale = 100;
    std::int64_t Of(double v) const { return std::llround(v * Scale); }
    double Back(std::int64_t u) const { return static_cast<double>(u) / Scale; }
};
WholeUnits AmountUnits(data::Session& db);
WholeUnits QuantityUnits(data::Session& db);

// The sums of one part of a key in whole units.
struct LineSums {
    std::int64_t Dt = 0, Kt = 0, KolDt = 0, KolKt = 0;
    bool Zero() const { return Dt == 0 && Kt == 0 && KolDt == 0 && KolKt == 0; }
};

struct PeriodLines {
    TurnoverLevelQuery Lines;      // the accounts and the path: no dates, no user filter
    TurnoverLevelQuery PeriodOnly; // what only the period's part keeps (the user filter, a mask)
    core::DateTime From, To;
    std::string Key; // the grouping columns, each a column of the lines ("Smetka", "An1, KorSm")
    int KeySize = 0; // how many columns Key names
};

// For each key and part: the least account of the key, the key's values ("" for none), whether
// the part lies before the period, and its sums.
using PeriodLinesSink =
    std::function<void(const std::string& account, const std::vector<std::string>& key, bool before,
                       const LineSums& sums)>;
void SumPeriodLines(data::Session& db, const PeriodLines& r, const PeriodLinesSink& add);

} // namespace analysis
