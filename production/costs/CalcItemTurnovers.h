// The turnovers by calculation items of a production account (3/333/3511): per item of the
// account and per expression of its VzemaSeOt the month's amount (TmpStatComp), and the balances
// of account 6111 by analytics up to the month (SalStat), both in the workstation's Temp.
#pragma once
#include <string>

namespace production {

// The account part of an expression: what stands before the first "/" with every character that
// is not a digit made a blank, trimmed ("D6111/12/0" gives "6111").
std::string ExpressionAccount(const std::string& expr);

// Both tables replaced; false (nothing replaced) when the balances cannot be read.
bool BuildCalcItemTurnoverTables(int year, int month, const std::string& account);
// Year, month, "Производствена сметка" (asked again while blank) and the confirmation under the
// summary window titled by the caption, then the tables; no window of its own.
void BuildCalcItemTurnovers(const std::string& caption);

} // namespace production
