// The customers' open invoices at a month's end with their due date, amount, remainder, days
// overdue and delay bracket, and the rankings of the largest balances of customers and
// suppliers; both from the analytic balances of the accounts of the debt formulas (ForFakt).
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

inline constexpr const char* kDelayFormulaError = "Грешка в таблицата FORFAKT!";

// The last day of the month.
core::DateTime MonthEnd(int year, int month);
// Its text without leading zeros: "29.2.2012".
std::string MonthEndText(int year, int month);

// 1 below 30 days, 2 from 30 to 60, 3 from 61 to 90, 4 from 91 to 120, 5 above 120.
int DelayBracket(int days);

// The invoices of formula 4's accounts with a debit balance at the month's end (one customer or
// all): KtM5 (bracket), GrName, DtM5 (days overdue), NDost, CustName, Godina, NDoc, SrokPl
// (text), DtM6 (invoice amount), DtM4 (remainder), ordered by KtM5, DtM5, NDost, Godina, NDoc.
// The due date and amount are the sales invoice's (head lines 33 and 32); an invoice the register
// lacks keeps its document date and the amount 0. Throws core::Error(kDelayFormulaError) when
// formula 4 is missing.
std::unique_ptr<data::MemTable> CustomerInvoiceDelays(data::Session& db, int year, int month,
                                                      const std::string& customer);

// Formula 4 (customers, the debit balances) or 3 (suppliers, the credit balances) summed per
// partner at the month's end, the largest first, at most `rows`: Klient, Suma, Name. Throws
// core::Error(kDelayFormulaError) when the formula is missing.
std::unique_ptr<data::MemTable> TopDebtBalances(data::Session& db, int year, int month, int formula,
                                                int rows);

} // namespace trade
