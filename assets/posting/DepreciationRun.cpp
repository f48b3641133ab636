// The monthly accounting depreciation and the balances of asset accounts, read from the ledger's
// turnover rows of both arrays in one grouped statement.
#include "assets/posting/DepreciationRun.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>

#include "assets/posting/AssetMonths.h"
#include "assets/posting/AssetRateLines.h"
#include "assets/posting/DepreciationEngine.h"
#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Collation.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace assets {

namespace {

constexpr const char* kRunError = "Грешка при обработка на инв.№ ";

using BalanceRow = AssetBalance;

// Debit minus credit of the opening and the months 1..lastMonth of the year, per account and
// first three levels, both arrays added, ordered by the path; ungrouped, each turnover row of
// both arrays as it is stored. account "" takes the asset accounts (20 to 29); a non-empty level
// filters.
data::Statement BalanceStatement(data::Session& db, int year, int lastMonth,
                                 const std::string& account, const std::string (&levels)[3],
                                 bool grouped = true) {
    std::string sum = "DtNach - KtNach";
    for (int m = 1; m <= std::min(lastMonth, 12); ++m)
        sum += " + DtM" + std::to_string(m) + " - KtM" + std::to_string(m);
    std::string where = "Godina = ? AND BelS = 0 AND ";
    std::vector<data::Value> bound{data::Value(year)};
    if (account.empty()) {
        where += "Smetka LIKE '2%'";
    } else {
        where += "Smetka = ?";
        bound.emplace_back(account);
    }
    for (int k = 0; k < 3; ++k)
        if (!levels[k].empty()) {
            where += " AND An" + std::to_string(k + 1) + " = ?";
            bound.emplace_back(levels[k]);
        }
    std::string lines;
    std::vector<data::Value> params;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        if (!lines.empty())
            lines += " UNION ALL ";
        lines += "SELECT Smetka, An1, An2, An3, " + sum + " AS S FROM " +
                 ledger::ArrayTable(array, "S_AMS") + " WHERE " + where;
        params.insert(params.end(), bound.begin(), bound.end());
    }
    auto st = db.Db().Prepare(grouped ? "SELECT Smetka, An1, An2, An3, SUM(S) FROM (" + lines +
                                            ") L GROUP BY Smetka, An1, An2, An3 ORDER BY Smetka, "
                                            "An1, An2, An3"
                                      : lines);
    st.Bind(params);
    return st;
}

// Debit minus credit of the opening and the months 1..lastMonth of the year, per account and
// first three levels, both arrays added, ordered by the path. account "" takes the asset
// accounts (20 to 29); a non-empty level filters.
std::vector<BalanceRow> Balances(data::Session& db, int year, int lastMonth,
                                 const std::string& account, const std::string (&levels)[3]) {
    auto st = BalanceStatement(db, year, lastMonth, account, levels);
    std::vector<BalanceRow> out;
    while (st.Step())
        out.push_back({st.ColumnText(0), st.ColumnText(1), st.ColumnText(2), st.ColumnText(3),
                       st.ColumnDouble(4)});
    return out;
}

std::string Text(data::Statement& st, int c) {
    std::string s = st.ColumnText(c); // a null reads as ""
    const std::string_view trimmed = core::TrimView(s);
    if (trimmed.size() != s.size()) {
        const auto at = static_cast<std::size_t>(trimmed.data() - s.data());
        s.erase(at + trimmed.size());
        s.erase(0, at);
    }
    return s;
}

