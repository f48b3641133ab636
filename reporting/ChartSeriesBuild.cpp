// Daily balances, the leap-day merge and the monthly ratios of the chart reports.
#include "reporting/ChartSeriesBuild.h"

#include <cmath>
#include <map>

namespace reporting {

namespace {

long long DayNo(core::DateTime d) {
    return static_cast<long long>(std::floor(d.value + 1e-9));
}

bool IsLeapDay(core::DateTime d) {
    const core::DateParts p = core::DecodeDate(d);
    return p.month == 2 && p.day == 29;
}

} // namespace

std::vector<DayAmount> DailyBalances(double opening, const std::vector<DayAmount>& movements,
                                     core::DateTime start, core::DateTime end) {
    std::vector<DayAmount> out;
    const long long first = DayNo(start), last = DayNo(end);
    if (last < first)
        return out;
    // Running balance after each day with movements (both arrays summed by date).
    std::map<long long, double> byDay;
    for (const DayAmount& m : movements) {
        const long long d = DayNo(m.Data);
        if (d != 0 && d >= first && d <= last)
            byDay[d] += m.Suma;
    }
    std::map<long long, double> after;
    double running = opening;
    for (const auto& [d, saldo] : byDay) {
        running += saldo;
        after[d] = running;
    }
    out.reserve(static_cast<std::size_t>(last - first + 1));
    out.push_back({core::DateTime(static_cast<double>(first)), opening});
    double value = opening;
    if (auto it = after.find(first); it != after.end())
        value = it->second; // the start day's movements count from the next day on
    for (long long d = first + 1; d <= last; ++d) {
        if (auto it = after.find(d); it != after.end())
            value = it->second;
        out.push_back({core::DateTime(static_cast<double>(d)), value});
    }
    return out;
}

std::vector<DayComparison> MergeLastYearColumn(const std::vector<DayAmount>& thisYear,
                                               const std::vector<DayAmount>& lastYear) {
    std::vector<DayAmount> last;
    for (const DayAmount& r : lastYear)
        if (!IsLeapDay(r.Data))
            last.push_back(r);
    std::vector<DayComparison> out;
    std::size_t i = 0;
    for (const DayAmount& r : thisYear) {
        if (IsLeapDay(r.Data))
            continue;
        DayComparison c{r.Data, r.Suma, 0};
        if (i < last.size())
            c.LastYear = last[i++].Suma;
        out.push_back(c);
    }
    return out;
}

double RatioValue(int ratio, double numerator, double denominator) {
    if (ratio == 13)
        numerator *= 360;
    else if (ratio == 19)
        numerator *= 100;
    return denominator == 0 ? 0 : numerator / denominator;
}

} // namespace reporting

#include <memory>
#include <optional>

#include "common/ServerAccess.h"
#include "ledger/workstation/BalancesAtDate.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"

namespace reporting {

bool LoadDailyAccountBalances(const std::string& account, core::DateTime start, core::DateTime end,
                              std::vector<DayAmount>& rows) {
    rows.clear();
    const core::DateParts s = core::DecodeDate(start);
    double opening = ledger::AccountBalanceForMonth(account + "/*/*/*/*/*", s.year, s.month - 1,
                                                    false, false, false);
    const std::string before = " WHERE Smetka = :acc AND Godina = :y AND Mesec = :m "
                               "AND DataSch < :d";
    std::unique_ptr<data::MemTable> t;
    if (!common::ServerSqlTable(
            "SELECT SUM(SumDt) AS PrihodSt, SUM(SumKt) AS RazhodSt FROM DbSysA.S_MST_A" + before +
                " UNION ALL SELECT SUM(SumDt), SUM(SumKt) FROM DbSysD.S_MST_D" + before,
            {{"acc", account}, {"y", s.year}, {"m", s.month}, {"d", core::ToIsoDate(start)}}, 1, t))
        return false;
    t->Open();
    for (t->First(); !t->Eof(); t->Next())
        opening += t->FieldByName("PrihodSt").AsFloat() - t->FieldByName("RazhodSt").AsFloat();

    const std::string period = " WHERE Smetka = :acc AND DataSch BETWEEN :from AND :to "
                               "GROUP BY DataSch";
    if (!common::ServerSqlTable(
            "SELECT DataSch AS Data, SUM(SumDt) - SUM(SumKt) AS Saldo FROM DbSysA.S_MST_A" +
                period + " UNION ALL SELECT DataSch, SUM(SumDt) - SUM(SumKt) FROM DbSysD.S_MST_D" +
                period,
            {{"acc", account}, {"from", core::ToIsoDate(start)}, {"to", core::ToIsoDate(end)}}, 1,
            t))
        return false;
    t->Open();
    std::vector<DayAmount> movements;
    for (t->First(); !t->Eof(); t->Next()) {
        data::Field& d = t->FieldByName("Data");
        if (d.IsNull())
            continue;
        const data::FieldType type = d.DataType();
        const std::optional<core::DateTime> day =
            type == data::FieldType::Date || type == data::FieldType::DateTime
                ? std::optional<core::DateTime>(d.AsDateTime())
                : core::FromIso(d.AsString());
        if (day)
            movements.push_back({*day, t->FieldByName("Saldo").AsFloat()});
    }
    rows = DailyBalances(opening, movements, start, end);
    return true;
}

} // namespace reporting
