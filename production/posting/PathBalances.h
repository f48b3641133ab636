// The balances of an account's analytic paths from the turnover tables of both arrays: debit
// minus credit of the chosen months, with or without the year's opening, summed by the first
// levels of the path.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace production {

struct PathBalanceQuery {
    int Year = 0;
    int FromMonth = 1, ToMonth = 12; // 1..12
    bool WithOpening = false;
    std::string Account;
    std::array<std::string, 5> Levels; // the code a level must have; empty or "*": any
    int GroupLevels = 5;               // the levels 1..GroupLevels that make a path (1..5)
};

struct PathBalance {
    std::array<std::string, 5> An; // levels above GroupLevels stay empty
    double Balance = 0;
};

// In path order; paths whose balance is 0 are left out. Throws core::Error for a period or a
// level count out of range, or more paths than a run may hold.
std::vector<PathBalance> PathBalances(data::Session& db, const PathBalanceQuery& q);

} // namespace production
