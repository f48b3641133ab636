// The grid columns of a level of the account turnover analysis: two heading rows with merged
// debit/credit (or quantity/amount) pairs at levels 1, 12, 20 and 21, one elsewhere; hidden
// "nev" columns left out; names left, amounts right, bold headings.
#pragma once
#include <string>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/ui/DBGrid.h"

namespace analysis {

// The columns of the rows' fields as captioned; amountMask formats the account list's amounts.
std::vector<ui::DBGridColumn> TurnoverGridColumns(data::DataSet& rows, int level, bool kolFL,
                                                  int vidSm, const std::string& amountMask);

} // namespace analysis
