// The parameter wizards of the balance sheet (current and older layout) and of the income
// statement: year, month, branch, language and the named setting, then the preview.
#pragma once
#include <string>

namespace ledger {

// Option "eng" prints the older layout with the English captions.
void RunBalanceSheet(bool NewLayout, const std::string& Option = "");
void RunIncomeStatement();

} // namespace ledger
