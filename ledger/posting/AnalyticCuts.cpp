// The analytic cut computed over the analytic turnover tables of both arrays.
#include "ledger/posting/AnalyticCuts.h"

#include <cmath>
#include <map>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/PostingWriter.h"
#include "ledger/posting/TurnoverColumns.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// The codes of a line: the account, then the codes of the cut's levels. Codes compare by their
// length first (as numbers would), then by text; codes that differ only by blanks stay apart.
struct CutKey {
    std::string Smetka;
    std::vector<std::string> Codes;
};

bool CodeLess(const std::string& a, const std::string& b) {
    const int la = core::Length(a), lb = core::Length(b);
    return la != lb ? la < lb : a < b;
}

struct CutKeyLess {
    bool operator()(const CutKey& a, const CutKey& b) const {
        if (a.Smetka != b.Smetka)
            return a.Smetka < b.Smetka;
        for (std::size_t i = 0; i < a.Codes.size() && i < b.Codes.size(); ++i) {
            if (a.Codes[i] != b.Codes[i])
                return CodeLess(a.Codes[i], b.Codes[i]);
        }
        return a.Codes.size() < b.Codes.size();
    }
};

using YearRows = std::map<CutKey, TurnoverYear, CutKeyLess>;

struct Line {
    TurnoverColumns Qty, Value; // Qty holds the only kind unless Kind is 3
};
using Lines = std::map<CutKey, Line, CutKeyLess>;

const char* const kPairNames[] = {"Nach", "M1", "M2", "M3", "M4"};

std::vector<std::string> CheckedLevels(const AnalyticCutRequest& r) {
    std::vector<std::string> levels;
    for (const auto& c : r.Cut) {
        const std::string level = core::Trim(c);
        if (level.empty())
            break;
        if (level.size() != 3 || !core::SameText(level.substr(0, 2), "An") || level[2] < '1' ||
            level[2] > '5')
            throw core::Error("Невалидно аналитично ниво: " + level);
        const std::string name = std::string("An") + level[2];
        for (const auto& l : levels)
            if (l == name)
                throw core::Error("Аналитичното ниво се повтаря: " + name);
        levels.push_back(name);
    }
    if (levels.empty())
        throw core::Error("Не е зададено нито едно аналитично ниво.");
    return levels;
}

YearRows ReadYears(data::Session& db, const AnalyticCutRequest& r,
                   const std::vector<std::string>& levels, bool quantities) {
    const char* stem = quantities ? "S_AMK" : "S_AMS";
    std::string inner = "Smetka, An1, An2, An3, An4, An5, DtNach, KtNach";
    for (int m = 1; m <= 12; ++m)
        inner += ", DtM" + std::to_string(m) + ", KtM" + std::to_string(m);
    std::string where = " WHERE Godina = ?";
    if (quantities)
        where += " AND BelK <> 2";
    std::string sql = "SELECT D.Smetka";
    for (const auto& l : levels)
        sql += ", D." + l;
    sql += ", SUM(D.DtNach), SUM(D.KtNach)";
    for (int m = 1; m <= 12; ++m)
        sql += ", SUM(D.DtM" + std::to_string(m) + "), SUM(D.KtM" + std::to_string(m) + ")";
    sql += " FROM (SELECT " + inner + " FROM " + ArrayTable(DocumentArray::Archive, stem) + where +
           " UNION ALL SELECT " + inner + " FROM " + ArrayTable(DocumentArray::Daily, stem) +
           where + ") D JOIN DBPelva.MS M ON M.Ms_id = D.Smetka WHERE M.MS_Levels >= ?";
    std::vector<data::Value> values = {r.Year, r.Year, static_cast<int>(levels.size())};
    if (!core::Trim(r.Account).empty()) {
        sql += " AND D.Smetka = ?";
        values.emplace_back(core::Trim(r.Account));
    }
    for (std::size_t i = 0; i < r.Codes.size(); ++i) {
        if (r.Codes[i].empty())
            continue;
        sql += " AND D.An" + std::to_string(i + 1) + " = ?";
        values.emplace_back(r.Codes[i]);
    }
    sql += " GROUP BY D.Smetka";
    for (const auto& l : levels)
        sql += ", D." + l;
    auto st = db.Db().Prepare(sql);
    st.Bind(values);
    YearRows out;
    const int n = static_cast<int>(levels.size());
    while (st.Step()) {
        CutKey key{st.ColumnText(0), {}};
        for (int i = 0; i < n; ++i)
            key.Codes.push_back(st.ColumnText(1 + i));
        TurnoverYear y;
        y.Opening = {st.ColumnDouble(1 + n), st.ColumnDouble(2 + n)};
        for (int m = 0; m < 12; ++m)
            y.Months[static_cast<std::size_t>(m)] = {st.ColumnDouble(3 + n + 2 * m),
                                                     st.ColumnDouble(4 + n + 2 * m)};
        out[key] = y;
    }
    return out;
}

