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
