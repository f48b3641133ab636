// The shop stock from the yearly balances of both arrays: per account path the balance to the
// month in ten-thousandths, then summed per holder and material, with each material's and
// holder's catalogue row read once.
#include "shop/posting/ShopStock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Collation.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace shop {

namespace {

using Levels = std::array<std::string, 5>;

// The balance of one stored row at the end of the month (0 to 12, checked by the caller): the
// opening and the turnovers of the months up to it, in ten-thousandths.
std::string BalanceToMonthExpr(int month) {
    std::string sum = "DtNach - KtNach";
    for (int m = 1; m <= month; ++m)
        sum += " + DtM" + std::to_string(m) + " - KtM" + std::to_string(m);
    return "CAST(ROUND((" + sum + ") * 10000) AS INTEGER)";
}

using PathBalance = std::pair<Levels, std::int64_t>;

// The paths of the account in one array, each with its balance in ten-thousandths, in the order
// of the table's key (its collation), so that no sort runs. The filter's empty levels match any
// code; the others are bound.
std::vector<PathBalance> ArrayBalances(data::Session& db, ledger::DocumentArray array,
                                       const std::string& account, int year, int month,
                                       const Levels& filter, bool quantity) {
    std::string sql = "SELECT An1, An2, An3, An4, An5, " + BalanceToMonthExpr(month) + " FROM " +
                      ledger::ArrayTable(array, quantity ? "S_AMK" : "S_AMS") +
                      " WHERE Godina = ?1 AND Smetka = ?2 AND " + (quantity ? "BelK" : "BelS") +
                      " = 0";
    std::vector<data::Value> params{year, account};
    for (int i = 0; i < 5; ++i) {
        const std::string level = core::Trim(filter[static_cast<std::size_t>(i)]);
        if (level.empty())
            continue;
        params.emplace_back(level);
        sql += " AND An" + std::to_string(i + 1) + " = ?" + std::to_string(params.size());
    }
    auto st = db.Db().Prepare(sql + " ORDER BY An1, An2, An3, An4, An5");
    st.Bind(params);
    std::vector<PathBalance> out;
    while (st.Step()) {
        PathBalance p;
        for (int i = 0; i < 5; ++i)
            p.first[static_cast<std::size_t>(i)] = st.ColumnText(i);
        p.second = st.ColumnInt(5);
        out.push_back(std::move(p));
    }
    return out;
}

// The key order of the balance tables: level by level in their collation.
int ComparePaths(const Levels& a, const Levels& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (const int c = data::CompareBg(a[i], b[i]); c != 0)
            return c;
    return 0;
}

// Every path of the account with a balance, the balance in ten-thousandths; values or
// quantities, a path's rows of both arrays summed (each array holds a path once).
std::vector<PathBalance> PathBalances(data::Session& db, const std::string& account, int year,
                                      int month, const Levels& filter, bool quantity) {
    std::vector<PathBalance> out;
    if (account.empty())
        return out;
    auto archive =
        ArrayBalances(db, ledger::DocumentArray::Archive, account, year, month, filter, quantity);
    auto daily =
        ArrayBalances(db, ledger::DocumentArray::Daily, account, year, month, filter, quantity);
    out.reserve(archive.size() + daily.size());
    const auto add = [&out](PathBalance&& p) {
        if (p.second == 0)
            return;
        for (auto& level : p.first)
            if (const std::string_view t = core::TrimView(level); t.size() != level.size())
                level = std::string(t);
        out.push_back(std::move(p));
    };
    std::size_t i = 0, j = 0;
    while (i < archive.size() || j < daily.size()) {
        const int c = i == archive.size() ? 1
                      : j == daily.size() ? -1
                                          : ComparePaths(archive[i].first, daily[j].first);
        if (c < 0) {
            add(std::move(archive[i++]));
        } else if (c > 0) {
            add(std::move(daily[j++]));
        } else {
            archive[i].second += daily[j++].second;
            add(std::move(archive[i++]));
        }
    }
    return out;
}

struct Sums {
    std::int64_t Value = 0, Amount = 0, DDS = 0, Nadc = 0;
};

double RoundedToCents(std::int64_t tenThousandths) {
    return std::round(static_cast<double>(tenThousandths) / 100.0) / 100.0;
}

// The material's name, unit, group with its name and VAT percent (20 when its card has none).
struct MaterialCard {
    std::string Name, Measure, Grupa = "0", GrName;
    double VatPercent = 20;
};

MaterialCard CardOf(data::Statement& st, int first) {
    MaterialCard c;
    c.Name = st.ColumnText(first);
    c.Measure = st.ColumnText(first + 1);
    std::string group = core::Trim(st.ColumnText(first + 2));
    if (!group.empty())
        c.Grupa = std::move(group);
    c.GrName = st.ColumnText(first + 3);
    if (!st.ColumnIsNull(first + 4))
        c.VatPercent = st.ColumnValue(first + 4).AsFloat();
    return c;
}

constexpr const char* kCardColumns =
    "COALESCE(M.Text_Text, ''), COALESCE(Mr.TextS_Text, ''), COALESCE(M.Gr, ''), "
    "COALESCE(G.Text_Text, ''), M.PrDDS FROM DBKart.Mat M LEFT JOIN DBKart.Mrka Mr ON Mr.Id = "
    "M.FirstMr LEFT JOIN DBKart.MatGr G ON G.Id = M.Gr";

// From this many materials on, and a quarter of the catalogue, the cards are read in one pass.
constexpr std::size_t kCardsInOnePass = 1000;

// The cards of the materials, each read once: in one pass over the catalogue when the stock
// holds many of its materials, otherwise one by one by code. A code the pass did not give
// byte for byte is looked up by the catalogue's own comparison, so both ways give one card.
class MaterialCards {
public:
    MaterialCards(data::Session& db, const std::vector<const std::string*>& materials)
        : one_(db.Db().Prepare(std::string("SELECT ") + kCardColumns + " WHERE M.Id = ?1")) {
        if (materials.size() < kCardsInOnePass)
            return;
        std::unordered_map<std::string_view, bool> wanted;
        wanted.reserve(materials.size());
        for (const std::string* m : materials)
            wanted.emplace(*m, true);
        if (wanted.size() < kCardsInOnePass ||
            wanted.size() * 4 <
                static_cast<std::size_t>(
                    db.Db().QueryValue("SELECT COUNT(*) FROM DBKart.Mat").AsLargeInt()))
            return;
        cards_.reserve(wanted.size());
        auto all = db.Db().Prepare(std::string("SELECT M.Id, ") + kCardColumns);
        while (all.Step()) {
            const std::string_view id = all.ColumnTextView(0);
            if (wanted.count(id) != 0)
                cards_.emplace(std::string(id), CardOf(all, 1));
        }
    }
    const MaterialCard& Of(const std::string& noMat) {
        auto it = cards_.find(noMat);
        if (it != cards_.end())
            return it->second;
        one_.Reset();
        one_.Bind({data::Value(noMat)});
        return cards_.emplace(noMat, one_.Step() ? CardOf(one_, 0) : MaterialCard{}).first->second;
    }

private:
    data::Statement one_;
    std::unordered_map<std::string, MaterialCard> cards_;
};

// The sums of each holder and material, in the order they were first met. Every read gives its
// paths in the key's order, so a read after the first mostly meets the rows in the same order:
// the row after the last one found is tried before the index.
struct Holdings {
    struct KeyHash {
        std::size_t operator()(const std::pair<std::string, std::string>& k) const {
            const std::size_t h = std::hash<std::string>()(k.first);
            return h ^ (std::hash<std::string>()(k.second) + 0x9e3779b97f4a7c15ULL + (h << 6) +
                        (h >> 2));
        }
    };
    std::vector<std::pair<std::pair<std::string, std::string>, Sums>> Rows;
    std::unordered_map<std::pair<std::string, std::string>, std::size_t, KeyHash> Index;
    std::size_t Next = 0;

