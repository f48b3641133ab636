// The reports that answer with a chart: the daily cash balance, optionally against the same
// period a year before.
#pragma once
#include <string>

namespace ui {
class Component;
}

namespace reporting {

// Asks the period and whether to compare with the year before, builds the daily balances of the
// cash account (local setting 1/707/7073/0) and shows them in the chart window.
void ShowCashBalanceChart(const std::string& title);

} // namespace reporting
