// The two levels of the debts analysis that are tables of their own, shown with
// "Select * From MT_Mesec": the accounts with each pair of sides netted, and the schedule of the
// remaining amounts per counterparty by month of due date.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace analysis {

// The name the window registers the level table under with its local SQL.
inline constexpr const char* kDebtLevelSource = "MT_Mesec";

// A copy of the accounts level with DtNach/KtNach and DtEnd/KtEnd netted: at most one side of
// each pair is not zero.
std::unique_ptr<data::MemTable> NetAccountsLevel(data::DataSet& level);

// The months (month, year) from the month of `from` to that of `to`.
std::vector<std::pair<int, int>> DebtMonths(core::DateTime from, core::DateTime to);

// One row per counterparty of kind `vid` in the analysis table: NSum (due before the first
// month, or no due date), M<m>_<yyyy> per month (null while nothing falls in it), KSum (due
// after the last month).
std::unique_ptr<data::MemTable> MonthlyDebtsTable(data::DataSet& analysis, core::DateTime from,
                                                  core::DateTime to, int vid);

} // namespace analysis
