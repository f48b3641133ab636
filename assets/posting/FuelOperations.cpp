// The fuel report and the fuel write-off. The accounts and codes of the settings reach the
// statements as bound lists; the write-off's two months are written in one transaction.
#include "assets/posting/FuelOperations.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/data/Value.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/GuardedWrite.h"
#include "server/api/OperationRights.h"

namespace assets {

namespace {

// Counted with core::Length on the trimmed text; the same number cuts the excerpt shown in the
// error messages.
constexpr int kMaxCodeChars = 20;
// Limit for one list of SplitCodeList. FuelReportRows allows three times as many, because it joins
// three code lists into one.
constexpr std::size_t kMaxListItems = 100;
constexpr std::size_t kMaxWriteOffRows = 10000;
// Divides the postings between the two readers: the turnovers leave this NED out and the write-off
// lines take nothing else, so no posting is counted in both.
constexpr int kFuelWriteOffNed = 838;
// Stands on one side of each generated record and is the KorSm by which the report finds the
// write-off's lines.
constexpr const char* kFuelCounterAccount = "601";
constexpr const char* kFuelWriteOffText = "Месечна обработка - отписване на остатък гориво";
// The entering line's text begins with a Latin capital O.
constexpr const char* kFuelEntryText = "Oтписване на остатък гориво";
constexpr const char* kFuelWriteOffGroupText = "Отписване на гориво";
constexpr const char* kFuelEntryGroupText = "Завеждане на гориво";

using FuelKey = std::tuple<std::string, std::string, std::string, std::string>; // Sm, An1, An2, An3

// The first four sums come from ReadFuelTurnovers, the other four from MatchFuelWriteOffLines. The
// zero defaults matter, since a key known only from a write-off line gets a row with no turnovers.
struct FuelTurnover {
    double SumDt = 0, SumKt = 0, KolDt = 0, KolKt = 0;
    double SalKol = 0, SalSum = 0, VKol = 0, VSum = 0;
};

// Day 0 means that the date could not be read; such a line is neither early nor late and adds
// nothing. Used keeps a line from being counted for a second row.
struct FuelWriteOffLine {
    FuelKey K;
    int Day = 0;
    double KolDt = 0, SumDt = 0;
    bool Used = false;
};

// Gives "?, ?, ?" for 3 and an empty text for 0, so callers skip the statement when a list is
// empty rather than build "IN ()".
std::string FuelMarks(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += i ? ", ?" : "?";
    return s;
}

// The marks are positional: call this for the lists in the order in which their IN clauses stand
// in the statement.
void AddFuelValues(std::vector<data::Value>& v, const std::vector<std::string>& items) {
    for (const auto& i : items)
        v.emplace_back(i);
}

// Null and blank text both become an empty string, so the same account path read from the two
// arrays gives equal keys.
std::string FuelText(const data::Statement& st, int c) {
    return st.ColumnIsNull(c) ? std::string() : core::Trim(st.ColumnText(c));
}

double FuelNumber(const data::Statement& st, int c) {
    return st.ColumnIsNull(c) ? 0.0 : st.ColumnDouble(c);
}

// Only widens the filter of the statements; which source a code belongs to is decided later in
// FuelCarsOf. A code repeated here does not repeat rows, because it ends in an IN list.
std::vector<std::string> FuelCodes(const FuelReportParams& p) {
    std::vector<std::string> all = p.Own;
    all.insert(all.end(), p.Bg.begin(), p.Bg.end());
    all.insert(all.end(), p.Abroad.begin(), p.Abroad.end());
    return all;
}

bool HoldsCode(const std::vector<std::string>& list, const std::string& code) {
    for (const auto& c : list)
        if (c == code)
            return true;
    return false;
}

// Numbers the months without a gap at the year's end: December 2023 is 24287 and January 2024 is
// 24288, so following months differ by exactly 1.
int MonthIndex(int year, int month) {
    return year * 12 + month - 1;
}

// Refuses only a code that is too long. An empty one is returned as it is, and the caller decides
// whether it may be empty.
std::string FuelCode(const std::string& text, const char* what) {
    const std::string t = core::Trim(text);
    if (core::Length(t) > kMaxCodeChars)
        throw core::Error(std::string("Твърде дълъг код на ") + what + ": \"" +
                          core::Copy(t, 1, kMaxCodeChars) + "\"");
    return t;
}

// Sets all five analytic levels of both sides to "0"; the caller then overwrites the levels it
// knows, and the rest keep "0" rather than an empty text.
ledger::MonthPostingRecord FuelRecord(const char* group, const char* groupText, int nstat,
                                      const char* text) {
    ledger::MonthPostingRecord r;
    r.GroupInf = group;
    r.TextGroup = groupText;
    r.NStat = nstat;
    r.TextInf = text;
    for (int k = 0; k < 5; ++k)
        r.DtAn[k] = r.KtAn[k] = "0";
    return r;
}

// Debit and credit get the same quantity and value, so each record balances in itself.
void FuelAmounts(ledger::MonthPostingRecord& r, double q, double v) {
    r.KolDt = r.KolKt = q;
    r.SumDt = r.SumKt = v;
}

} // namespace

std::vector<std::string> SplitCodeList(const std::string& text) {
    std::vector<std::string> out;
    for (const auto& item : core::Split(text, ',')) {
        const std::string t = core::Trim(item);
        if (t.empty())
            continue;
        if (core::Length(t) > kMaxCodeChars)
            throw core::Error("Твърде дълъг код в списъка: \"" + core::Copy(t, 1, kMaxCodeChars) +
                              "\"");
        out.push_back(t);
        // Tested after the item is added, so 100 items pass and the 101st is refused. Empty items
        // are skipped earlier and do not count.
        if (out.size() > kMaxListItems)
            throw core::Error("Твърде много кодове в списъка");
    }
    return out;
}

FuelReportParams FixedFuelReportParams(int godina, int mesec) {
    FuelReportParams p;
    p.Godina = godina;
    p.Mesec = mesec;
    p.Accounts = {"6111", "6112", "6113", "614"};
    // Account 614 is in the turnovers but not here, so no write-off line is read for it and its
    // rows bring only fillings to the cars.
    p.WriteOffAccounts = {"6111", "6112", "6113"};
    p.Own = {"4"};
    p.Bg = {"41"};
    p.Abroad = {"38"};
    return p;
}

namespace {

// Fills rows with the sums and order with each key once, in the order first met.
// MatchFuelWriteOffLines walks order, so a key put in rows must also be put there.
void ReadFuelTurnovers(data::Database& d, const std::string (&arrays)[2], const FuelReportParams& p,
                       const std::vector<std::string>& codes, std::map<FuelKey, FuelTurnover>& rows,
                       std::vector<FuelKey>& order) {
    // The month's turnovers of both arrays but the write-off's document.
    if (!p.Accounts.empty() && !codes.empty()) {
        // A key present in both arrays is added up: 30 in the first and 12 in the second give 42.
        for (const auto& table : arrays) {
            auto st = d.Prepare("SELECT Smetka, An1, An2, An3, SUM(SumDt), SUM(SumKt), "
                                "SUM(KolDt), SUM(KolKt) FROM " +
                                table + " WHERE Smetka IN (" + FuelMarks(p.Accounts.size()) +
                                ") AND An1 IN (" + FuelMarks(codes.size()) +
                                ") AND Godina = ? AND Mesec = ? AND NED <> ? "
                                "GROUP BY Smetka, An1, An2, An3 ORDER BY Smetka, An1, An2, An3");
            // The values follow the marks of the statement: accounts, codes, year, month, NED. A
            // change in the WHERE clause needs the same change here.
            std::vector<data::Value> v;
            AddFuelValues(v, p.Accounts);
            AddFuelValues(v, codes);
            v.emplace_back(p.Godina);
            v.emplace_back(p.Mesec);
            v.emplace_back(kFuelWriteOffNed);
            st.Bind(v);
            while (st.Step()) {
                const FuelKey k{FuelText(st, 0), FuelText(st, 1), FuelText(st, 2), FuelText(st, 3)};
                // An existing entry is left untouched, so the second array adds to the sums of the
                // first; fresh is true only when the key is new.
                auto [it, fresh] = rows.try_emplace(k);
                if (fresh)
                    order.push_back(k);
                it->second.SumDt += FuelNumber(st, 4);
                it->second.SumKt += FuelNumber(st, 5);
                it->second.KolDt += FuelNumber(st, 6);
                it->second.KolKt += FuelNumber(st, 7);
            }
        }
    }
}

// Keeps the day in the grouping, because the day decides whether a line is fuel at the start or at
// the end. The same key and day in both arrays gives two lines, which are not merged here.
std::vector<FuelWriteOffLine> ReadFuelWriteOffLines(data::Database& d,
                                                    const std::string (&arrays)[2],
                                                    const FuelReportParams& p,
                                                    const std::vector<std::string>& codes) {
    // The write-off's lines of the month against 601, per day.
    std::vector<FuelWriteOffLine> lines;
    if (!p.WriteOffAccounts.empty() && !codes.empty()) {
        for (const auto& table : arrays) {
            auto st =
                d.Prepare("SELECT Smetka, An1, An2, An3, DataSch, SUM(SumDt), SUM(KolDt) "
                          "FROM " +
                          table + " WHERE Smetka IN (" + FuelMarks(p.WriteOffAccounts.size()) +
                          ") AND An1 IN (" + FuelMarks(codes.size()) +
                          ") AND NED = ? AND KorSm = ? AND Godina = ? AND Mesec = ? "
                          "GROUP BY Smetka, An1, An2, An3, DataSch "
                          "ORDER BY Smetka, An1, An2, An3, DataSch");
            std::vector<data::Value> v;
            AddFuelValues(v, p.WriteOffAccounts);
            AddFuelValues(v, codes);
            v.emplace_back(kFuelWriteOffNed);
            v.emplace_back(kFuelCounterAccount);
            v.emplace_back(p.Godina);
            v.emplace_back(p.Mesec);
            st.Bind(v);
            while (st.Step()) {
                const auto date = core::FromIso(FuelText(st, 4));
                // Quantity comes before value in the structure but after it in the statement,
                // hence column 6 before column 5.
                FuelWriteOffLine l{
                    {FuelText(st, 0), FuelText(st, 1), FuelText(st, 2), FuelText(st, 3)},
                    date ? core::DecodeDate(*date).day : 0,
                    FuelNumber(st, 6),
                    FuelNumber(st, 5)};
                lines.push_back(std::move(l));
            }
        }
    }
    return lines;
}

// Works in two passes: every turnover row first takes at most one early and one late line, then
// the unused lines are added under their own keys. Lines of days 12 to 20 enter neither sum.
void MatchFuelWriteOffLines(std::map<FuelKey, FuelTurnover>& rows, std::vector<FuelKey>& order,
                            std::vector<FuelWriteOffLine>& lines) {
    // Before the 12th: fuel at the start; after the 20th: fuel at the end (the line carries it
    // negated). Each turnover row takes the first of each; what is left goes to its own row.
    auto early = [](const FuelWriteOffLine& l) { return l.Day > 0 && l.Day < 12; };
    auto late = [](const FuelWriteOffLine& l) { return l.Day > 20; };
    for (const auto& k : order) {
        FuelTurnover& t = rows[k];
        // The early match leaves out An1, the fuel-source code. A line of code 4 may thus go to a
        // row of code 41 with the same account, unit and car, if that row comes first in order.
        // The per-car start is the same either way, as FuelCarsOf adds over the codes.
        for (auto& l : lines)
            if (!l.Used && early(l) && std::get<0>(l.K) == std::get<0>(k) &&
                std::get<2>(l.K) == std::get<2>(k) && std::get<3>(l.K) == std::get<3>(k)) {
                t.SalKol += l.KolDt;
                t.SalSum += l.SumDt;
                l.Used = true;
                break;
            }
        // Here the whole key must agree, An1 included. A line with quantity -50 gives VKol 50,
        // since the subtraction turns the sign back.
        for (auto& l : lines)
            if (!l.Used && late(l) && l.K == k) {
                t.VKol -= l.KolDt;
                t.VSum -= l.SumDt;
                l.Used = true;
                break;
            }
    }
    // Runs after all rows have taken their lines, so adding to order cannot disturb the loop
    // above. With early lines of 30 and 20 for one row, the first is taken there and the second is
    // added here, 50 in all.
    for (auto& l : lines) {
        if (l.Used || (!early(l) && !late(l)))
            continue;
        // The key may already have a row, which then receives the amounts; order grows only for a
        // new one, so that no key is summed twice in FuelCarsOf.
        auto [it, fresh] = rows.try_emplace(l.K);
        if (fresh)
            order.push_back(l.K);
        if (late(l)) {
            it->second.VKol -= l.KolDt;
            it->second.VSum -= l.SumDt;
        } else {
            it->second.SalKol += l.KolDt;
            it->second.SalSum += l.SumDt;
        }
    }
}

// Index 0 of each pair is the quantity and 1 the value; the first index of Fill is the source:
// own, Bulgaria, abroad.
struct FuelCar {
    double Beg[2]{}, Fill[3][2]{}, End[2]{};
};
using FuelCars = std::map<std::pair<std::string, std::string>, FuelCar>;

// Per unit and car.
FuelCars FuelCarsOf(const FuelReportParams& p, const std::map<FuelKey, FuelTurnover>& rows,
                    const std::vector<FuelKey>& order) {
    std::map<std::pair<std::string, std::string>, FuelCar> cars;
    for (const auto& k : order) {
        const auto& [sm, code, unit, car] = k;
        // Postings without a unit or a car belong to no car and are left out of the report
        // together with their fillings.
        if (unit.empty() || car.empty())
            continue;
        // Relies on every key of order being in rows; at throws on a missing one.
        const FuelTurnover& t = rows.at(k);
        FuelCar& c = cars[{unit, car}];
        c.Beg[0] += t.SalKol;
        c.Beg[1] += t.SalSum;
        c.End[0] += t.VKol;
        c.End[1] += t.VSum;
        const std::vector<std::string>* sources[3] = {&p.Own, &p.Bg, &p.Abroad};
        // Each filling is debit less credit, so a returned quantity lowers it: 60 in and 10 back
        // give 50. The lists are tested one by one, and a code found in two of them adds to both
        // sources.
        for (int s = 0; s < 3; ++s)
            if (HoldsCode(*sources[s], code)) {
                c.Fill[s][0] += t.KolDt - t.KolKt;
                c.Fill[s][1] += t.SumDt - t.SumKt;
            }
    }
    return cars;
}

// The map is sorted by unit and then car, which gives the rows their order. AppendRecord takes the
// values by position, so the pushes below must follow the field definitions.
std::unique_ptr<data::MemTable> FuelCarTable(data::Database& d, const FuelCars& cars) {
    auto out = std::make_unique<data::MemTable>();
    out->AddFieldDef("Zveno", data::FieldType::String, 20);
    out->AddFieldDef("ZvName", data::FieldType::String, 100);
    out->AddFieldDef("Car", data::FieldType::String, 30);
    for (const char* f : {"BegKol", "BegSum", "Kol1", "Sum1", "Kol2", "Sum2", "Kol3", "Sum3",
                          "TotKol", "TotSum", "EndKol", "EndSum", "UsedKol", "UsedSum"})
        out->AddFieldDef(f, data::FieldType::Float);
    out->CreateDataSet();
    auto names = d.Prepare("SELECT Text_Text FROM DBKart.Zvena WHERE Id = ?1");
    for (const auto& [key, c] : cars) {
        // The statement is prepared once and used for each car, so it is reset before the next
        // Bind. A unit not found in Zvena gets an empty name and keeps its row.
        names.Reset();
        names.Bind({data::Value(key.first)});
        const std::string name = names.Step() ? FuelText(names, 0) : std::string();
        std::vector<data::Value> v{data::Value(key.first), data::Value(name),
                                   data::Value(key.second)};
        double tot[2]{};
        v.emplace_back(c.Beg[0]);
        v.emplace_back(c.Beg[1]);
        for (const auto& f : c.Fill) {
            v.emplace_back(f[0]);
            v.emplace_back(f[1]);
            tot[0] += f[0];
            tot[1] += f[1];
        }
        v.emplace_back(tot[0]);
        v.emplace_back(tot[1]);
        v.emplace_back(c.End[0]);
        v.emplace_back(c.End[1]);
        // With fillings of 40 and 10, a start of 20 and an end of 15, the total is 50 and the used
        // quantity 50 + 20 - 15 = 55.
        v.emplace_back(tot[0] + c.Beg[0] - c.End[0]);
        v.emplace_back(tot[1] + c.Beg[1] - c.End[1]);
        out->AppendRecord(v);
    }
    out->First();
    return out;
}

} // namespace

// Reads turnovers and write-off lines separately, joins them per account path and only then sums
// per car. The matching needs both sets complete, so the calls below cannot change places.
std::unique_ptr<data::MemTable> FuelReportRows(data::Session& db, const FuelReportParams& p) {
    if (p.Godina < 1900 || p.Godina > 9999 || p.Mesec < 1 || p.Mesec > 12)
        throw core::Error("Невалиден период");
    const std::vector<std::string> codes = FuelCodes(p);
    // Also limits parameters that were not built by SplitCodeList, since each item becomes a bound
    // mark in the statements.
    for (const auto* list : {&p.Accounts, &p.WriteOffAccounts, &codes})
        if (list->size() > 3 * kMaxListItems)
            throw core::Error("Твърде много кодове в списъка");
    data::Database& d = db.Db();
    // Table names cannot be bound as parameters, so these two are joined into the statement text;
    // the accounts and codes are not.
    const std::string arrays[2] = {db.QualifiedName("DbSysA", "S_MST_A"),
                                   db.QualifiedName("DbSysD", "S_MST_D")};

    std::map<FuelKey, FuelTurnover> rows;
    std::vector<FuelKey> order;
    ReadFuelTurnovers(d, arrays, p, codes, rows, order);
    std::vector<FuelWriteOffLine> lines = ReadFuelWriteOffLines(d, arrays, p, codes);
    MatchFuelWriteOffLines(rows, order, lines);
    return FuelCarTable(d, FuelCarsOf(p, rows, order));
}

std::vector<FuelWriteOffRow> ReadFuelWriteOffRows(data::MemTable& rows) {
    if (static_cast<std::size_t>(rows.RecordCount()) > kMaxWriteOffRows)
        throw core::Error("Твърде много редове: " + std::to_string(rows.RecordCount()));
    // All fields are looked up before the first row is read, so a dataset lacking one is refused
    // even when it holds no rows.
    auto field = [&](const char* name) {
        data::Field* f = rows.FindField(name);
        if (f == nullptr)
            throw core::Error(std::string("Липсва полето ") + name);
        return f;
    };
    data::Field *sm = field("Smetka"), *an1 = field("An1"), *an2 = field("An2"),
                *car = field("Mat_Usl"), *kol = field("Kol1"), *suma = field("Suma");
    std::vector<FuelWriteOffRow> out;
    // The field pointers are fetched once and give the values of the current record as the cursor
    // moves. Null becomes empty text or 0; trimming is left to the checks and to
    // FuelWriteOffRecords.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        auto text = [](data::Field* f) { return f->IsNull() ? std::string() : f->AsString(); };
        auto number = [](data::Field* f) { return f->IsNull() ? 0.0 : f->AsFloat(); };
        out.push_back({text(sm), text(an1), text(an2), text(car), number(kol), number(suma)});
    }
    return out;
}