// The asset's balances from the rows of the run: the value on the balance account, the unit and
// person of its last row, the accumulated depreciation on the depreciation account.
class RunBalances {
public:
    explicit RunBalances(std::vector<BalanceRow> rows) : rows_(std::move(rows)) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            byAccountAn1_[{rows_[i].Smetka, rows_[i].An1}].push_back(i);
            depreciation_[{rows_[i].Smetka, rows_[i].An1, rows_[i].An2}] += rows_[i].Saldo;
        }
    }
    // False when the asset has no row on the account.
    bool Value(const std::string& smetka, const std::string& inv, double& value, std::string& zveno,
               std::string& mol) const {
        value = 0;
        const auto it = byAccountAn1_.find({smetka, inv});
        if (it == byAccountAn1_.end())
            return false;
        for (std::size_t i : it->second) {
            value += rows_[i].Saldo;
            zveno = rows_[i].An2;
            mol = rows_[i].An3;
        }
        return true;
    }
    double Depreciation(const std::string& amSmetka, const std::string& balSmetka,
                        const std::string& inv) const {
        const auto it = depreciation_.find({amSmetka, balSmetka, inv});
        return it == depreciation_.end() ? 0 : std::fabs(it->second);
    }

private:
    std::vector<BalanceRow> rows_;
    std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> byAccountAn1_;
    std::map<std::tuple<std::string, std::string, std::string>, double> depreciation_;
};

std::set<std::string> Keys(data::Session& db, const std::string& sql) {
    std::set<std::string> out;
    auto st = db.Db().Prepare(sql);
    while (st.Step())
        out.insert(core::Trim(st.ColumnText(0)));
    return out;
}

// An asset's rate lines read once for all the assets with the same text.
struct RateLines {
    const std::string* Danni = nullptr;
    bool Read = false, Readable = false;
    std::vector<double> Rates;
};

// The month's amount of an asset that is neither fully depreciated nor excluded.
void MonthAmount(DepreciationRow& row, int year, int month, const std::string& dataPV, double srok,
                 RateLines& lines, int metod, int decimals) {
    const std::string& danni = *lines.Danni;
    const auto pv = core::FromIso(dataPV);
    if (!pv)
        throw core::Error(kRunError + row.I_N);
    const auto parts = core::DecodeDate(*pv);
    int k = year - parts.year;
    const int term = static_cast<int>(srok);
    if (k < 0 || term <= 0)
        return; // not in service in the year, or no rates
    if (k >= term)
        k = term - 1;
    if (metod == 0) {
        row.Procent = row.Mes_st = row.Obsto = 0;
        return;
    }
    double yearly = 0;
    if (metod == kDecliningBalanceMethod) {
        const double factor = core::ParseAmount(danni);
        const auto amounts = DecliningBalanceAmounts(term - 1, factor, row.Otch, decimals);
        const int line = k == term - 1 ? 0 : k;
        if (factor == core::kNotANumber || line >= static_cast<int>(amounts.size()) ||
            IsZero(row.Otch))
            throw core::Error(kRunError + row.I_N);
        yearly = amounts[line];
        row.Procent = yearly / row.Otch * 100;
    } else {
        if (!lines.Read) {
            lines.Read = true;
            try {
                lines.Rates = AssetRateLines(row.I_N, danni);
                lines.Readable = true;
            } catch (const core::Error&) {
            }
        }
        if (!lines.Readable)
            throw core::Error(kRunError + row.I_N);
        const std::vector<double>& rates = lines.Rates;
        if (k >= static_cast<int>(rates.size()))
            throw core::Error(kRunError + row.I_N);
        row.Procent = rates[k];
        yearly = row.Procent * row.Otch / 100;
    }
    const double monthly = yearly / 12;
    if (year == parts.year) {
        row.Mes_st = month > parts.month ? monthly : 0;
    } else {
        const double rest = row.Otch - row.Natrup;
        row.Mes_st = rest >= monthly ? monthly : (rest > 0 ? rest : 0);
        row.EndAm = rest > 0 && rest < monthly;
    }
    row.Obsto = row.Natrup + row.Mes_st;
}

} // namespace

