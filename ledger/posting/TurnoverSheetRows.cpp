// The turnover sheet's rows and the month's ledger lines from the turnover tables.
#include "ledger/posting/TurnoverSheetRows.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Error.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

const char* const kSums =
    "SUM(DtNach), SUM(KtNach), SUM(DtM1), SUM(KtM1), SUM(DtM2), SUM(KtM2), SUM(DtM3), SUM(KtM3), "
    "SUM(DtM4), SUM(KtM4), SUM(DtM5), SUM(KtM5), SUM(DtM6), SUM(KtM6), SUM(DtM7), SUM(KtM7), "
    "SUM(DtM8), SUM(KtM8), SUM(DtM9), SUM(KtM9), SUM(DtM10), SUM(KtM10), SUM(DtM11), "
    "SUM(KtM11), SUM(DtM12), SUM(KtM12), SUM(DtKraj), SUM(KtKraj)";

constexpr int kMaxAmountDecimals = 8;

// A block in whole units of the decimals: the stored amounts are already rounded to them, so
// every sum of these is exact.
struct Units {
    std::array<std::int64_t, 28> V{};
    Units(const TurnoverBlock& b, double scale) {
        for (std::size_t i = 0; i < V.size(); ++i)
            V[i] = std::llround(b.V[i] * scale);
    }
    std::int64_t Debits(int from, int to) const {
        std::int64_t s = 0;
        for (int i = std::max(from, 0); i <= to && i < 14; ++i)
            s += V[static_cast<std::size_t>(i) * 2];
        return s;
    }
    std::int64_t Credits(int from, int to) const {
        std::int64_t s = 0;
        for (int i = std::max(from, 0); i <= to && i < 14; ++i)
            s += V[static_cast<std::size_t>(i) * 2 + 1];
        return s;
    }
    std::int64_t BalanceTo(int n) const { return Debits(0, n) - Credits(0, n); }
};

double Scale(int decimals) {
    if (decimals < 0 || decimals > kMaxAmountDecimals)
        throw core::Error("Невалиден брой знаци след десетичната точка");
    return std::pow(10.0, decimals);
}

void Netted(std::int64_t v, double scale, std::optional<double>& dt, std::optional<double>& kt) {
    dt = v >= 0 ? static_cast<double>(v) / scale : 0.0;
    kt = v < 0 ? static_cast<double>(-v) / scale : 0.0;
}

bool HasTable(data::Session& db, const char* alias, const std::string& table) {
    return db.TableExists(alias, table);
}

// Adds the grouped sums of the query (the key columns first, then 28 sums) to out by key.
template <typename Key, typename MakeKey>
void AddGrouped(data::Session& db, const std::string& sql, const std::vector<data::Value>& params,
                int keyColumns, MakeKey makeKey, std::map<Key, TurnoverBlock>& out) {
    auto st = db.Db().Prepare(sql);
    st.Bind(params);
    while (st.Step()) {
        TurnoverBlock& b = out[makeKey(st)];
        for (int i = 0; i < 28; ++i)
            b.V[static_cast<std::size_t>(i)] += st.ColumnValue(keyColumns + i).AsFloat();
    }
}

std::string NameColumn(int language) {
    switch (language) {
    case 2:
        return "Ms_TextGB";
    case 3:
        return "MS_TextAlt";
    default:
        return "MS_Text";
    }
}

double ScaleOf(data::Session& db) {
    return Scale(ReadDecimals(db).Amount);
}

} // namespace

