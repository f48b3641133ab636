// The value of one account term over a report period, computed from the ledger's arrays.
#pragma once
#include <string_view>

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

} // namespace designer