namespace {

// What the month's amount of an asset needs beyond its row.
struct AssetRates {
    double Srok = 0;
    int Metod = 0;
    std::uint32_t Danni = 0; // its rate lines among the run's distinct texts
    bool Excluded = false;   // the asset or its unit
};

// The assets in service with their rates: each asset's row (its unit and person those of the
// register until a balance row gives them) and what its amount needs; the texts of the rates
// kept once each.
void ReadAssets(data::Session& db, std::vector<DepreciationRow>& rows,
                std::vector<AssetRates>& rates,
                std::unordered_map<std::string, std::uint32_t>& danniAt,
                std::vector<const std::string*>& danni) {
    const auto excluded = Keys(db, "SELECT INV_N FROM DBSys.DA_Izkl");
    const auto excludedUnits = Keys(db, "SELECT Zveno FROM DBSys.DA_ZvenaIzkl");
    const char* from = " FROM DBKart.DA_Main M JOIN DBKart.DA_Amortiz A ON A.INV_N = M.INV_N "
                       "WHERE M.Godina_PV IS NOT NULL";
    // The register's rows, those without a date of putting into service too: a count SQLite
    // takes from the table's pages without reading its rows.
    const auto count = static_cast<std::size_t>(
        db.Db().QueryValue("SELECT COUNT(*) FROM DBKart.DA_Main").AsInteger());
    rows.reserve(count);
    rates.reserve(count);
    auto st = db.Db().Prepare(
        std::string("SELECT M.INV_N, M.Ime, M.Zveno_ID, M.Mol_ID, M.Bal_smetka, M.AmSmetka, "
                    "M.AmMsmetka, M.Amvari, M.RazAmorSm, M.RazAmorMSm, M.RazAmorVari, M.Zveno_raz, "
                    "A.Srok, A.Danni, A.Metod, M.Data_PV") +
        from);
    while (st.Step()) {
        DepreciationRow& r = rows.emplace_back();
        r.I_N = Text(st, 0);
        r.Ime = Text(st, 1);
        if (r.Ime.size() > 30) // more than 30 characters only then
            r.Ime = core::Copy(r.Ime, 1, 30);
        r.Zveno = Text(st, 2);
        r.Mol = Text(st, 3);
        r.Smetka = Text(st, 4);
        r.AmSmetka = Text(st, 5);
        r.AmMSmetka = Text(st, 6);
        r.AmVari = Text(st, 7);
        r.RazSmetka = Text(st, 8);
        r.RazMSmetka = Text(st, 9);
        r.RazVari = Text(st, 10);
        r.Zveno_raz = Text(st, 11);
        r.DataPV = Text(st, 15);
        if (r.Zveno_raz.empty())
            r.Zveno_raz = r.Zveno;
        AssetRates& a = rates.emplace_back();
        a.Srok = st.ColumnIsNull(12) ? 0 : st.ColumnDouble(12);
        a.Metod = st.ColumnIsNull(14) ? 0 : static_cast<int>(st.ColumnInt(14));
        const auto [at, added] =
            danniAt.try_emplace(Text(st, 13), static_cast<std::uint32_t>(danni.size()));
        if (added)
            danni.push_back(&at->first);
        a.Danni = at->second;
        a.Excluded = excluded.count(r.I_N) != 0 || excludedUnits.count(r.Zveno) != 0;
    }
}

// The rows' indices ordered by the texts key gives, compared byte by byte.
template <typename Key>
std::vector<std::uint32_t> OrderBy(const std::vector<DepreciationRow>& rows, Key key) {
    std::vector<std::uint32_t> order(rows.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return key(rows[a]) < key(rows[b]); });
    return order;
}

// A hash of texts taken together.
std::uint64_t HashOf(std::initializer_list<std::string_view> texts) {
    std::uint64_t h = 14695981039346656037ull;
    for (const std::string_view t : texts) {
        for (const char c : t)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        h = (h ^ 0x100) * 1099511628211ull; // where a text ends
    }
    // The low bits spread (digits alone differ in few of them).
    h = (h ^ (h >> 33)) * 0xff51afd7ed558ccdull;
    h = (h ^ (h >> 33)) * 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}

