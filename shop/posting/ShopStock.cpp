// The shop stock from the yearly balances of both arrays: per account path the balance to the
// month in ten-thousandths, then summed per holder and material, with each material's and
// holder's catalogue row read once.
#include "shop/posting/ShopStock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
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

// Every path of the account with a balance, the balance in ten-thousandths; values or
// quantities, over both arrays.
std::vector<std::pair<Levels, std::int64_t>> PathBalances(data::Session& db,
                                                          const std::string& account, int year,
                                                          int month, const Levels& filter,
                                                          bool quantity) {
    std::vector<std::pair<Levels, std::int64_t>> out;
    if (account.empty())
        return out;
    std::string where = " WHERE Godina = ?1 AND Smetka = ?2 AND " +
                        std::string(quantity ? "BelK" : "BelS") + " = 0";
    for (int i = 1; i <= 5; ++i) {
        const std::string p = "?" + std::to_string(2 + i), an = "An" + std::to_string(i);
        where += " AND (" + p + " = '' OR " + an + " = " + p + ")";
    }
    const std::string stem = quantity ? "S_AMK" : "S_AMS";
    std::string parts;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily})
        parts += std::string(parts.empty() ? "" : " UNION ALL ") +
                 "SELECT An1, An2, An3, An4, An5, " + BalanceToMonthExpr(month) + " AS B FROM " +
                 ledger::ArrayTable(array, stem) + where;
    auto st = db.Db().Prepare("SELECT COALESCE(An1, ''), COALESCE(An2, ''), COALESCE(An3, ''), "
                              "COALESCE(An4, ''), COALESCE(An5, ''), SUM(B) FROM (" +
                              parts + ") GROUP BY 1, 2, 3, 4, 5 HAVING SUM(B) <> 0");
    std::vector<data::Value> params{year, account};
    for (const auto& f : filter)
        params.emplace_back(core::Trim(f));
    st.Bind(params);
    while (st.Step()) {
        Levels l;
        for (int i = 0; i < 5; ++i)
            l[i] = core::Trim(st.ColumnText(i));
        out.emplace_back(std::move(l), st.ColumnInt(5));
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
void ReadMaterial(data::Statement& st, ShopStockRow& r) {
    st.Reset();
    st.Bind({data::Value(r.NoMat)});
    r.Grupa = "0";
    r.VatPercent = 20;
    if (!st.Step())
        return;
    r.MatName = st.ColumnText(0);
    r.Measure = st.ColumnText(1);
    const std::string group = core::Trim(st.ColumnText(2));
    if (!group.empty())
        r.Grupa = group;
    r.GrName = st.ColumnText(3);
    if (!st.ColumnIsNull(4))
        r.VatPercent = st.ColumnValue(4).AsFloat();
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
    std::map<std::pair<std::string, std::string>, Sums> sums;
    const auto each = [&](const std::string& account, bool quantity, bool create,
                          std::int64_t Sums::*field) {
        for (const auto& [levels, balance] :
             PathBalances(db, account, q.Year, q.Month, q.Filter, quantity)) {
            const auto key = std::make_pair(levels[holder], levels[material]);
            auto it = sums.find(key);
            if (it == sums.end()) {
                if (!create)
                    continue;
                it = sums.emplace(key, Sums{}).first;
            }
            it->second.*field += balance;
        }
    };
    each(accounts.MagSmetka, false, true, &Sums::Value);
    each(accounts.MagSmetka, true, true, &Sums::Amount);
    each(accounts.DDSSmetka, false, false, &Sums::DDS);
    each(accounts.NadcSmetka, false, false, &Sums::Nadc);

    // The holder at level 1 is the shop in layouts 1 and 3; any other holder is a MOL.
    const bool shopHolder = holder == 0 && accounts.MagSmetkaVID != 2;
    auto holderName = db.Db().Prepare(std::string("SELECT Text_Text FROM DBKart.") +
                                      (shopHolder ? "Skld" : "Mol") + " WHERE Id = ?1");
    auto mat = db.Db().Prepare(
        "SELECT COALESCE(M.Text_Text, ''), COALESCE(Mr.TextS_Text, ''), COALESCE(M.Gr, ''), "
        "COALESCE(G.Text_Text, ''), M.PrDDS FROM DBKart.Mat M LEFT JOIN DBKart.Mrka Mr ON "
        "Mr.Id = M.FirstMr LEFT JOIN DBKart.MatGr G ON G.Id = M.Gr WHERE M.Id = ?1");
    std::map<std::string, std::string> holders;
    std::map<std::string, ShopStockRow> cards;
    std::vector<ShopStockRow> rows;
    rows.reserve(sums.size());
    for (const auto& [key, s] : sums) {
        ShopStockRow r;
        r.Magazin = key.first;
        r.NoMat = key.second;
        auto h = holders.find(r.Magazin);
        if (h == holders.end()) {
            holderName.Reset();
            holderName.Bind({data::Value(r.Magazin)});
            h = holders.emplace(r.Magazin, holderName.Step() ? holderName.ColumnText(0) : "").first;
        }
        r.MagName = h->second;
        // A material's card is read once, for the first holder that has it.
        auto card = cards.find(r.NoMat);
        if (card == cards.end()) {
            ReadMaterial(mat, r);
            card = cards.emplace(r.NoMat, r).first;
        } else {
            r.MatName = card->second.MatName;
            r.Measure = card->second.Measure;
            r.Grupa = card->second.Grupa;
            r.GrName = card->second.GrName;
            r.VatPercent = card->second.VatPercent;
        }
        r.Value = RoundedToCents(s.Value);
        r.Amount = static_cast<double>(s.Amount) / 10000.0;
        r.DDS = RoundedToCents(s.DDS);
        r.Nadc = RoundedToCents(s.Nadc);
        rows.push_back(std::move(r));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ShopStockRow& a, const ShopStockRow& b) {
        return std::tie(a.Magazin, a.Grupa, a.NoMat) < std::tie(b.Magazin, b.Grupa, b.NoMat);
    });
    return rows;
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