AccountBlocks ReadAccountBlocks(data::Session& db, const std::string& account, int year,
                                bool yesterday) {
    AccountBlocks out;
    struct Source {
        const char* Alias;
        std::string Table;
        bool Archive;
    };
    const Source sources[] = {
        {"DbSysD", yesterday ? "S_OV_DK" : ArrayTable(DocumentArray::Daily, "S_OV"), false},
        {"DbSysA", yesterday ? "S_OV_K" : ArrayTable(DocumentArray::Archive, "S_OV"), true}};
    for (const auto& s : sources) {
        std::string table = s.Table;
        if (yesterday) {
            if (!HasTable(db, s.Alias, table))
                continue;
            table = db.QualifiedName(s.Alias, table);
        }
        std::map<int, TurnoverBlock> rows;
        AddGrouped<int>(
            db,
            "SELECT COUNT(*), " + std::string(kSums) + " FROM " + table +
                " WHERE Godina = ? AND Smetka = ? AND BelS IN (0, 99999)",
            {data::Value(year), data::Value(account)}, 1,
            [&](data::Statement& st) {
                if (s.Archive && st.ColumnValue(0).AsInteger() > 0)
                    out.ArchiveFound = true;
                return 0;
            },
            rows);
        (s.Archive ? out.Archive : out.Daily).Add(rows[0]);
    }
    out.Total = out.Daily;
    out.Total.Add(out.Archive);
    return out;
}

SheetRow MonthRuleRow(const TurnoverBlock& daily, const TurnoverBlock& total, int month,
                      int decimals) {
    const double scale = Scale(decimals);
    const Units d(daily, scale), t(total, scale);
    const auto v = [&](std::int64_t u) { return static_cast<double>(u) / scale; };
    SheetRow r;
    r.SNYDt = v(t.Debits(0, 0));
    r.SNYKt = v(t.Credits(0, 0));
    Netted(t.BalanceTo(month - 1), scale, r.SNMDt, r.SNMKt);
    Netted(t.BalanceTo(month) - d.BalanceTo(month), scale, r.SNDayDt, r.SNDayKt);
    r.ObDayDt = v(d.Debits(month, month));
    r.ObDayKt = v(d.Credits(month, month));
    r.ObNMDt = v(t.Debits(month, month));
    r.ObNMKt = v(t.Credits(month, month));
    r.ObYDt = v(t.Debits(1, month));
    r.ObYKt = v(t.Credits(1, month));
    Netted(t.BalanceTo(month), scale, r.SEDayDt, r.SEDayKt);
    return r;
}

SheetRow PeriodRuleRow(const TurnoverBlock& total, int from, int to, int decimals) {
    const double scale = Scale(decimals);
    const Units t(total, scale);
    const auto v = [&](std::int64_t u) { return static_cast<double>(u) / scale; };
    SheetRow r;
    r.SNYDt = v(t.Debits(0, 0));
    r.SNYKt = v(t.Credits(0, 0));
    r.SNMDt = v(t.Debits(1, to));
    r.SNMKt = v(t.Credits(1, to));
    Netted(t.BalanceTo(from - 1), scale, r.ObNMDt, r.ObNMKt);
    r.ObYDt = v(t.Debits(from, to));
    r.ObYKt = v(t.Credits(from, to));
    Netted(t.BalanceTo(to), scale, r.SEDayDt, r.SEDayKt);
    return r;
}

bool SheetRowHasAmounts(const SheetRow& r) {
    for (const auto* f :
         {&r.SNYDt, &r.SNYKt, &r.SNMDt, &r.SNMKt, &r.SNDayDt, &r.SNDayKt, &r.ObDayDt, &r.ObDayKt,
          &r.ObNMDt, &r.ObNMKt, &r.SEDayDt, &r.SEDayKt, &r.ObYDt, &r.ObYKt})
        if (*f && std::fabs(**f) >= 0.000001)
            return true;
    return false;
}

bool UsesMonthRule(int from, int to, int grouping) {
    return from == 0 || from == to || (from == 1 && grouping > 0);
}

void CheckSheetRequest(const SheetRequest& r) {
    if (r.Year < 1 || r.Year > 9999)
        throw core::Error("Невалидна година: " + std::to_string(r.Year));
    if (r.To < 1 || r.To > 12 || r.From < 0 || r.From > 12)
        throw core::Error("Невалиден месец: " +
                          std::to_string(r.To < 1 || r.To > 12 ? r.To : r.From));
    if (r.Grouping < 0 || r.Grouping > 3)
        throw core::Error("Невалидно групиране: " + std::to_string(r.Grouping));
    if (r.Language < 0 || r.Language > 3)
        throw core::Error("Непознат език: " + std::to_string(r.Language));
}

