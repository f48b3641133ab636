// Daily balances, the leap-day merge and the monthly ratios of the chart reports.
#include "reporting/ChartSeriesBuild.h"

#include <cmath>
#include <map>

namespace reporting {

namespace {

// Turns postings into chart series in two stages: RunningBalances sums movements per day and
// accumulates them, then DailyFromRunning spreads those balances over every day of the period.
// LoadAccountMovements supplies the opening balance and the movements from the server, and
// LoadDailyAccountBalances chains the whole path for one account. The table helpers store running
// balances, read them back and append daily rows, so the stages can also meet in a table. Days are
// compared as whole numbers, which drops any time of day.
long long DayNo(core::DateTime d) {
    // The small addition keeps a date stored a hair below a whole number on its own day:
    // 44999.9999999999 gives 45000, not 44999.
    return static_cast<long long>(std::floor(d.value + 1e-9));
}

bool IsLeapDay(core::DateTime d) {
    const core::DateParts p = core::DecodeDate(d);
    return p.month == 2 && p.day == 29;
}

} // namespace

// The map's ascending keys give the date order that the accumulation relies on. With opening 100
// and movements of +50 on day 3, -20 on day 5 and +10 on day 3, the result is 160 for day 3 and
// 140 for day 5; day 4 gets no row.
std::vector<DayAmount> RunningBalances(const DayAmount& opening,
                                       const std::vector<DayAmount>& movements,
                                       core::DateTime start, core::DateTime end) {
    const long long first = DayNo(start), last = DayNo(end);
    std::map<long long, DayAmount> byDay;
    for (const DayAmount& m : movements) {
        const long long d = DayNo(m.Data);
        // Both ends of the period count as inside. Day 0 is dropped even when the period would
        // include it.
        if (d == 0 || d < first || d > last)
            continue;
        DayAmount& s = byDay[d];
        s.Suma += m.Suma;
        s.Kol += m.Kol;
    }
    std::vector<DayAmount> out;
    out.reserve(byDay.size());
    double suma = opening.Suma, kol = opening.Kol;
    for (const auto& [d, saldo] : byDay) {
        suma += saldo.Suma;
        kol += saldo.Kol;
        out.push_back({core::DateTime(static_cast<double>(d)), suma, kol});
    }
    return out;
}

// Carries the last known balance forward through days without an entry. With opening 100, running
// balances 160 on day 3 and 140 on day 5, and a period from day 3 to day 5, the rows are 100, 160,
// 140.
std::vector<DayAmount> DailyFromRunning(const DayAmount& opening,
                                        const std::vector<DayAmount>& running, core::DateTime start,
                                        core::DateTime end) {
    std::vector<DayAmount> out;
    const long long first = DayNo(start), last = DayNo(end);
    if (last < first)
        return out;
    // The pointers refer into `running`, which outlives this map. If a day occurs twice there, the
    // later entry wins, because running balances are totals and must not be added up.
    std::map<long long, const DayAmount*> after;
    for (const DayAmount& r : running)
        after[DayNo(r.Data)] = &r;
    out.reserve(static_cast<std::size_t>(last - first + 1));
    out.push_back({core::DateTime(static_cast<double>(first)), opening.Suma, opening.Kol});
    double suma = opening.Suma, kol = opening.Kol;
    for (long long d = first; d <= last; ++d) {
        if (auto it = after.find(d); it != after.end()) {
            suma = it->second->Suma;
            kol = it->second->Kol;
        }
        // The start day already has its opening row, so its own balance is only taken into the
        // carry here and first appears on the next day.
        if (d > first)
            out.push_back({core::DateTime(static_cast<double>(d)), suma, kol});
    }
    return out;
}

// Both stages need the same opening: the first adds it into its totals, the second shows it until
// the first movement takes effect.
std::vector<DayAmount> DailyBalances(double opening, const std::vector<DayAmount>& movements,
                                     core::DateTime start, core::DateTime end, double openingKol) {
    const DayAmount open{start, opening, openingKol};
    return DailyFromRunning(open, RunningBalances(open, movements, start, end), start, end);
}

// Pairing is by position, not by date, so both lists must begin on the same calendar day and have
// no gaps. Days for which last year has no row left get 0, and surplus rows of last year are
// ignored.
std::vector<DayComparison> MergeLastYearColumn(const std::vector<DayAmount>& thisYear,
                                               const std::vector<DayAmount>& lastYear) {
    std::vector<DayAmount> last;
    for (const DayAmount& r : lastYear)
        if (!IsLeapDay(r.Data))
            last.push_back(r);
    std::vector<DayComparison> out;
    std::size_t i = 0;
    for (const DayAmount& r : thisYear) {
        // Skipped without advancing `i`, so 1 March still meets 1 March when only this year has a
        // 29 February.
        if (IsLeapDay(r.Data))
            continue;
        DayComparison c{r.Data, r.Suma, 0};
        if (i < last.size())
            c.LastYear = last[i++].Suma;
        out.push_back(c);
    }
    return out;
}

// For ratio 13, 50 over 600 gives 50 * 360 / 600 = 30; for ratio 19, 50 over 200 gives 25.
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
#include "ledger/BalancesAtDate.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"

namespace reporting {

std::string BalanceSubject::Path() const {
    std::string path = Account;
    for (int level = 1; level <= 5; ++level) {
        if (level == WarehouseLevel)
            path += "/" + Warehouse;
        else if (level == ItemLevel)
            path += "/" + Item;
        else
            path += "/*";
    }
    return path;
}

namespace {

bool ValidLevel(int level) {
    return level >= 1 && level <= 5;
}

// Accepts a day delivered either as a date field or as ISO text. The caller leaves out rows whose
// day is null.
std::optional<core::DateTime> DateOf(data::Field& d) {
    if (d.IsNull())
        return std::nullopt;
    const data::FieldType type = d.DataType();
    if (type == data::FieldType::Date || type == data::FieldType::DateTime)
        return d.AsDateTime();
    return core::FromIso(d.AsString());
}

} // namespace

// The opening is built from two parts. For a start on 10 March these are the balance up to
// February and the postings of March before the 10th. The outputs are reset first and then filled
// step by step, so on false `opening` may hold only a part and must not be used.
bool LoadAccountMovements(const BalanceSubject& subject, core::DateTime start, core::DateTime end,
                          DayAmount& opening, std::vector<DayAmount>& movements) {
    movements.clear();
    opening = DayAmount{start, 0, 0};
    // Setting either level switches the quantity and the analytic filter on, and then both levels
    // must be valid and different. This check must come before the SQL is built, since the numbers
    // become part of the column names.
    const bool levels = subject.WarehouseLevel != 0 || subject.ItemLevel != 0;
    if (levels && (!ValidLevel(subject.WarehouseLevel) || !ValidLevel(subject.ItemLevel) ||
                   subject.WarehouseLevel == subject.ItemLevel))
        return false;
    const core::DateParts s = core::DecodeDate(start);
    const std::string path = subject.Path();
    // The two balance calls differ only in the fourth argument, which selects quantity instead of
    // value. For a January start the month passed is 0 of the same year.
    opening.Suma = ledger::AccountBalanceForMonth(path, s.year, s.month - 1, false, false, false);
    if (levels)
        opening.Kol = ledger::AccountBalanceForMonth(path, s.year, s.month - 1, true, false, false);

    // The level columns come from the checked level numbers; the codes are bound.
    std::string where = " WHERE Smetka = :acc";
    std::vector<std::pair<std::string, data::Value>> params{{"acc", subject.Account}};
    if (levels) {
        where += " AND An" + std::to_string(subject.WarehouseLevel) + " = :sklad AND An" +
                 std::to_string(subject.ItemLevel) + " = :mat";
        params.push_back({"sklad", subject.Warehouse});
        params.push_back({"mat", subject.Item});
    }
    // Each statement gets its own copy of the common parameters plus its own dates, so the names
    // bound for one do not reach the other.
    auto with = [&](std::vector<std::pair<std::string, data::Value>> more) {
        auto all = params;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };

    const std::string before = where + " AND Godina = :y AND Mesec = :m AND DataSch < :d";
    std::unique_ptr<data::MemTable> t;
    // UNION ALL matters here: a plain UNION would merge two equal rows, and equal sums from both
    // arrays would count once. Each half is an aggregate without grouping and yields one row even
    // if nothing matches.
    if (!common::ServerSqlTable(
            "SELECT SUM(SumDt) AS PrihodSt, SUM(SumKt) AS RazhodSt, SUM(KolDt) AS PrihodKol, "
            "SUM(KolKt) AS RazhodKol FROM DbSysA.S_MST_A" +
                before +
                " UNION ALL SELECT SUM(SumDt), SUM(SumKt), SUM(KolDt), SUM(KolKt) FROM "
                "DbSysD.S_MST_D" +
                before,
            with({{"y", s.year}, {"m", s.month}, {"d", core::ToIsoDate(start)}}), 1, t))
        return false;
    t->Open();
    for (t->First(); !t->Eof(); t->Next()) {
        opening.Suma += t->FieldByName("PrihodSt").AsFloat() - t->FieldByName("RazhodSt").AsFloat();
        if (levels)
            opening.Kol +=
                t->FieldByName("PrihodKol").AsFloat() - t->FieldByName("RazhodKol").AsFloat();
    }

    // Grouping happens within each array, so one date can come back twice, once from each.
    // RunningBalances joins such rows later.
    const std::string period = where + " AND DataSch BETWEEN :from AND :to GROUP BY DataSch";
    if (!common::ServerSqlTable(
            "SELECT DataSch AS Data, SUM(SumDt) - SUM(SumKt) AS SaldoSt, "
            "SUM(KolDt) - SUM(KolKt) AS SaldoKol FROM DbSysA.S_MST_A" +
                period +
                " UNION ALL SELECT DataSch, SUM(SumDt) - SUM(SumKt), SUM(KolDt) - SUM(KolKt) "
                "FROM DbSysD.S_MST_D" +
                period,
            with({{"from", core::ToIsoDate(start)}, {"to", core::ToIsoDate(end)}}), 1, t))
        return false;
    t->Open();
    for (t->First(); !t->Eof(); t->Next()) {
        if (const auto day = DateOf(t->FieldByName("Data")))
            movements.push_back({*day, t->FieldByName("SaldoSt").AsFloat(),
                                 levels ? t->FieldByName("SaldoKol").AsFloat() : 0.0});
    }
    return true;
}

// The subject keeps its levels at 0, so no quantity is read. On failure `rows` is left empty.
bool LoadDailyAccountBalances(const std::string& account, core::DateTime start, core::DateTime end,
                              std::vector<DayAmount>& rows) {
    rows.clear();
    DayAmount opening;
    std::vector<DayAmount> movements;
    BalanceSubject subject;
    subject.Account = account;
    if (!LoadAccountMovements(subject, start, end, opening, movements))
        return false;
    rows = DailyBalances(opening.Suma, movements, start, end);
    return true;
}

std::unique_ptr<data::Table> CreateChartTable(data::Session& work, const std::string& name,
                                              const std::vector<std::string>& valueFields,
                                              bool keyed) {
    auto t = std::make_unique<data::Table>(work, "Temp", name);
    t->AddFieldDef("Data", data::FieldType::Date, 0, keyed);
    for (const std::string& f : valueFields)
        t->AddFieldDef(f, data::FieldType::Float);
    // The key must be defined before CreateTable. Being unique, it refuses a second row for a
    // date, so repeated writes need the lookup that StoreRunningBalances does.
    if (keyed) {
        data::IndexDef key;
        key.Fields = "Data";
        key.Primary = true;
        key.Unique = true;
        t->AddIndex(key);
    }
    t->CreateTable();
    t->Open();
    return t;
}

// A found row has its values replaced, not increased, so storing the same balances again changes
// nothing. Other value fields of that row stay as they are. The commit comes only after the last
// row.
void StoreRunningBalances(data::Table& tranz, const std::vector<DayAmount>& running,
                          const std::string& sumField, const std::string& kolField) {
    data::Transaction tx(tranz.GetSession().Db());
    for (const DayAmount& r : running) {
        if (tranz.Locate("Data", {data::Value(r.Data)}))
            tranz.Edit();
        else
            tranz.Append();
        tranz.FieldByName("Data").SetAsDateTime(r.Data);
        tranz.FieldByName(sumField).SetAsFloat(r.Suma);
        if (!kolField.empty())
            tranz.FieldByName(kolField).SetAsFloat(r.Kol);
        tranz.Post();
    }
    tx.Commit();
}

// The map sorts by day whatever order the table delivers; if a day occurs more than once, the row
// read last wins.
std::vector<DayAmount> ReadRunningBalances(data::Table& tranz, const std::string& sumField,
                                           const std::string& kolField) {
    std::map<long long, DayAmount> byDay;
    for (tranz.First(); !tranz.Eof(); tranz.Next()) {
        const core::DateTime d = tranz.FieldByName("Data").AsDateTime();
        byDay[DayNo(d)] = {d, tranz.FieldByName(sumField).AsFloat(),
                           kolField.empty() ? 0.0 : tranz.FieldByName(kolField).AsFloat()};
    }
    std::vector<DayAmount> out;
    out.reserve(byDay.size());
    for (const auto& [d, r] : byDay)
        out.push_back(r);
    return out;
}

// Rows are added without looking for an existing date, so the table should not hold these days
// yet.
void AppendDailyRows(data::Table& table, const std::vector<DayAmount>& rows,
                     const std::string& sumField, const std::string& kolField) {
    data::Transaction tx(table.GetSession().Db());
    for (const DayAmount& r : rows) {
        table.Append();
        table.FieldByName("Data").SetAsDateTime(r.Data);
        table.FieldByName(sumField).SetAsFloat(r.Suma);
        if (!kolField.empty())
            table.FieldByName(kolField).SetAsFloat(r.Kol);
        table.Post();
    }
    tx.Commit();
}

} // namespace reporting