// The rows' indices by a key of their texts (the texts compared byte by byte), in a table of
// open slots at most half full.
template <typename Key> class RowIndex {
public:
    RowIndex(const std::vector<DepreciationRow>& rows, Key key) : rows_(rows), key_(key) {
        std::size_t size = 16;
        while (size < 2 * rows.size())
            size *= 2;
        slots_.assign(size, kFree);
        for (std::uint32_t i = 0; i < rows.size(); ++i) {
            std::size_t at = Start(key_(rows[i]));
            while (slots_[at] != kFree)
                at = (at + 1) & (slots_.size() - 1);
            slots_[at] = i;
        }
    }
    // Calls fn with the index of each row whose key is `key`.
    template <typename Texts, typename Fn> void ForEach(const Texts& key, Fn fn) const {
        for (std::size_t at = Start(key); slots_[at] != kFree; at = (at + 1) & (slots_.size() - 1))
            if (key_(rows_[slots_[at]]) == key)
                fn(slots_[at]);
    }

private:
    static constexpr std::uint32_t kFree = 0xFFFFFFFFu;
    template <typename Texts> std::size_t Start(const Texts& key) const {
        const std::uint64_t h =
            std::apply([](const auto&... t) { return HashOf({std::string_view(t)...}); }, key);
        return static_cast<std::size_t>(h) & (slots_.size() - 1);
    }
    const std::vector<DepreciationRow>& rows_;
    Key key_;
    std::vector<std::uint32_t> slots_;
};

// Whether the unit and person (zveno, mol) come after (atZveno, atMol) in the order of the stored
// paths.
bool LaterPlace(std::string_view zveno, std::string_view mol, std::string_view atZveno,
                std::string_view atMol) {
    if (zveno != atZveno)
        return data::CompareBg(zveno, atZveno) > 0;
    return mol != atMol && data::CompareBg(mol, atMol) > 0;
}

// The balances of the asset accounts to the month before, from each turnover row of both arrays
// as it is stored (no grouping sort): a row of an asset's balance account and number adds to its
// value, and the last of its rows by unit and person, as the grouped path orders them, gives its
// unit and person; a row of its depreciation account, balance account and number adds to its
// depreciation (the magnitude kept).
void AddBalances(data::Session& db, int year, int month, std::vector<DepreciationRow>& rows) {
    const RowIndex values(rows, [](const DepreciationRow& r) { return std::tie(r.Smetka, r.I_N); });
    const RowIndex depreciations(
        rows, [](const DepreciationRow& r) { return std::tie(r.AmSmetka, r.Smetka, r.I_N); });
    std::vector<bool> placed(rows.size()); // the unit and person taken from a balance row
    const std::string none[3];
    auto st = BalanceStatement(db, year, month - 1, "", none, false);
    while (st.Step()) {
        const std::string_view smetka = st.ColumnTextView(0), an1 = st.ColumnTextView(1),
                               an2 = st.ColumnTextView(2), an3 = st.ColumnTextView(3);
        const double saldo = st.ColumnDouble(4);
        values.ForEach(std::tie(smetka, an1), [&](std::uint32_t i) {
            DepreciationRow& r = rows[i];
            r.Otch += saldo;
            if (!placed[i] || LaterPlace(an2, an3, r.Zveno, r.Mol)) {
                placed[i] = true;
                r.Zveno = an2;
                r.Mol = an3;
            }
        });
        depreciations.ForEach(std::tie(smetka, an1, an2),
                              [&](std::uint32_t i) { rows[i].Natrup += saldo; });
    }
    for (DepreciationRow& r : rows)
        r.Natrup = std::fabs(r.Natrup);
}

// Puts the rows in the given order in place.
void Arrange(std::vector<DepreciationRow>& rows, std::vector<std::uint32_t> order) {
    for (std::uint32_t i = 0; i < order.size(); ++i) {
        std::uint32_t at = i;
        while (order[at] != i) {
            const std::uint32_t next = order[at];
            std::swap(rows[at], rows[next]);
            order[at] = at;
            at = next;
        }
        order[at] = at;
    }
}

} // namespace