const TurnoverPair& Pair(const TurnoverColumns& c, int i) {
    switch (i) {
    case 0:
        return c.Nach;
    case 1:
        return c.M1;
    case 2:
        return c.M2;
    case 3:
        return c.M3;
    default:
        return c.M4;
    }
}

bool IsZero(double v, int decimals) {
    return std::fabs(v) < 0.5 * std::pow(10.0, -decimals);
}

// Filter 3: no balance at the end; filter 2: besides no turnover in the month or period.
bool Dropped(const TurnoverColumns& c, int filter, int decimals) {
    if (filter == 1)
        return false;
    const bool noBalance = IsZero(c.M4.Dt - c.M4.Kt, decimals);
    if (filter == 3)
        return noBalance;
    return noBalance && IsZero(c.M3.Dt, decimals) && IsZero(c.M3.Kt, decimals);
}

void AddPairFields(data::MemTable& t, bool withM1, const std::string& suffix) {
    for (int i = 0; i < 5; ++i) {
        if (i == 1 && !withM1)
            continue;
        const std::string stem = i == 0 ? "Nach" : kPairNames[i];
        t.AddFieldDef("Dt" + stem + suffix, data::FieldType::Float);
        t.AddFieldDef("Kt" + stem + suffix, data::FieldType::Float);
    }
}

void PushPairs(std::vector<data::Value>& row, const TurnoverColumns& c, bool withM1) {
    for (int i = 0; i < 5; ++i) {
        if (i == 1 && !withM1)
            continue;
        row.emplace_back(Pair(c, i).Dt);
        row.emplace_back(Pair(c, i).Kt);
    }
}

void AddSums(TurnoverColumns& to, const TurnoverColumns& c) {
    for (TurnoverPair TurnoverColumns::*p : {&TurnoverColumns::Nach, &TurnoverColumns::M2,
                                             &TurnoverColumns::M3, &TurnoverColumns::M4}) {
        (to.*p).Dt += (c.*p).Dt;
        (to.*p).Kt += (c.*p).Kt;
    }
}

} // namespace

std::string LevelKodTextField(const std::string& level) {
    return level + "KodText";
}

std::string LevelTextField(const std::string& level) {
    return level + "Text";
}

