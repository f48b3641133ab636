// The parameter wizards of the balance sheet (current and older layout), the income statement
// and the cash flow: year, month, branch, language and the named setting, then the preview.
#pragma once
#include <string>

namespace ledger {

// Option "eng" prints the older layout with the English captions.
void RunBalanceSheet(bool NewLayout, const std::string& Option = "");
void RunIncomeStatement();
// Kind 1 the current cash-flow layout, 0 the older one.
void RunCashFlowStatement(int Kind);
// Kind 831 the month's definition, 832 the year's.
void RunUnitResults(int Kind);
// Kind 1..9: the annexes of features 3/307/3071-3079.
void RunAnnexReport(int Kind);

} // namespace ledger