// Makes two records per row, passing the amount through 601: stock against 601, then 601 against
// the cost account. Within a pair 601 is debited and credited equally and nets to zero.
std::vector<ledger::MonthPostingRecord> FuelWriteOffRecords(const FuelWriteOff& w, bool entering) {
    std::vector<ledger::MonthPostingRecord> out;
    // A row of quantity 30 and value 75 gives -30 and -75 in the reporting month and 30 and 75 in
    // the next, so the two months cancel out.
    const double sign = entering ? 1.0 : -1.0;
    const char* group = entering ? kFuelEntryGroup : kFuelWriteOffGroup;
    const char* groupText = entering ? kFuelEntryGroupText : kFuelWriteOffGroupText;
    int i = 0;
    for (const auto& row : w.Rows) {
        // Numbers run without gaps: the first row gets 1 and 2, the second 3 and 4.
        // GenerateFuelWriteOff continues from there for the records it keeps.
        auto stock = FuelRecord(group, groupText, 2 * i + 1, kFuelWriteOffText);
        stock.SmDt = kFuelCounterAccount;
        stock.SmKt = core::Trim(w.StockAccount);
        stock.KtAn[0] = core::Trim(w.Warehouse);
        stock.KtAn[1] = core::Trim(w.Fuel);
        FuelAmounts(stock, sign * row.Kol, sign * row.Suma);
        auto cost =
            FuelRecord(group, groupText, 2 * i + 2, entering ? kFuelEntryText : kFuelWriteOffText);
        cost.SmDt = core::Trim(row.Smetka);
        cost.DtAn[0] = core::Trim(row.An1);
        cost.DtAn[1] = core::Trim(row.An2);
        cost.DtAn[2] = core::Trim(row.Car);
        cost.SmKt = kFuelCounterAccount;
        FuelAmounts(cost, sign * row.Kol, sign * row.Suma);
        out.push_back(std::move(stock));
        out.push_back(std::move(cost));
        ++i;
    }
    return out;
}

