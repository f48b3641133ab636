// The eleven groupings of the receivables and payables analysis as data: the select list of a
// level for payables (kind 1) or receivables (kind 2), its group-by and order, captions, whether
// the paid filter applies, and what a selected row gives the next level. The days filter and
// the paid filter as conditions of a level.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analysis/trade/LevelQuery.h"
#include "analysis/trade/SalesGroupings.h"

namespace analysis {

inline constexpr int kDebtGroupingCount = 11;
inline constexpr int kDebtAccounts = 1; // nets each account's sides
inline constexpr int kDebtMonths = 10;  // the schedule by month of due date

struct DebtGrouping {
    Grouping Rows;         // Item, Caption, GroupBy, Order, the row's condition, path name
    std::string LevelName; // in the window's caption
    bool PaidFilter = false;
    std::vector<SelectItem> Select;
};

// The grouping of an index for kind 1 or 2; throws core::Error outside 0-10.
DebtGrouping DebtGroupingOf(int index, int vid);

// The words after "Скрили сте полето:" for the column a grouping's selection reads; empty for
// the groupings without one.
std::string DebtHiddenFieldWords(int index);
// The warning when the grid hides a column the selection of the grouping reads; empty when none
// is hidden.
std::string DebtHiddenFieldWarning(int index, const std::vector<std::string>& shownFields);

// The items of "Филтър дни": "*", then the delay-day filters of FiltyrDniZakysnenie in the
// table's order. When the table cannot be read only "*", and "Не са въведени дни закъснения" is
// shown.
std::vector<std::string> DebtDayItems();
// The conditions on Dni of an item ("*" none, ">30 & <=60" two); nullopt for a text that is no
// comparison of Dni with a whole number.
std::optional<std::vector<DrillStep>> DebtDayFilter(const std::string& item);
// "Всички", "Само платени", "Само неплатени" as the level's having condition (none for 0).
std::vector<std::string> DebtPaidHaving(int item);

// The level of a grouping over the loaded table: kind, days filter, paid filter and the path.
LevelQuery DebtLevelQuery(int index, int vid, const std::vector<DrillStep>& days, int paid,
                          const std::vector<DrillStep>& path);

} // namespace analysis
