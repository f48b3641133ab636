// The day-by-day and month-by-month series of the chart reports: balances carried from day to
// day, last year's column merged by day without 29 February, and the ratio of a month.
#pragma once
#include <vector>

#include "platform/core/DateTime.h"

namespace reporting {

// A value and a quantity of a day (the cash reports leave the quantity 0).
struct DayAmount {
    core::DateTime Data{};
    double Suma = 0;
    double Kol = 0;
};

// The running value and quantity after each day of start..end with movements, in date order.
// Movements may come from several posting arrays in any order; a date that appears more than
// once counts once with their sum.
std::vector<DayAmount> RunningBalances(const DayAmount& opening,
                                       const std::vector<DayAmount>& movements,
                                       core::DateTime start, core::DateTime end);

// One row per day from start to end out of the running balances: the start day shows the
// opening balance, every further day the balance after the last day with movements up to it
// (the start day's movements count from the next day on). An end before the start gives no rows.
std::vector<DayAmount> DailyFromRunning(const DayAmount& opening,
                                        const std::vector<DayAmount>& running, core::DateTime start,
                                        core::DateTime end);

// DailyFromRunning of RunningBalances.
std::vector<DayAmount> DailyBalances(double opening, const std::vector<DayAmount>& movements,
                                     core::DateTime start, core::DateTime end,
                                     double openingKol = 0);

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

#include <memory>
#include <string>

namespace data {
class Session;
class Table;
} // namespace data

namespace reporting {

// The postings a daily balance reads: those of the account, and with levels from 1 to 5 only
// those whose analytic level WarehouseLevel is Warehouse and ItemLevel is Item.
struct BalanceSubject {
    std::string Account;
    int WarehouseLevel = 0, ItemLevel = 0;
    std::string Warehouse, Item;
    // The account path of the balance services: the account, then per level "/" + Warehouse,
    // "/" + Item or "/*".
    std::string Path() const;
};

// Longest period, in days, a daily chart takes.
constexpr int kMaxChartDays = 5000;

// The opening value and quantity of the subject at the start date and its movements from start
// to end by day, through the server: the balance of the month before the start month, the
// postings of the start month before the start day, the postings of the period, of both posting
// arrays, all with bound values. False when the server refused a statement or a level is outside
// 1..5.
bool LoadAccountMovements(const BalanceSubject& subject, core::DateTime start, core::DateTime end,
                          DayAmount& opening, std::vector<DayAmount>& movements);

// The daily balance of the account from start to end (LoadAccountMovements, DailyBalances).
bool LoadDailyAccountBalances(const std::string& account, core::DateTime start, core::DateTime end,
                              std::vector<DayAmount>& rows);

// A result table of the chart reports in Temp of the work session: Data (date) and the value
// fields (floats), keyed by Data when keyed; a table of that name is replaced. Returned open.
std::unique_ptr<data::Table> CreateChartTable(data::Session& work, const std::string& name,
                                              const std::vector<std::string>& valueFields,
                                              bool keyed);

// Writes the running balances into `tranz` (Data and the value field, and the quantity field
// when not empty): a date the table holds already has its row updated.
void StoreRunningBalances(data::Table& tranz, const std::vector<DayAmount>& running,
                          const std::string& sumField, const std::string& kolField);
// The rows of `tranz` as running balances in date order.
std::vector<DayAmount> ReadRunningBalances(data::Table& tranz, const std::string& sumField,
                                           const std::string& kolField);
// Appends the daily rows: Data, the value into sumField, the quantity into kolField (if any).
void AppendDailyRows(data::Table& table, const std::vector<DayAmount>& rows,
                     const std::string& sumField, const std::string& kolField);

} // namespace reporting