// Looks at the kind alone, so records of groups other than "10" and "20" also give true.
bool FuelWriteOffExists(data::Session& db, core::DateTime reportDate, core::DateTime enterDate) {
    const auto r = core::DecodeDate(reportDate), e = core::DecodeDate(enterDate);
    return !db.Db()
                .QueryValue("SELECT 1 FROM " + db.QualifiedName("DBSys", "MesO") +
                                " WHERE NInf = ?1 AND ((Godina = ?2 AND Mesec = ?3) OR "
                                "(Godina = ?4 AND Mesec = ?5)) LIMIT 1",
                            {data::Value(kFuelWriteOffKind), r.year, r.month, e.year, e.month})
                .IsNull();
}

// All checks come before the transaction begins, so a refused write-off has not touched the
// records of either month.
void GenerateFuelWriteOff(data::Session& db, const FuelWriteOff& w) {
    if (w.Rows.empty())
        throw core::Error(kFuelNoRows);
    if (w.Rows.size() > kMaxWriteOffRows)
        throw core::Error("Твърде много редове: " + std::to_string(w.Rows.size()));
    const auto r = core::DecodeDate(w.ReportDate), e = core::DecodeDate(w.EnterDate);
    // Exactly one month must lie between the dates whatever their days: 31 December with 1 January
    // passes, the same month or a gap of two does not.
    if (w.ReportDate.value <= 0 || w.EnterDate.value <= 0 ||
        MonthIndex(e.year, e.month) != MonthIndex(r.year, r.month) + 1)
        throw core::Error(kFuelEnterMonth);
    if (FuelCode(w.StockAccount, "сметка").empty() || FuelCode(w.Warehouse, "склад").empty() ||
        FuelCode(w.Fuel, "гориво").empty())
        throw core::Error(kFuelMissingHeader);
    std::set<std::string> cars;
    for (const auto& row : w.Rows) {
        // FuelCode throws on a code that is too long; the test here adds that account and car must
        // not be empty.
        if (FuelCode(row.Smetka, "сметка").empty() || FuelCode(row.Car, "автомобил").empty())
            throw core::Error("Некоректно попълнени полета!");
        // Called for the length check alone. Cost code and unit may be empty, so the results are
        // not looked at.
        FuelCode(row.An1, "код разход");
        FuelCode(row.An2, "звено");
        // The finite test is needed beside the limits, because comparisons with NaN are false and
        // it would pass them. A negative value is allowed here, a negative quantity is not.
        if (!std::isfinite(row.Kol) || !std::isfinite(row.Suma) || std::fabs(row.Kol) > 1e12 ||
            std::fabs(row.Suma) > 1e12)
            throw core::Error("Некоректно въведени стойности");
        if (row.Kol < 0)
            throw core::Error(kFuelNegativeQty);
        // Compared trimmed and over all rows, so a car may appear once even if its second row
        // names another unit or account.
        if (!cars.insert(core::Trim(row.Car)).second)
            throw core::Error(kFuelDuplicateCar);
    }

    data::Database& d = db.Db();
    // Opened before the kept records are read, so reading them and writing the new set belong to
    // one transaction. Commit is reached only after both months are replaced.
    data::Transaction tr(d, data::Transaction::Mode::Immediate);
    for (const bool entering : {false, true}) {
        const int year = entering ? e.year : r.year, month = entering ? e.month : r.month;
        auto records = FuelWriteOffRecords(w, entering);
        // The month's other groups of the kind stay, after the write-off's own records.
        data::Query q(db);
        q.SetSQL("SELECT * FROM " + db.QualifiedName("DBSys", "MesO") +
                 " WHERE Godina = :y AND Mesec = :m AND NInf = :k ORDER BY NStat");
        q.ParamByName("y") = data::Value(year);
        q.ParamByName("m") = data::Value(month);
        q.ParamByName("k") = data::Value(kFuelWriteOffKind);
        q.Open();
        for (auto& kept : ledger::ReadMonthPostingRecords(q)) {
            const std::string g = core::Trim(kept.GroupInf);
            // Earlier records of the write-off's own groups are dropped, so a repeated run
            // replaces them instead of adding a second set.
            if (g == kFuelWriteOffGroup || g == kFuelEntryGroup)
                continue;
            // With two cars the new records are 1 to 4 and the first kept one becomes 5. The ORDER
            // BY on NStat preserves the order of the kept ones among themselves.
            kept.NStat = static_cast<int>(records.size()) + 1;
            records.push_back(std::move(kept));
        }
        // The query is read to its end and closed before the records it selected are replaced.
        q.Close();
        ledger::ReplaceMonthPostingSet(db, year, month, kFuelWriteOffKind, records);
    }
    tr.Commit();
}