    // A new read: its rows are tried from the first on.
    void Restart(std::size_t paths) {
        Next = 0;
        Rows.reserve(Rows.size() + paths);
        Index.reserve(Rows.size() + paths);
    }
    // The sums of the holder's material; a new one when `create`, else null when none.
    Sums* Find(const std::string& holder, const std::string& material, bool create) {
        if (Next < Rows.size() && Rows[Next].first.first == holder &&
            Rows[Next].first.second == material)
            return &Rows[Next++].second;
        auto key = std::make_pair(holder, material);
        if (auto it = Index.find(key); it != Index.end()) {
            Next = it->second + 1;
            return &Rows[it->second].second;
        }
        if (!create)
            return nullptr;
        Index.emplace(key, Rows.size());
        Rows.emplace_back(std::move(key), Sums{});
        Next = Rows.size();
        return &Rows.back().second;
    }
};

// The rows by holder, group and material (a holder's material is there once).
std::vector<ShopStockRow> InStockOrder(std::vector<ShopStockRow> rows) {
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&rows](std::size_t i, std::size_t j) {
        const ShopStockRow &a = rows[i], &b = rows[j];
        return std::tie(a.Magazin, a.Grupa, a.NoMat) < std::tie(b.Magazin, b.Grupa, b.NoMat);
    });
    std::vector<ShopStockRow> out;
    out.reserve(rows.size());
    for (const std::size_t i : order)
        out.push_back(std::move(rows[i]));
    return out;
}

} // namespace

