// The sales and purchases analysis table: its columns (one row per document line) and the
// monthly columns of a period, and the period checks the window and the server share.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/FieldDefs.h"

namespace analysis {

// The name under which a window registers the loaded table with its local SQL.
inline constexpr const char* kSalesAnalysisSource = "Glava";

// The months (month, year) of a period, from the start month to the end month.
std::vector<std::pair<int, int>> AnalysisMonths(core::DateTime from, core::DateTime to);

// The table's fields: the document line's own columns, then M<m>_<y> (value), DM<m>_<y> (value
// without VAT) and KM<m>_<y> (quantity) for each month of the period.
std::vector<data::FieldDef> SalesAnalysisFields(core::DateTime from, core::DateTime to);

// A period spans too many calendar years when its end year lies 6 or more after its start year.
bool PeriodTooLong(core::DateTime from, core::DateTime to);

// A "dd.mm.yyyy" or ISO date text; nothing when it is no valid date.
bool ParseAnalysisDate(const std::string& text, core::DateTime& out);

} // namespace analysis
