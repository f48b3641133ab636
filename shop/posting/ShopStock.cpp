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
// opening and the turnovers of the months up to it.
std::string BalanceToMonthExpr(int month) {
    std::string sum = "DtNach - KtNach";
    for (int m = 1; m <= month; ++m)
        sum += " + DtM" + std::to_string(m) + " - KtM" + std::to_string(m);
    return sum;
}

// A balance in ten-thousandths, rounded half away from zero as SQLite's ROUND does.
std::int64_t TenThousandths(double balance) {
    const double x = balance * 10000.0;
    return x < 0 ? -static_cast<std::int64_t>(-x + 0.5) : static_cast<std::int64_t>(x + 0.5);
}

// The paths of the account in one array with their balances, in the order of the table's key
// (its collation), so that no sort runs. The filter's empty levels match any code; the others
// are bound.
class ArrayBalances {
public:
    ArrayBalances(data::Session& db, ledger::DocumentArray array, const std::string& account,
                  int year, int month, const Levels& filter, bool quantity)
        : st_(db.Db().Prepare(Sql(array, month, filter, quantity))) {
        std::vector<data::Value> params{year, account};
        for (const auto& level : filter)
            if (std::string l = core::Trim(level); !l.empty())
                params.emplace_back(std::move(l));
        st_.Bind(params);
        Next();
    }
    bool Done() const { return done_; }
    const Levels& Path() const { return path_; }
    std::int64_t Balance() const { return balance_; }
    // The next path.
    void Next() {
        done_ = !st_.Step();
        if (done_)
            return;
        for (int i = 0; i < 5; ++i)
            path_[static_cast<std::size_t>(i)].assign(st_.ColumnTextView(i));
        balance_ = TenThousandths(st_.ColumnDouble(5));
    }

private:
    static std::string Sql(ledger::DocumentArray array, int month, const Levels& filter,
                           bool quantity) {
        std::string sql = "SELECT An1, An2, An3, An4, An5, " + BalanceToMonthExpr(month) +
                          " FROM " + ledger::ArrayTable(array, quantity ? "S_AMK" : "S_AMS") +
                          " WHERE Godina = ?1 AND Smetka = ?2 AND " + (quantity ? "BelK" : "BelS") +
                          " = 0";
        int no = 2;
        for (int i = 0; i < 5; ++i)
            if (!core::Trim(filter[static_cast<std::size_t>(i)]).empty())
                sql += " AND An" + std::to_string(i + 1) + " = ?" + std::to_string(++no);
        return sql + " ORDER BY An1, An2, An3, An4, An5";
    }

    data::Statement st_;
    Levels path_;
    std::int64_t balance_ = 0;
    bool done_ = false;
};

// The key order of the balance tables: level by level in their collation.
int ComparePaths(const Levels& a, const Levels& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (const int c = data::CompareBg(a[i], b[i]); c != 0)
            return c;
    return 0;
}

// Every path of the account with a balance, given to `add` with the balance in ten-thousandths
// and its levels trimmed; values or quantities, a path's rows of both arrays summed (each array
// holds a path once).
template <class Add>
void PathBalances(data::Session& db, const std::string& account, int year, int month,
                  const Levels& filter, bool quantity, Add add) {
    if (account.empty())
        return;
    ArrayBalances archive(db, ledger::DocumentArray::Archive, account, year, month, filter,
                          quantity);
    ArrayBalances daily(db, ledger::DocumentArray::Daily, account, year, month, filter, quantity);
    Levels trimmed;
    const auto give = [&](const Levels& path, std::int64_t balance) {
        if (balance == 0)
            return;
        for (std::size_t i = 0; i < path.size(); ++i)
            trimmed[i].assign(core::TrimView(path[i]));
        add(trimmed, balance);
    };
    while (!archive.Done() || !daily.Done()) {
        const int c = archive.Done() ? 1
                      : daily.Done() ? -1
                                     : ComparePaths(archive.Path(), daily.Path());
        if (c < 0) {
            give(archive.Path(), archive.Balance());
            archive.Next();
        } else if (c > 0) {
            give(daily.Path(), daily.Balance());
            daily.Next();
        } else {
            give(archive.Path(), archive.Balance() + daily.Balance());
            archive.Next();
            daily.Next();
        }
    }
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

// From this many stock rows on, and a quarter of the catalogue's materials, the cards are read
// in one pass.
constexpr std::size_t kCardsInOnePass = 1000;

// The cards of the materials, each read once: in one pass over the catalogue when the stock
// has many rows, otherwise one by one by code. A code the pass did not give byte for byte is
// looked up by the catalogue's own comparison, so both ways give one card.
class MaterialCards {
public:
    MaterialCards(data::Session& db, std::size_t stockRows)
        : one_(db.Db().Prepare(std::string("SELECT ") + kCardColumns + " WHERE M.Id = ?1")) {
        if (stockRows < kCardsInOnePass ||
            stockRows * 4 < static_cast<std::size_t>(
                                db.Db().QueryValue("SELECT COUNT(*) FROM DBKart.Mat").AsLargeInt()))
            return;
        auto all = db.Db().Prepare(std::string("SELECT M.Id, ") + kCardColumns);
        while (all.Step())
            cards_.emplace(all.ColumnText(0), CardOf(all, 1));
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
    void Restart() { Next = 0; }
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
        sums.Restart();
        PathBalances(db, account, q.Year, q.Month, q.Filter, quantity,
                     [&](const Levels& levels, std::int64_t balance) {
                         if (Sums* s = sums.Find(levels[holder], levels[material], create))
                             s->*field += balance;
                     });
    };
    each(accounts.MagSmetka, false, true, &Sums::Value);
    each(accounts.MagSmetka, true, true, &Sums::Amount);
    each(accounts.DDSSmetka, false, false, &Sums::DDS);
    each(accounts.NadcSmetka, false, false, &Sums::Nadc);

    // The holder at level 1 is the shop in layouts 1 and 3; any other holder is a MOL.
    const bool shopHolder = holder == 0 && accounts.MagSmetkaVID != 2;
    auto holderName = db.Db().Prepare(std::string("SELECT Text_Text FROM DBKart.") +
                                      (shopHolder ? "Skld" : "Mol") + " WHERE Id = ?1");
    MaterialCards cards(db, sums.Rows.size());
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