ShopStockRequest HolderStockRequest(int kind, int year, int month, const std::string& shop,
                                    const std::string& mol, int offset) {
    ShopStockRequest q;
    q.Year = year;
    q.Month = month;
    q.Filter[0] = core::Trim(kind == 2 ? mol : shop);
    if (kind == 3) {
        q.Filter[1] = core::Trim(mol);
        q.Level = 3;
        q.Offset = offset == 2 ? 2 : 1;
    }
    return q;
}

std::vector<ShopStockRow> BuildShopStock(data::Session& db, const ShopAccounts& accounts,
                                         const ShopStockRequest& q) {
    if (q.Level < 1 || q.Level > 5 || q.Level - q.Offset < 1 || q.Offset < 1)
        throw core::Error("Невалидно ниво на аналитичността на сметката на магазина!");
    if (q.Month < 0 || q.Month > 12)
        throw core::Error("Невалиден месец!");
    const std::size_t holder = static_cast<std::size_t>(q.Level - q.Offset - 1),
                      material = static_cast<std::size_t>(q.Level - 1);
    Holdings sums;
    const auto each = [&](const std::string& account, bool quantity, bool create,
                          std::int64_t Sums::*field) {
        const auto paths = PathBalances(db, account, q.Year, q.Month, q.Filter, quantity);
        sums.Restart(create ? paths.size() : 0);
        for (const auto& [levels, balance] : paths)
            if (Sums* s = sums.Find(levels[holder], levels[material], create))
                s->*field += balance;
    };
    each(accounts.MagSmetka, false, true, &Sums::Value);
    each(accounts.MagSmetka, true, true, &Sums::Amount);
    each(accounts.DDSSmetka, false, false, &Sums::DDS);
    each(accounts.NadcSmetka, false, false, &Sums::Nadc);

    // The holder at level 1 is the shop in layouts 1 and 3; any other holder is a MOL.
    const bool shopHolder = holder == 0 && accounts.MagSmetkaVID != 2;
    auto holderName = db.Db().Prepare(std::string("SELECT Text_Text FROM DBKart.") +
                                      (shopHolder ? "Skld" : "Mol") + " WHERE Id = ?1");
    std::vector<const std::string*> materials;
    materials.reserve(sums.Rows.size());
    for (const auto& row : sums.Rows)
        materials.push_back(&row.first.second);
    MaterialCards cards(db, materials);
    std::unordered_map<std::string, std::string> holders;
    std::vector<ShopStockRow> rows;
    rows.reserve(sums.Rows.size());
    for (auto& [key, s] : sums.Rows) {
        ShopStockRow r;
        r.Magazin = std::move(key.first);
        r.NoMat = std::move(key.second);
        auto h = holders.find(r.Magazin);
        if (h == holders.end()) {
            holderName.Reset();
            holderName.Bind({data::Value(r.Magazin)});
            h = holders.emplace(r.Magazin, holderName.Step() ? holderName.ColumnText(0) : "").first;
        }
        r.MagName = h->second;
        const MaterialCard& c = cards.Of(r.NoMat);
        r.MatName = c.Name;
        r.Measure = c.Measure;
        r.Grupa = c.Grupa;
        r.GrName = c.GrName;
        r.VatPercent = c.VatPercent;
        r.Value = RoundedToCents(s.Value);
        r.Amount = static_cast<double>(s.Amount) / 10000.0;
        r.DDS = RoundedToCents(s.DDS);
        r.Nadc = RoundedToCents(s.Nadc);
        rows.push_back(std::move(r));
    }
    return InStockOrder(std::move(rows));
}

std::unique_ptr<data::MemTable> ShopStockTable(const std::vector<ShopStockRow>& rows) {
    auto t = std::make_unique<data::MemTable>();
    t->Name = "Mag_Nal";
    using data::FieldType;
    for (const char* f : {"Magazin", "NoMat", "Grupa"})
        t->AddFieldDef(f, FieldType::String, 30);
    for (const char* f : {"NameMat", "Mesure", "MagName", "MatName", "MeasureName", "GrName"})
        t->AddFieldDef(f, FieldType::String, 120);
    for (const char* f : {"Value", "Amount", "DDS", "Nadc", "ProcDDS"})
        t->AddFieldDef(f, FieldType::Float);
    t->CreateDataSet();
    for (const auto& r : rows)
        t->AppendRecord({data::Value(r.Magazin), data::Value(r.NoMat), data::Value(r.Grupa),
                         data::Value(std::string()), data::Value(std::string()),
                         data::Value(r.MagName), data::Value(r.MatName), data::Value(r.Measure),
                         data::Value(r.GrName), data::Value(r.Value), data::Value(r.Amount),
                         data::Value(r.DDS), data::Value(r.Nadc), data::Value(r.VatPercent)});
    t->First();
    return t;
}

} // namespace shop
