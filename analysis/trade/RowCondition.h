// What the selected rows of a level give the next level: the condition as steps with the rows'
// values (read from the level's fields, never from the cells' texts), its words and the
// grouping's name on the path.
#pragma once
#include <string>
#include <vector>

#include <optional>

#include "analysis/trade/DrillHistory.h"
#include "analysis/trade/LevelQuery.h"
#include "platform/data/DataSet.h"

namespace analysis {

struct RowSelection {
    std::vector<DrillStep> Path;
    std::string Words;
    std::string Name;
    bool Unchanged = false; // the grouping keeps the pending condition as it is
};

// The rows are the level's selected rows in order (at least the current one); anMask is the
// analytic-level mask of groupings 1 and 2; byDate the "По дати" option (0, 1, 2).
RowSelection SelectRows(const Grouping& g, data::DataSet& level,
                        const std::vector<data::DataSet::Bookmark>& rows, int anMask, int byDate);

// The selection as the history's pending condition (a grouping whose rows give none clears
// it); the words "Филтър по:" shows then, or nothing when they stay as they are.
std::optional<std::string> TakeSelection(DrillHistory& history, const Grouping& g,
                                         const RowSelection& sel);

} // namespace analysis
