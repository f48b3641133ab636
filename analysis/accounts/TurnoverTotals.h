// The totals panel of the account turnover and expenses analyses: which sums a level shows and
// their texts, taken from the field values of the level's rows, and the sums of the rows marked
// at level 1.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DataSet.h"

namespace analysis {

// The twelve cells: opening Dt, Kt, turnover Dt, Kt, closing Dt, Kt of the money row, then the
// same of the second row (quantities, or the marked rows at level 1).
struct LevelTotals {
    std::array<std::string, 12> Text;
    std::array<bool, 12> Shown{};
    bool OpeningLabels = false, ClosingLabels = false, SecondRow = false;
};

// The sum rounded half to even to 2 decimals in its shortest form ("1200", "-45.5", "0");
// "0.00" when there is no sum.
std::string TotalText(std::optional<double> sum);

// The totals of a level's rows; a sum is taken only from a column the rows have.
LevelTotals SumLevel(data::DataSet& rows, int level, int flag, bool kolFL, int vidSm,
                     bool userFilter);

// The six amounts of the marked rows at level 1 (opening, turnover, closing, Dt and Kt), each
// unrounded in its shortest form.
std::array<std::string, 6> MarkedSums(data::DataSet& rows,
                                      const std::vector<data::DataSet::Bookmark>& marked);

} // namespace analysis