std::vector<DepreciationRow> ComputeMonthlyDepreciation(data::Session& db, int year, int month,
                                                        int* statements) {
    CheckAssetMonth(year, month, kRunFirstYear, kRunLastYear);
    const int decimals = ledger::ReadDecimals(db).Amount;
    std::vector<DepreciationRow> rows;
    std::vector<AssetRates> rates;
    std::unordered_map<std::string, std::uint32_t> danniAt; // the distinct texts of rates
    std::vector<const std::string*> danni;
    ReadAssets(db, rows, rates, danniAt, danni);
    if (statements)
        *statements += 6; // decimals, two exclusion lists, the assets counted and read, balances
    AddBalances(db, year, month, rows);
    std::vector<RateLines> lines(danni.size());
    for (std::size_t d = 0; d < danni.size(); ++d)
        lines[d].Danni = danni[d];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        DepreciationRow& r = rows[i];
        if (IsZero(r.Otch - r.Natrup)) {
            r.Mes_st = 0;
            r.Obsto = r.Natrup;
        } else if (rates[i].Excluded) {
            r.Procent = r.Mes_st = r.Obsto = 0;
        } else {
            MonthAmount(r, year, month, r.DataPV, rates[i].Srok, lines[rates[i].Danni],
                        rates[i].Metod, decimals);
        }
    }
    const auto key = [](const DepreciationRow& r) { return std::tie(r.Smetka, r.I_N); };
    if (!std::is_sorted(rows.begin(), rows.end(),
                        [&](const auto& a, const auto& b) { return key(a) < key(b); }))
        Arrange(rows, OrderBy(rows, key));
    return rows;
}

namespace {

struct RunColumn {
    const char* Name;
    data::FieldType Type;
    int Size;
};

const RunColumn kColumns[] = {
    {"Smetka", data::FieldType::String, 6},    {"I_N", data::FieldType::String, 15},
    {"Ime", data::FieldType::String, 30},      {"Otch", data::FieldType::Float, 0},
    {"Natrup", data::FieldType::Float, 0},     {"Mes_st", data::FieldType::Float, 0},
    {"Obsto", data::FieldType::Float, 0},      {"Zveno", data::FieldType::String, 10},
    {"Mol", data::FieldType::String, 10},      {"AmSmetka", data::FieldType::String, 6},
    {"AmMSmetka", data::FieldType::String, 6}, {"AmVari", data::FieldType::String, 10},
    {"RazSmetka", data::FieldType::String, 6}, {"RazMSmetka", data::FieldType::String, 6},
    {"RazVari", data::FieldType::String, 10},  {"Zveno_raz", data::FieldType::String, 10},
    {"Procent", data::FieldType::Float, 0},
};

} // namespace

std::unique_ptr<data::MemTable> DepreciationTable(const std::vector<DepreciationRow>& rows) {
    auto t = std::make_unique<data::MemTable>();
    for (const RunColumn& c : kColumns)
        t->AddFieldDef(c.Name, c.Type, c.Size);
    t->CreateDataSet();
    for (const DepreciationRow& r : rows)
        t->AppendRecord({data::Value(r.Smetka), data::Value(r.I_N), data::Value(r.Ime),
                         data::Value(r.Otch), data::Value(r.Natrup), data::Value(r.Mes_st),
                         data::Value(r.Obsto), data::Value(r.Zveno), data::Value(r.Mol),
                         data::Value(r.AmSmetka), data::Value(r.AmMSmetka), data::Value(r.AmVari),
                         data::Value(r.RazSmetka), data::Value(r.RazMSmetka),
                         data::Value(r.RazVari), data::Value(r.Zveno_raz), data::Value(r.Procent)});
    t->First();
    return t;
}

