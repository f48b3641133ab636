// The analytic balance levels of the account turnover analysis: level 12, the selected
// account(s) per combination of the chosen analytic codes, and level 13, every account per codes
// of levels 1 to n, each row with its opening, turnover and closing, netted to one side.
#pragma once
#include "analysis/accounts/posting/TurnoverSelection.h"
#include "platform/data/DataForward.h"

namespace analysis {

// Level 12's bits of AnNivo beside the analytic levels: rows without balances and rows without
// turnover left out.
constexpr int kAnNoBalances = 32;
constexpr int kAnNoTurnover = 64;

// Appends the level's rows to `t` (a table of NewTurnoverLevelTable); throws core::Error when
// level 12 has no analytic level chosen or the rows are too many.
void BuildAnalyticBalances(data::Session& db, const TurnoverSelection& s, data::MemTable& t);

} // namespace analysis
