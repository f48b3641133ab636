// A generated large firm for the ledger's statements: from a seed, a year of balanced documents
// of several types written through the posting writer into both arrays (the last month's partly
// still daily), with analytic levels on settlement accounts, reversals, foreign-currency
// postings beside their values in leva, and balanced opening balances on the accounts and on
// their analytic paths alike.
#pragma once
#include <cstdint>

namespace data {
class Session;
}

namespace testkit {

struct LargeFirmOptions {
    std::uint32_t Seed = 20120101;
    int Year = 2012;
    int Documents = 1000;
    int MaxPostingsPerDocument = 4;
};

struct LargeFirmFacts {
    int Documents = 0;
    int Postings = 0;
    int Reversals = 0;
    int CurrencyPostings = 0;
};

LargeFirmFacts SeedLargeFirm(data::Session& firm, const LargeFirmOptions& options = {});

} // namespace testkit