std::vector<DepreciationRow> ReadDepreciationRows(data::MemTable& table) {
    std::vector<DepreciationRow> out;
    const auto text = [&table](const char* name) {
        const auto* f = table.FindField(name);
        return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
    };
    const auto number = [&table](const char* name) {
        const auto* f = table.FindField(name);
        return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
    };
    for (table.First(); !table.Eof(); table.Next()) {
        DepreciationRow r;
        r.Smetka = text("Smetka");
        r.I_N = text("I_N");
        r.Ime = text("Ime");
        r.Otch = number("Otch");
        r.Natrup = number("Natrup");
        r.Mes_st = number("Mes_st");
        r.Obsto = number("Obsto");
        r.Zveno = text("Zveno");
        r.Mol = text("Mol");
        r.AmSmetka = text("AmSmetka");
        r.AmMSmetka = text("AmMSmetka");
        r.AmVari = text("AmVari");
        r.RazSmetka = text("RazSmetka");
        r.RazMSmetka = text("RazMSmetka");
        r.RazVari = text("RazVari");
        r.Zveno_raz = text("Zveno_raz");
        r.Procent = number("Procent");
        out.push_back(std::move(r));
    }
    table.First();
    return out;
}

std::vector<AssetBalance> AssetAccountBalances(data::Session& db, int year, int lastMonth) {
    const std::string none[3];
    return Balances(db, year, lastMonth, "", none);
}

std::vector<AssetBalance> AccountBalancesOf(data::Session& db, int year, int lastMonth,
                                            const std::string& account) {
    const std::string none[3];
    if (core::Trim(account).empty())
        return {};
    return Balances(db, year, lastMonth, core::Trim(account), none);
}

double AssetSaldoAtDate(data::Session& db, core::DateTime date, const std::string& smetka,
                        const std::string& an1, const std::string& an2, const std::string& an3,
                        std::string& zveno, std::string& mol, bool doAbs) {
    const auto parts = core::DecodeDate(date);
    const std::string levels[3] = {core::Trim(an1), core::Trim(an2), core::Trim(an3)};
    double total = 0;
    for (const BalanceRow& r : Balances(db, parts.year, parts.month, core::Trim(smetka), levels)) {
        total += r.Saldo;
        if (!IsZero(r.Saldo)) {
            zveno = r.An2;
            mol = r.An3;
        }
    }
    return doAbs ? std::fabs(total) : total;
}

void ConvertTaxData2003(data::Session& db) {
    const std::string none[3];
    for (const int year : {2002, 2003}) {
        RunBalances balances(Balances(db, year, 12, "", none));
        auto st = db.Db().Prepare(
            std::string("SELECT INV_N, DanNormaID, Bal_smetka, AmSmetka FROM DBKart.DA_Main "
                        "WHERE Godina_PV IS NOT NULL AND ") +
            (year == 2002 ? "Godina_PV < 2003" : "Godina_PV = 2003"));
        while (st.Step()) {
            const std::string inv = Text(st, 0);
            const std::string bal = Text(st, 2);
            double otch = 0;
            std::string zveno, mol;
            balances.Value(bal, inv, otch, zveno, mol);
            const double natrup = year == 2002 ? balances.Depreciation(Text(st, 3), bal, inv) : 0;
            std::vector<data::Value> values{data::Value(inv)};
            values.emplace_back();
            if (!IsZero(otch))
                values.back() = data::Value(otch);
            values.emplace_back();
            if (!IsZero(natrup))
                values.back() = data::Value(natrup);
            values.emplace_back();
            if (!st.ColumnIsNull(1))
                values.back() = data::Value(st.ColumnInt(1));
            db.Db().Execute("INSERT INTO DBKart.DA_DanDanni (INV_N, PStoin, Amort, Dan_Grupa) "
                            "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (INV_N) DO UPDATE SET "
                            "PStoin = COALESCE(?2, PStoin), Amort = COALESCE(?3, Amort), "
                            "Dan_Grupa = ?4",
                            values);
        }
    }
}

} // namespace assets
