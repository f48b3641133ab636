// The budget print (feature 3/955/9552): asks the year, month, language, currency with its rate
// and the rounding, recalculates the year with them and previews the budget against its actuals.
#pragma once
#include <string>

namespace bank {

void PrintBudgetReport(const std::string& Title);

// Registers the procedure under its feature target.
void RegisterBudgetPrint();

} // namespace bank
