// The display statement of a level of the account turnover analysis: the level's rows grouped
// and named for the grid, over the level's table "obr", the chart "Ms" (Ms_Id, Ms_Text) and the
// account groups "AGroup" (AGroup_Id, AGroup_Text), with every value from the selection bound.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "analysis/accounts/posting/TurnoverSelection.h"
#include "platform/data/Value.h"

namespace analysis {

struct LevelDisplaySql {
    std::string Sql;
    std::vector<std::pair<std::string, data::Value>> Params;
    int ColStorno = 0; // the grid column of BelStorno at level 3 (after the fixed column)
};

// Throws core::Error for a level the analysis does not know.
LevelDisplaySql ComposeLevelDisplay(const TurnoverSelection& s);

// The chosen analytic levels (1..5) of AnNivo: its bits, or at level 13 a count.
std::vector<int> ChosenAnalyticLevels(int level, int anNivo);

} // namespace analysis