std::unique_ptr<data::MemTable> NewSheetTable() {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Sm", data::FieldType::String, 20);
    t->AddFieldDef("Text", data::FieldType::String, 100);
    for (const char* f : {"SNYDt", "SNYKt", "SNMDt", "SNMKt", "SNDayDt", "SNDayKt", "ObDayDt",
                          "ObDayKt", "ObNMDt", "ObNMKt", "SEDayDt", "SEDayKt", "ObYDt", "ObYKt"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->AddFieldDef("Gr", data::FieldType::String, 3);
    t->CreateDataSet();
    return t;
}

void AppendSheetRow(data::MemTable& t, const SheetRow& r) {
    const auto v = [](const std::optional<double>& x) {
        return x ? data::Value(*x) : data::Value();
    };
    t.AppendRecord({data::Value(r.Sm), r.Text.empty() ? data::Value() : data::Value(r.Text),
                    v(r.SNYDt), v(r.SNYKt), v(r.SNMDt), v(r.SNMKt), v(r.SNDayDt), v(r.SNDayKt),
                    v(r.ObDayDt), v(r.ObDayKt), v(r.ObNMDt), v(r.ObNMKt), v(r.SEDayDt),
                    v(r.SEDayKt), v(r.ObYDt), v(r.ObYKt),
                    r.Gr.empty() ? data::Value() : data::Value(r.Gr)});
}

std::unique_ptr<data::MemTable> ComputeTurnoverSheet(data::Session& db, const SheetRequest& r) {
    CheckSheetRequest(r);
    const int decimals = ReadDecimals(db).Amount;
    std::string where = "Godina = ? AND BelS IN (0, 99999)";
    std::vector<data::Value> params{data::Value(r.Year)};
    if (!r.Account.empty()) {
        where += " AND Smetka = ?";
        params.emplace_back(r.Account);
    } else if (!r.Like.empty()) {
        where += " AND Smetka LIKE ?";
        params.emplace_back(r.Like);
    }
    // One grouped statement per array: the blocks of every account at once.
    std::map<std::string, TurnoverBlock> daily, archive;
    const auto key = [](data::Statement& st) { return st.ColumnText(0); };
    AddGrouped<std::string>(db,
                            "SELECT Smetka, " + std::string(kSums) + " FROM " +
                                ArrayTable(DocumentArray::Daily, "S_OV") + " WHERE " + where +
                                " GROUP BY Smetka",
                            params, 1, key, daily);
    AddGrouped<std::string>(db,
                            "SELECT Smetka, " + std::string(kSums) + " FROM " +
                                ArrayTable(DocumentArray::Archive, "S_OV") + " WHERE " + where +
                                " GROUP BY Smetka",
                            params, 1, key, archive);
    std::map<std::string, std::pair<std::optional<int>, std::string>> chart;
    {
        auto st =
            db.Db().Prepare("SELECT Ms_id, MS_Vid, " + NameColumn(r.Language) +
                            " FROM DBPelva.MS WHERE Ms_id IN (SELECT Smetka FROM " +
                            ArrayTable(DocumentArray::Daily, "S_OV") + " WHERE " + where +
                            " UNION SELECT Smetka FROM " +
                            ArrayTable(DocumentArray::Archive, "S_OV") + " WHERE " + where + ")");
        std::vector<data::Value> both = params;
        both.insert(both.end(), params.begin(), params.end());
        st.Bind(both);
        while (st.Step())
            chart[st.ColumnText(0)] = {static_cast<int>(st.ColumnValue(1).AsInteger()),
                                       st.ColumnValue(2).IsNull() ? std::string()
                                                                  : st.ColumnText(2)};
    }
    std::map<std::string, bool> accounts;
    for (const auto& [a, b] : archive)
        accounts[a] = true;
    for (const auto& [a, b] : daily)
        accounts[a] = true;
    const bool monthRule = UsesMonthRule(r.From, r.To, r.Grouping);
    auto t = NewSheetTable();
    for (const auto& [account, unused] : accounts) {
        (void)unused;
        const auto it = chart.find(account);
        if (r.OnlyBalanceKinds && it != chart.end() && it->second.first.value_or(0) >= 2)
            continue;
        TurnoverBlock d = daily[account];
        TurnoverBlock total = d;
        total.Add(archive[account]);
        SheetRow row = monthRule ? MonthRuleRow(d, total, r.To, decimals)
                                 : PeriodRuleRow(total, r.From, r.To, decimals);
        if (!monthRule) {
            row.SNDayDt = row.SNDayKt = row.ObDayDt = row.ObDayKt = std::nullopt;
        }
        row.Sm = account;
        if (it != chart.end())
            row.Text = it->second.second;
        if (r.Grouping > 0)
            row.Gr = account.substr(
                0, std::min<std::size_t>(account.size(), static_cast<std::size_t>(r.Grouping)));
        if (SheetRowHasAmounts(row))
            AppendSheetRow(*t, row);
    }
    t->First();
    return t;
}

std::unique_ptr<data::MemTable> ComputeGeneralLedgerLines(data::Session& db, int year, int month,
                                                          const std::string& account) {
    if (month < 1 || month > 12)
        throw core::Error("Невалиден месец: " + std::to_string(month));
    const double scale = ScaleOf(db);
    std::string where = "Godina = ? AND BelS = 0";
    std::vector<data::Value> params{data::Value(year)};
    if (!account.empty()) {
        where += " AND Smetka = ?";
        params.emplace_back(account);
    }
    using Key = std::pair<std::string, std::string>;
    std::map<Key, TurnoverBlock> daily, archive;
    const auto key = [](data::Statement& st) { return Key{st.ColumnText(0), st.ColumnText(1)}; };
    for (auto array : {DocumentArray::Daily, DocumentArray::Archive})
        AddGrouped<Key>(db,
                        "SELECT Smetka, KorSm, " + std::string(kSums) + " FROM " +
                            ArrayTable(array, "S_GK") + " WHERE " + where +
                            " GROUP BY Smetka, KorSm",
                        params, 2, key, array == DocumentArray::Daily ? daily : archive);
    std::map<std::string, std::string> names;
    {
        auto st = db.Db().Prepare("SELECT Ms_id, MS_Text FROM DBPelva.MS");
        while (st.Step())
            names[st.ColumnText(0)] = st.ColumnValue(1).IsNull() ? "" : st.ColumnText(1);
    }
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Sm", data::FieldType::String, 20);
    t->AddFieldDef("SmK", data::FieldType::String, 20);
    t->AddFieldDef("text", data::FieldType::String, 100);
    for (const char* f : {"ObDayDt", "ObDayKt", "ObMDt", "ObMKt", "ObYDt", "ObYKt"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->CreateDataSet();
    std::map<Key, bool> keys;
    for (const auto& [k, b] : archive)
        keys[k] = true;
    for (const auto& [k, b] : daily)
        keys[k] = true;
    for (const auto& [k, unused] : keys) {
        (void)unused;
        TurnoverBlock total = daily[k];
        total.Add(archive[k]);
        const Units d(daily[k], scale), a(total, scale);
        const std::int64_t values[] = {d.Debits(month, month), d.Credits(month, month),
                                       a.Debits(month, month), a.Credits(month, month),
                                       a.Debits(1, month),     a.Credits(1, month)};
        bool any = false;
        for (auto v : values)
            any = any || v != 0;
        if (!any)
            continue;
        const auto n = names.find(k.second);
        std::vector<data::Value> row{data::Value(k.first), data::Value(k.second),
                                     data::Value(n == names.end() ? std::string() : n->second)};
        for (auto v : values)
            row.emplace_back(static_cast<double>(v) / scale);
        t->AppendRecord(row);
    }
    t->First();
    return t;
}

} // namespace ledger
