// The reports that answer with a chart: the daily cash balance, optionally against the same
// period a year before; the daily stock of one item in one warehouse; a financial ratio month by
// month, optionally against the year before.
#pragma once
#include <string>
#include <vector>

namespace reporting {

// Asks the period and whether to compare with the year before, builds the daily balances of the
// cash account (local setting 1/707/7073/0) in Temp (Kasa_nal1, Kasa_nal2, Kasa_nal_tranz) and
// shows them in the chart window.
void ShowCashBalanceChart(const std::string& title);

// Asks what to show, the period, the kind of item, the warehouse and the item (again while the
// item has no account or its account is not a described material account), builds the daily
// value and quantity in Temp (Nal_Mat, Nal_Mat_tranz) and shows them in the chart window.
void ShowItemStockChart(const std::string& title);

// The names of the nineteen ratios, in the order of their numbers.
const std::vector<std::string>& RatioNames();

// Asks the ratio, the year, the months and whether to compare with the year before; computes
// the ratio of each month from the formulas of local setting 4/802/865/1 (line 2k-1 numerator,
// line 2k denominator) into Temp table S13Danni and shows it in the chart window. The session's
// working year and month are what they were afterwards.
void ShowRatioChart(const std::string& title);

} // namespace reporting
