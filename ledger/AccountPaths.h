// Account paths ("411/*/X/*/*/*"), the turnover block of a path on both paths (server operation
// OborotAN, or the analytic turnover tables of the local arrays) and the sums and balances taken
// from a block.
#pragma once
#include <string>

#include "common/AccountRecord.h"
#include "ledger/posting/Turnovers.h"

namespace ledger {

using ledger::AccountParts;
using ledger::TurnoverBlock;

using common::AccountRecord;

// The six texts joined by "/", always five separators.
std::string JoinAccountPath(const AccountRecord& Acc);
// The account, then "/" and each level, or "/*" for an empty level.
std::string MakeAccountPath(const std::string& Acc, const std::string& An1, const std::string& An2,
                            const std::string& An3, const std::string& An4, const std::string& An5);
void SplitAccountPath(const std::string& Path, AccountParts& Parts);
void ClearAccountParts(AccountParts& Parts);
// The account and levels of the posting context, up to the first empty one.
void CurrentAccountParts(AccountParts& Parts);
// Res: S from From (1-based) to the next "/" or the end; From: that "/" (or the length + 1).
void ReadPathSegment(const std::string& S, int& From, std::string& Res);

// The block of the path for Year (0: the working year). Always True.
bool LoadAccountTurnovers(const std::string& AccPath, TurnoverBlock& Block, bool Qty, int Year,
                          bool HierAn2, bool BelK2);

double SumTurnoverDebits(const TurnoverBlock& Block, int From, int To);
double SumTurnoverCredits(const TurnoverBlock& Block, int From, int To);
double TurnoverSaldoToMonth(const TurnoverBlock& Block, int N);

double SumDebitMonths(const std::string& AccPath, int Start, int End, bool Qty, int Year);
double SumCreditMonths(const std::string& AccPath, int Start, int End, bool Qty, int Year);
// Side "": debits minus credits; "D" debits; "K" credits. Rounded by the quantity or amount mask.
double AccountSaldoToMonth(const std::string& AccPath, int N, bool Qty, bool HierAn2,
                           const std::string& Side, bool BelK2, int Year);
double AccountTurnoverForMonth(const std::string& AccPath, int Month, bool Qty,
                               const std::string& Side, int Year);
// Months 1..Count, without the opening.
double AccountTurnoverToMonth(const std::string& AccPath, int Count, bool Qty,
                              const std::string& Side, bool BelK2, int Year);
// For a year after the working year the working year's closing balance is carried in.
double AccountSaldoForYearMonth(const std::string& AccPath, int Month, int Year, bool Qty);

} // namespace ledger
