// The parts the trade analysis windows share: the period box with its date fields, the filter
// box, the window keys (F1 the work year, F2 the work month, F5 maximise, F12 the request), the
// grid's sort as an order and back, and a row command that shows what failed.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "analysis/trade/DrillHistory.h"
#include "analysis/trade/LevelQuery.h"
#include "platform/data/DataSet.h"

namespace ui {
class Component;
class DBGrid;
class Form;
class GroupBox;
class Label;
class MaskEdit;
} // namespace ui

namespace analysis {

// " За периода " with "От" and "До", both with the date mask.
void BuildPeriodBox(ui::GroupBox& box, ui::Label& fromLabel, ui::MaskEdit& from, ui::Label& toLabel,
                    ui::MaskEdit& to);
// The date fields: "+" writes today and moves on, Enter moves on, a double click opens the
// calendar, a change calls `changed`.
void BindPeriodFields(ui::MaskEdit& from, ui::MaskEdit& to, const std::function<void()>& changed);
void PeriodFieldKeyPress(ui::Component& sender, char32_t& key);
void PeriodFieldDblClick(ui::Component& sender);
// "Филтър по:" with the filter's words ("Всичко").
void BuildFilterBox(ui::GroupBox& box, ui::Label& words);

// F1 the session's work year, F2 its work month (each then `request`), F5 maximises or
// restores, F12 `request` while `canRequest`. False for any other key.
bool AnalysisWindowKey(ui::Form& form, int key, ui::MaskEdit& from, ui::MaskEdit& to,
                       bool canRequest, const std::function<void()>& request);
// The work year or month into the two fields; false when the session's month is no month.
void SetWorkYearPeriod(ui::MaskEdit& from, ui::MaskEdit& to);
bool SetWorkMonthPeriod(ui::MaskEdit& from, ui::MaskEdit& to);

// The grid's sort as "a, b DESC" (the field names through `column` when given), joined by
// `separator`; empty when unsorted.
std::string GridSortList(const ui::DBGrid& grid, const std::string& separator = ", ",
                         const std::function<std::string(const std::string&)>& column = {});
// "Order By a, b DESC" (the prefix optional) as columns.
std::vector<OrderColumn> ParseOrderText(const std::string& text);

// "Изчистване на филтрите": the next request starts anew; "Всичко" shown.
void ClearAllFilters(DrillHistory& history, ui::Label& words);
// "Изчистване само на текущия филтър": the next level has no condition; the level's words shown.
void ClearCurrentFilter(DrillHistory& history, ui::Label& words, const ui::Label& levelWords);
// "Рефреш": the request with the period's table asked for again, the grid's sort put back.
void RefreshKeepingSort(ui::DBGrid& grid, std::string& from, std::string& to,
                        const std::function<void()>& request);

// A click on a column title: the grid sorted as the click says and the level built again by
// `rebuild` (which reads the grid's new sort); the sort as it was when that fails.
void SortByTitle(ui::DBGrid& grid, int col, const std::function<bool()>& rebuild);

// The rows a click in the grid means: the selected ones, else the current one.
std::vector<data::DataSet::Bookmark> RowsMeant(const ui::DBGrid& grid, data::DataSet& level);

// A service of another subsystem that fails shows its message; the window stays as it was.
void RunAnalysisCommand(const std::function<void()>& command);

} // namespace analysis
