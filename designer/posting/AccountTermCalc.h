// The value of one account term over a report period, computed from the ledger's arrays.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "designer/posting/TermSets.h"
#include "platform/core/DateTime.h"

namespace data {
class Session;
}

namespace designer {

struct TermCalcOptions {
    int BelS = 0;                 // the row kind the sets require
    bool HyphensAllowed = false;  // a "-" after the leading sign
    TermSetCache* Sets = nullptr; // sets shared between the terms of one calculation
};

// 0 for an invalid term (and for a term without a kind); a database failure throws.
double CalcAccountTerm(data::Session& db, std::string_view term, core::DateTime p1,
                       core::DateTime p2, const TermCalcOptions& options = {});

// Builds into options.Sets, before the terms are calculated one by one, the sets of the terms
// that differ from others only by their account: one grouped read for each such group. The
// values stay those of the terms one by one; a term that fails is left to its own calculation.
void PrefetchAccountTerms(data::Session& db, const std::vector<std::string>& terms,
                          core::DateTime p1, core::DateTime p2, const TermCalcOptions& options);

} // namespace designer
