// The day-by-day and month-by-month series of the chart reports: balances carried from day to
// day, last year's column merged by day without 29 February, and the ratio of a month.
#pragma once
#include <vector>

#include "platform/core/DateTime.h"

namespace reporting {

struct DayAmount {
    core::DateTime Data{};
    double Suma = 0;
};

// One row per day from start to end: the start day shows the opening balance, every further day
// the balance after the last day with movements before it. Movements may come from several
// posting arrays in any order; a date that appears more than once counts once with their sum.
// An end before the start gives no rows.
std::vector<DayAmount> DailyBalances(double opening, const std::vector<DayAmount>& movements,
                                     core::DateTime start, core::DateTime end);

// Pairs this year's rows with last year's by position after leaving out 29 February on both
// sides; the result has this year's days (without 29 February) and last year's value.
struct DayComparison {
    core::DateTime Data{};
    double ThisYear = 0;
    double LastYear = 0;
};
std::vector<DayComparison> MergeLastYearColumn(const std::vector<DayAmount>& thisYear,
                                               const std::vector<DayAmount>& lastYear);

// The value of ratio number `ratio` (1..19) for a month: the numerator times 360 for ratio 13
// and times 100 for ratio 19, divided by the denominator; 0 when the denominator is 0.
double RatioValue(int ratio, double numerator, double denominator);

} // namespace reporting

#include <string>

namespace reporting {

// The daily balance of the account from start to end through the server: the balance of the
// month before the start month, the postings of the start month before the start day and the
// postings of the period, of both posting arrays, all with bound values. False when the server
// refused a statement.
bool LoadDailyAccountBalances(const std::string& account, core::DateTime start, core::DateTime end,
                              std::vector<DayAmount>& rows);

} // namespace reporting
