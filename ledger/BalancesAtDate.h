// Quantity, value and turnovers of an account path at a date (stock of an article in a
// warehouse, its average price).
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace ledger {

// Turnovers of the path in the date's month up to the date (the date itself when Inclusive).
// Server mode: the operation OborotiKymDataZaMesec; local mode: the local journal lines.
void GetMonthTurnover(const std::string& AccPath, double& DebitQty, double& CreditQty,
                      core::DateTime Date, double& DebitSum, double& CreditSum, bool Inclusive);
// Turnovers from the start of the date's year up to the date.
void GetAccountTurnoverToDate(const std::string& AccPath, double& DebitQty, double& CreditQty,
                              core::DateTime Date, double& DebitSum, double& CreditSum,
                              bool Inclusive);

// Debit minus credit of the path up to and including Month of Year, the path cut to the
// account's analytic levels (at most Nastr_1_703_788_788). 0 with a message for an unknown
// account or a year more than one after WorkYear. HierAn2 and BelK2 are taken by the caller's
// turnover loader and have no effect here.
double AccountBalanceForMonth(const std::string& AccPath, int Year, int Month, bool Qty,
                              bool HierAn2, bool BelK2);
double AccountBalanceAtDate(const std::string& AccPath, bool Qty, bool HierAn2, core::DateTime Date,
                            bool BelK2);
double GetAccountQtyAtDate(const std::string& AccPath, bool HierAn2, bool BelK2,
                           core::DateTime Date);
double GetAccountValueAtDate(const std::string& AccPath, bool HierAn2, core::DateTime Date);
// Quantity and value rounded up with their masks; AvgPrice 0 for a zero quantity.
void GetAccountQtyValuePrice(const std::string& AccPath, double& Qty, double& Value,
                             core::DateTime Date, double& AvgPrice, bool HierAn2, bool BelK2);
// Stock at Date: the year's opening and the turnovers up to Date, the postings of Date already
// stored among them (goods received in the morning can be sold that day); AvgPrice Value / Qty,
// 0 for a zero quantity.
void GetAccountStockAtDate(const std::string& AccPath, double& Qty, double& Value,
                           core::DateTime Date, double& AvgPrice);

// The account + "/99/99/99/99/99" for a path with levels when Nastr_6_67_777_1 is on; else Path.
void GeneralizeAccountPath(const std::string& Path, std::string& Res);

} // namespace ledger