namespace {

constexpr const char* kFuelNoRight = "Нямате права за тази операция!";

bool FuelReportRowsOp(const server::CallContext&, server::FirmSession& firm,
                      const std::int32_t& Godina, const std::int32_t& Mesec,
                      const std::string& Accounts, const std::string& WriteOffAccounts,
                      const std::string& OwnCodes, const std::string& BgCodes,
                      const std::string& AbroadCodes, data::Bytes& ResStream,
                      std::int64_t& ResSize) {
    // Cleared before the right is tested, so a refusal leaves no earlier content in the results.
    ResStream.clear();
    ResSize = 0;
    // Either of the two report rights is enough, whichever accounts and codes the call brings.
    if (!firm.IsAdmin() && !firm.HasRight(3, 312, 694) && !firm.HasRight(3, 312, 695))
        throw core::Error(kFuelNoRight);
    FuelReportParams p;
    p.Godina = Godina;
    p.Mesec = Mesec;
    p.Accounts = SplitCodeList(Accounts);
    p.WriteOffAccounts = SplitCodeList(WriteOffAccounts);
    p.Own = SplitCodeList(OwnCodes);
    p.Bg = SplitCodeList(BgCodes);
    p.Abroad = SplitCodeList(AbroadCodes);
    const auto rows = FuelReportRows(firm.Data(), p);
    ResStream = data::SaveDataSetToBytes(*rows);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    // False means that the report has no rows; the stream is filled even then, with a dataset of
    // fields only.
    return rows->RecordCount() > 0;
}

bool FuelWriteOffExistsOp(const server::CallContext&, server::FirmSession& firm,
                          const core::DateTime& ReportDate, const core::DateTime& EnterDate) {
    if (!firm.IsAdmin() && !firm.HasRight(2, 891, 875))
        throw core::Error(kFuelNoRight);
    return FuelWriteOffExists(firm.Data(), ReportDate, EnterDate);
}

bool GenerateFuelWriteOffOp(const server::CallContext&, server::FirmSession& firm,
                            const core::DateTime& ReportDate, const core::DateTime& EnterDate,
                            const std::string& StockAccount, const std::string& Warehouse,
                            const std::string& Fuel, const data::Bytes& Rows, const std::int64_t&,
                            std::string& Msg) {
    const bool allowed = firm.IsAdmin() || firm.HasRight(2, 891, 875);
    return server::GuardedWrite(firm, "GenerateFuelWriteOff", allowed, {"без права", kFuelNoRight},
                                Msg, [&](data::Session& db) {
                                    data::MemTable rows;
                                    data::LoadDataSetFromBytes(Rows, rows);
                                    FuelWriteOff w{ReportDate,   EnterDate,
                                                   StockAccount, Warehouse,
                                                   Fuel,         ReadFuelWriteOffRows(rows)};
                                    GenerateFuelWriteOff(db, w);
                                });
}

} // namespace

void RegisterFuelOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // Only the report is registered with a feature list; the two write-off operations test right
    // 2/891/875 in their own bodies.
    registry.Register<op::FuelReportRows>(
        &FuelReportRowsOp,
        server::RightsOfFeatures({"RunFuelReport", "RunFuelReportFixedAccounts"}));
    registry.Register<op::FuelWriteOffExists>(&FuelWriteOffExistsOp);
    registry.Register<op::GenerateFuelWriteOff>(&GenerateFuelWriteOffOp);
}

} // namespace assets
