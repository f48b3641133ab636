// The analytic balance levels of the account turnover analysis: level 12, the selected
// account(s) per combination of the chosen analytic codes, and level 13, every account per codes
// of levels 1 to n, each row with its opening, turnover and closing, netted to one side.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "analysis/accounts/posting/TurnoverSelection.h"
#include "platform/data/DataForward.h"

namespace analysis {

// Level 12's bits of AnNivo beside the analytic levels: rows without balances and rows without
// turnover left out.
constexpr int kAnNoBalances = 32;
constexpr int kAnNoTurnover = 64;

// The names of analytic codes in the catalogues of the accounts' levels, each read once; the
// code itself when it has no name.
class AnalyticCodeTexts {
public:
    explicit AnalyticCodeTexts(data::Session& db) : db_(db) {}
    std::string Name(const std::string& account, int level, const std::string& code);

private:
    data::Session& db_;
    std::map<std::pair<std::string, int>, std::string> levelIds_;
    std::map<std::pair<std::string, std::string>, std::string> names_;
};

// Fills ImeAn<i> of the chosen analytic levels from the codes An<i> of each row's account.
void NameAnalyticCodes(data::Session& db, const TurnoverSelection& s, data::MemTable& t);

// Appends the level's rows to `t` (a table of NewTurnoverLevelTable); throws core::Error when
// level 12 has no analytic level chosen or the rows are too many.
void BuildAnalyticBalances(data::Session& db, const TurnoverSelection& s, data::MemTable& t);

} // namespace analysis
