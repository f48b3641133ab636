// The print of a stock availability level: every column offered in the print-fields dialog, the
// chosen columns placed line by line on the level's layout, a sum under each summable column,
// and the preview under the window's title.
#pragma once
#include <vector>

#include "analysis/trade/LevelPrint.h"

namespace analysis {

class TIntrNal;

// The lines and places of the chosen widths: 718 a line, 1047 in landscape; a width above the
// line is cut to it, and the last column fills the rest of its line.
LevelPrintPlan PlanStockPrint(const std::vector<int>& widths, bool landscape);

// Fills the layout with the titles and the chosen fields of the level (read in place).
void FillStockLayout(TIntrNal& layout, data::DataSet& level, const std::vector<int>& fields,
                     const std::vector<int>& widths, bool landscape,
                     const LevelPrintTitles& titles);

// "Печат": the dialog (widths from the grid's columns), then the preview. False when the dialog
// was left.
bool PrintStockLevel(data::DataSet& level, const ui::DBGrid& grid, const LevelPrintTitles& titles);

} // namespace analysis
