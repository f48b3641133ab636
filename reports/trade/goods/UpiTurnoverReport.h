// The UPI turnover report (3/330/3382): for the account of the settings and a range of months,
// the opening balance, receipts, issues and closing balance of every article in quantity and
// value, optionally by expense item.
#pragma once
#include <memory>
#include <string>

#include "platform/data/DataForward.h"

namespace trade {

struct UpiQuery {
    int Year = 0, MonthFrom = 1, MonthTo = 12;
    std::string Account;   // a stock account described in ForGroup30
    std::string Warehouse; // the code of its warehouse level; empty: all
    std::string Group;     // the article group always listed; empty: none
    int ExpenseLevel = 0;  // the level of the expense items 1..5; 0: articles only
    bool SortByAltCode = false;
};

void ReportUpiTurnover();
// The report's rows (kod, Mat, AltKod, Razh, ImeMat, ImeRazh and the eight numbers) ordered by
// the sort code; null after a message when the account is not a stock account.
std::unique_ptr<data::MemTable> ReadUpiTurnover(const UpiQuery& q);
bool PrintUpiTurnover(const UpiQuery& q);

} // namespace trade
