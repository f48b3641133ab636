// The prints of the account turnover analysis that reshape their layout at run time: the
// columns the user picks (TIntrPrint) and the analytic report (TPrnIntAn_Frm).
#pragma once
#include <cstddef>
#include <string>

#include "analysis/accounts/TurnoverPrint.h"

namespace analysis {

// What a landscape page adds to the right of a portrait one, and the width of the pair of
// quantity columns a print leaves out, in layout pixels.
inline constexpr int kLandscapeShift = 330;
inline constexpr int kHiddenPair = 138;

// Token `index` (from 0) of a level's saved state text, "@" between them.
std::string StateToken(const std::string& old, std::size_t index);

// The print-fields dialog, then the chosen fields left of the level's amount columns.
void PrintChosenColumns(TurnoverPrintLevel& level, data::DataSet& rows);
// Level 12: the analytic codes with their balances, turnovers and closing balances.
void PrintAnalyticReport(const TurnoverPrintLevel& level, data::DataSet& rows);

} // namespace analysis