AnalyticCut ComputeAnalyticCut(data::Session& db, const AnalyticCutRequest& r) {
    const auto levels = CheckedLevels(r);
    if (r.Kind < 1 || r.Kind > 3)
        throw core::Error("Невалиден вид на справката: " + std::to_string(r.Kind));
    if (r.Filter < 1 || r.Filter > 3)
        throw core::Error("Невалидно ограничение: " + std::to_string(r.Filter));
    const int from = r.Month;
    const int to = r.Period ? r.MonthTo : r.Month;
    ComputeTurnoverColumns({}, from, to); // refuses a month outside 1..12 before any read
    const Decimals decimals = ReadDecimals(db);

    // The lines: one kind, or the quantities joined with the values.
    Lines lines;
    if (r.Kind == 1 || r.Kind == 3)
        for (const auto& [key, year] : ReadYears(db, r, levels, false))
            lines[key].Value = ComputeTurnoverColumns(year, from, to);
    if (r.Kind == 2 || r.Kind == 3)
        for (const auto& [key, year] : ReadYears(db, r, levels, true))
            lines[key].Qty = ComputeTurnoverColumns(year, from, to);
    if (r.Kind == 1)
        for (auto& [key, line] : lines)
            line.Qty = line.Value;

    // The heads over the upper levels, summed before the filter.
    const std::size_t upper = levels.size() - 1;
    Lines heads;
    for (const auto& [key, line] : lines) {
        CutKey head{key.Smetka, {key.Codes.begin(), key.Codes.begin() + upper}};
        Line& h = heads[head];
        AddSums(h.Qty, line.Qty);
        AddSums(h.Value, line.Value);
    }
    for (auto it = lines.begin(); it != lines.end();) {
        const bool drop = r.Kind == 3 ? Dropped(it->second.Qty, r.Filter, decimals.Quantity) &&
                                            Dropped(it->second.Value, r.Filter, decimals.Amount)
                                      : Dropped(it->second.Qty, r.Filter,
                                                r.Kind == 2 ? decimals.Quantity : decimals.Amount);
        it = drop ? lines.erase(it) : std::next(it);
    }
    std::map<CutKey, bool, CutKeyLess> kept;
    for (const auto& [key, line] : lines)
        kept[CutKey{key.Smetka, {key.Codes.begin(), key.Codes.begin() + upper}}] = true;

    std::map<std::string, std::string> names;
    {
        auto st = db.Db().Prepare("SELECT Ms_id, MS_Text FROM DBPelva.MS");
        while (st.Step())
            names[st.ColumnText(0)] = st.ColumnText(1);
    }

    AnalyticCut out;
    out.Bodies = std::make_unique<data::MemTable>();
    data::MemTable& b = *out.Bodies;
    b.AddFieldDef("Smetka", data::FieldType::String, 20);
    for (const auto& l : levels)
        b.AddFieldDef(l, data::FieldType::String, 30);
    b.AddFieldDef(LevelKodTextField(levels.back()), data::FieldType::String, 40);
    b.AddFieldDef(LevelTextField(levels.back()), data::FieldType::String, 40);
    AddPairFields(b, true, "");
    if (r.Kind == 3)
        AddPairFields(b, true, "St");
    b.CreateDataSet();
    for (const auto& [key, line] : lines) {
        std::vector<data::Value> row{key.Smetka};
        for (const auto& c : key.Codes)
            row.emplace_back(c);
        row.emplace_back(std::string());
        row.emplace_back(std::string());
        PushPairs(row, line.Qty, true);
        if (r.Kind == 3)
            PushPairs(row, line.Value, true);
        b.AppendRecord(row);
    }
    b.First();

    out.Heads = std::make_unique<data::MemTable>();
    data::MemTable& h = *out.Heads;
    h.AddFieldDef("Smetka", data::FieldType::String, 20);
    h.AddFieldDef("MS_Text", data::FieldType::String, 100);
    for (std::size_t i = 0; i < upper; ++i) {
        h.AddFieldDef(levels[i], data::FieldType::String, 30);
        h.AddFieldDef(LevelKodTextField(levels[i]), data::FieldType::String, 40);
        h.AddFieldDef(LevelTextField(levels[i]), data::FieldType::String, 40);
    }
    AddPairFields(h, false, "");
    if (r.Kind == 3)
        AddPairFields(h, false, "St");
    h.CreateDataSet();
    for (const auto& [key, head] : heads) {
        if (!kept.count(key))
            continue;
        const auto name = names.find(key.Smetka);
        std::vector<data::Value> row{key.Smetka,
                                     name == names.end() ? std::string() : name->second};
        for (const auto& c : key.Codes) {
            row.emplace_back(c);
            row.emplace_back(std::string());
            row.emplace_back(std::string());
        }
        PushPairs(row, head.Qty, false);
        if (r.Kind == 3)
            PushPairs(row, head.Value, false);
        h.AppendRecord(row);
    }
    h.First();

    out.BodyIdx = "@Smetka";
    for (const auto& l : levels)
        out.BodyIdx += ";" + l;
    out.HeadIdx = "@Smetka";
    for (std::size_t i = 0; i < upper; ++i)
        out.HeadIdx += ";" + levels[i];
    return out;
}

} // namespace ledger
