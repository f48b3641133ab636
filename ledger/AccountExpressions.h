// Account expressions of statement formulas: the syntax check with its messages, the value of
// one expression (computed by the server from the firm's turnover tables), lists of
// expressions, and the corrections of table SKor.
#pragma once
#include <string>

namespace ledger {

// 0 when valid, else the number of the first error.
int CheckAccountExpr(const std::string& Expr);
// Expr with KLON replaced by the branch number when the setting asks for it.
std::string ReplaceBranchWord(const std::string& Expr);
// Year 0: the working year. Shared: the letter-case setting read from the firm's settings,
// else from the workstation's own. The kind of rows, the minus rule and the rounding of
// analytic balances follow AccountExprBelS, AccountExprMinusAllowed and the session's masks.
double EvalAccountExpr(const std::string& Expr, int Month, int Year, bool Shared);
// The sum of the "," items, each rounded up by the amount mask; "" gives 0.
double SumAccountExprList(const std::string& Exprs, int Month, int Year, bool KeepNastrTable);
// A warning for every item that fails the check; always 1.
int CheckAccountExprList(const std::string& Exprs, const std::string& FieldName);
// Shows "Стойността на '<Expr>' e <value>". Year 0: the working year; Month 0 the working month.
void ShowAccountExprValue(const std::string& Expr, int Year = 0, int Month = 0);
// The correction of table SKor for the account part of Expr; 0 without one.
double EvalCorrectedExpr(const std::string& Expr, int Month, const std::string& Find,
                         const std::string& Replace, int Year, bool Flag);
double SumCorrectedExprList(const std::string& Exprs, int Month, const std::string& Find,
                            const std::string& Replace, int Year, bool Flag);

} // namespace ledger
