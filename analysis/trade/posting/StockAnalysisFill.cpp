// The stock table of the stock availability analysis: grouped bound reads of the openings,
// the posting lines and the ordered quantities of every stock account, then the names of the
// codes and the second measure from the materials' cards.
#include "analysis/trade/posting/StockAnalysisFill.h"

#include <array>
#include <cstdlib>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace analysis {

namespace {

using data::FieldType;
using data::Value;

// The sums of one row: opening, receipts and issues in quantity, value and second measure.
enum StockSum { sNK, sNS, sPrK, sPrS, sRzK, sRzS, sNK2, sPrK2, sRzK2, sZaiaveno, kStockSums };

// Warehouse, material, type, account, correspondent account.
using StockKey = std::tuple<std::string, std::string, std::string, std::string, std::string>;
using StockSums = std::map<StockKey, std::array<double, kStockSums>>;

struct StockAccount {
    std::string Smetka, Kind;
    int Sklad = 1, Mat = 2;
};

int StockLevel(const data::Statement& st, int i, int fallback) {
    if (st.ColumnIsNull(i))
        return fallback;
    const auto n = st.ColumnInt(i);
    return n >= 1 && n <= 5 ? static_cast<int>(n) : fallback;
}

std::vector<StockAccount> StockAccounts(data::Database& d) {
    std::vector<StockAccount> out;
    auto st = d.Prepare("SELECT Smetka, Kind, Sklad, Mat FROM DBKont.ForGroup30 ORDER BY Smetka");
    while (st.Step()) {
        StockAccount a;
        a.Smetka = st.ColumnIsNull(0) ? std::string() : core::Trim(st.ColumnText(0));
        if (a.Smetka.empty())
            continue;
        a.Kind = st.ColumnIsNull(1) ? std::string() : core::Trim(st.ColumnText(1));
        a.Sklad = StockLevel(st, 2, 1);
        a.Mat = StockLevel(st, 3, 2);
        if (a.Sklad != a.Mat)
            out.push_back(a);
    }
    return out;
}

class StockBuild {
public:
    StockBuild(data::Session& db, const StockFillRequest& r) : db_(db), r_(r) {}

    void Account(const StockAccount& a) {
        const std::string keys =
            "An" + std::to_string(a.Sklad) + " AS Skl, An" + std::to_string(a.Mat) + " AS Mat";
        const core::DateParts from = core::DecodeDate(r_.From);
        const std::vector<Value> values{
            Value(a.Smetka), Value(static_cast<std::int64_t>(from.year)),
            Value(core::ToIsoDate(*core::TryEncodeDate(from.year, 1, 1))),
            Value(core::ToIsoDate(r_.From)), Value(core::ToIsoDate(r_.To))};
        // ?1 account, ?2 year, ?3 first of January, ?4 start, ?5 end.
        const std::string opening = "Godina = ?2 AND Smetka = ?1 AND (DtNach <> 0 OR KtNach <> 0)";
        Read("SELECT Skl, Mat, SUM(N) FROM (" +
                 ledger::BothArraysSelect(keys + ", DtNach - KtNach AS N", "S_AMS", opening) +
                 ") GROUP BY Skl, Mat",
             values, a, false, {sNS});
        for (const auto& [mark, sum] : {std::pair{0, sNK}, std::pair{2, sNK2}})
            Read("SELECT Skl, Mat, SUM(N) FROM (" +
                     ledger::BothArraysSelect(keys + ", DtNach - KtNach AS N", "S_AMK",
                                              opening + " AND BelK = " + std::to_string(mark)) +
                     ") GROUP BY Skl, Mat",
                 values, a, false, {sum});
        // The lines of the year before the start count in the opening.
        const std::string lines = ledger::BothArraysSelect(
            keys + ", Smetka, KorSm, SumDt, SumKt, KolDt, KolKt, BelK, DataSch", "S_MST",
            "Smetka = ?1 AND DataSch >= ?3 AND DataSch <= ?5");
        Read("SELECT Skl, Mat, SUM(KolDt - KolKt), SUM(SumDt - SumKt) FROM (" + lines +
                 ") WHERE BelK = 0 AND DataSch < ?4 GROUP BY Skl, Mat",
             values, a, false, {sNK, sNS});
        Read("SELECT Skl, Mat, Smetka, KorSm, SUM(SumDt), SUM(SumKt), SUM(KolDt), SUM(KolKt) "
             "FROM (" +
                 lines + ") WHERE BelK = 0 AND DataSch >= ?4 GROUP BY Skl, Mat, Smetka, KorSm",
             values, a, true, {sPrS, sRzS, sPrK, sRzK});
        Read("SELECT Skl, Mat, SUM(KolDt - KolKt) FROM (" + lines +
                 ") WHERE BelK = 2 AND DataSch < ?4 GROUP BY Skl, Mat",
             values, a, false, {sNK2});
        Read("SELECT Skl, Mat, Smetka, KorSm, SUM(KolDt), SUM(KolKt) FROM (" + lines +
                 ") WHERE BelK = 2 AND DataSch >= ?4 GROUP BY Skl, Mat, Smetka, KorSm",
             values, a, true, {sPrK2, sRzK2});
        Ordered(a);
    }

    StockFill Finish() {
        StockFill fill;
        std::vector<data::MemTable::Row> rows;
        rows.reserve(sums_.size());
        for (const auto& [key, s] : sums_)
            rows.push_back(Complete(key, s, fill.ZaivKol));
        auto table = std::make_unique<data::MemTable>();
        table->ReplaceContents(StockAnalysisFields(), {}, std::move(rows));
        fill.Table = std::move(table);
        return fill;
    }

private:
    bool Wanted(const std::string& skl, const std::string& mat) const {
        if (skl.empty() || mat.empty())
            return false;
        if (r_.Warehouses.On && !r_.Warehouses.Allows(skl))
            return false;
        if (!r_.Material.empty() && mat != r_.Material && StripBatch(mat) != r_.Material &&
            mat.rfind(r_.Material + ".", 0) != 0)
            return false;
        return true;
    }

    std::array<double, kStockSums>& Row(const StockKey& key) {
        auto [it, added] = sums_.try_emplace(key);
        if (added) {
            it->second.fill(0);
            if (sums_.size() > kMaxStockAnalysisRows)
                throw core::Error("Твърде много редове за справката по наличности");
        }
        return it->second;
    }

    // The rows of sql (Skl, Mat, with movement also Smetka and KorSm, then the sums).
    void Read(const std::string& sql, const std::vector<Value>& values, const StockAccount& a,
              bool movement, const std::vector<StockSum>& into) {
        auto st = db_.Db().Prepare(sql);
        for (int i = 1; i <= st.ParamCount(); ++i) {
            const std::string name = st.ParamName(i);
            const int n = name.size() > 1 ? std::atoi(name.c_str() + 1) : 0;
            if (n >= 1 && n <= static_cast<int>(values.size()))
                st.Bind(i, values[static_cast<std::size_t>(n - 1)]);
        }
        const int first = movement ? 4 : 2;
        while (st.Step()) {
            const std::string skl = Text(st, 0), mat = Text(st, 1);
            if (!Wanted(skl, mat))
                continue;
            const StockKey key = movement ? StockKey{skl, mat, a.Kind, Text(st, 2), Text(st, 3)}
                                          : StockKey{skl, mat, a.Kind, "0", "1"};
            auto& row = Row(key);
            for (std::size_t i = 0; i < into.size(); ++i)
                row[into[i]] += st.ColumnDouble(first + static_cast<int>(i));
        }
    }

    // The ordered quantities go to the first row of the warehouse and material.
    void Ordered(const StockAccount& a) {
        auto st = db_.Db().Prepare("SELECT Skl, St, SUM(ZKol - DKol) FROM DBSys.ZaiaveniKol "
                                   "WHERE Sm = ?1 GROUP BY Skl, St HAVING SUM(ZKol - DKol) <> 0");
        st.Bind(1, Value(a.Smetka));
        while (st.Step()) {
            const std::string skl = Text(st, 0), mat = Text(st, 1);
            if (!Wanted(skl, mat))
                continue;
            auto it = sums_.lower_bound(StockKey{skl, mat, a.Kind, "", ""});
            if (it != sums_.end() && std::get<0>(it->first) == skl &&
                std::get<1>(it->first) == mat && std::get<2>(it->first) == a.Kind)
                it->second[sZaiaveno] += st.ColumnDouble(2);
            else
                Row(StockKey{skl, mat, a.Kind, "", ""})[sZaiaveno] += st.ColumnDouble(2);
        }
    }

    static std::string Text(const data::Statement& st, int i) {
        return st.ColumnIsNull(i) ? std::string() : core::Trim(st.ColumnText(i));
    }

    struct MatCard {
        std::string Name, Gr, GrCh, GrChCh, Color, Size, Miarka, Miarka2;
        double Factor = 0;
    };

    std::string Name(const std::string& sql, const std::vector<std::string>& key) {
        std::string cacheKey = sql;
        for (const std::string& k : key)
            cacheKey += '\x1f' + k;
        auto it = names_.find(cacheKey);
        if (it != names_.end())
            return it->second;
        auto st = db_.Db().Prepare(sql);
        for (std::size_t i = 0; i < key.size(); ++i)
            st.Bind(static_cast<int>(i) + 1, Value(key[i]));
        std::string name = st.Step() ? Text(st, 0) : std::string();
        names_.emplace(cacheKey, name);
        return name;
    }

    std::string CodeText(const std::string& table, const std::string& code) {
        if (code.empty())
            return code;
        const std::string name =
            Name("SELECT Text_Text FROM DBKart." + table + " WHERE Id = ?1", {code});
        auto st = db_.Db().Prepare("SELECT 1 FROM DBKart." + table + " WHERE Id = ?1");
        st.Bind(1, Value(code));
        return st.Step() ? code + " - " + name : code;
    }

    const MatCard& Material(const std::string& code) {
        auto it = cards_.find(code);
        if (it != cards_.end())
            return it->second;
        MatCard c;
        auto st = db_.Db().Prepare("SELECT Text_Text, Gr, GrCh, GrChCh, Color, \"SIZE\", KolMr2, "
                                   "Koef, FirstMr, SecondMr FROM DBKart.Mat WHERE Id = ?1");
        st.Bind(1, Value(code));
        bool found = st.Step();
        if (!found && StripBatch(code) != code) {
            st.Reset();
            st.Bind(1, Value(StripBatch(code)));
            found = st.Step();
        }
        if (found) {
            c.Name = Text(st, 0);
            c.Gr = Text(st, 1);
            c.GrCh = Text(st, 2);
            c.GrChCh = Text(st, 3);
            const std::string color = Text(st, 4), size = Text(st, 5);
            const bool kolMr2 = !st.ColumnIsNull(6) && st.ColumnValue(6).AsBoolean();
            if (kolMr2)
                c.Factor = core::TryStrToFloat(Text(st, 7)).value_or(0);
            const std::string first = Text(st, 8), second = Text(st, 9);
            c.Color = CodeText("Color", color);
            c.Size = CodeText("Size", size);
            c.Miarka = Name("SELECT Text_Text FROM DBKart.Mrka WHERE Id = ?1", {first});
            c.Miarka2 = Name("SELECT Text_Text FROM DBKart.Mrka WHERE Id = ?1", {second});
        }
        return cards_.emplace(code, std::move(c)).first->second;
    }

    data::MemTable::Row Complete(const StockKey& key, const std::array<double, kStockSums>& s,
                                 bool& ordered) {
        const auto& [skl, mat, tip, smetka, korSm] = key;
        const MatCard& m = Material(mat);
        double nk2 = s[sNK2], prk2 = s[sPrK2], rzk2 = s[sRzK2];
        if (m.Factor != 0) {
            nk2 = s[sNK] * m.Factor;
            prk2 = s[sPrK] * m.Factor;
            rzk2 = s[sRzK] * m.Factor;
        }
        ordered = ordered || s[sZaiaveno] != 0;
        static const std::map<std::string, std::string> kTipNames{
            {"S", "Стока"},
            {"M", "Материал"},
            {"GP", "Готова продукция"},
            {"NZP", "Незавършено производство"}};
        const auto tipName = kTipNames.find(tip);
        return data::MemTable::Row{
            Value(skl),
            Value(Name("SELECT Text_Text FROM DBKart.Skld WHERE Id = ?1", {skl})),
            Value(mat),
            Value(m.Name),
            Value(StripBatch(mat)),
            Value(m.Miarka),
            Value(m.Miarka2),
            Value(tip),
            Value(tipName == kTipNames.end() ? std::string() : tipName->second),
            Value(smetka),
            Value(korSm),
            Value(m.Gr),
            Value(m.Gr.empty() ? std::string()
                               : Name("SELECT Text_Text FROM DBKart.MatGr WHERE Id = ?1", {m.Gr})),
            Value(m.GrCh),
            Value(m.GrCh.empty()
                      ? std::string()
                      : Name("SELECT Text_Text FROM DBKart.MatGrCh WHERE Id = ?1 AND Id1 = ?2",
                             {m.Gr, m.GrCh})),
            Value(m.GrChCh),
            Value(m.GrChCh.empty() ? std::string()
                                   : Name("SELECT Text_Text FROM DBKart.MatGrChCh WHERE Id = ?1 "
                                          "AND Id1 = ?2 AND Id2 = ?3",
                                          {m.Gr, m.GrCh, m.GrChCh})),
            Value(m.Color),
            Value(m.Size),
            Value(s[sNK]),
            Value(s[sPrK]),
            Value(s[sRzK]),
            Value(s[sNK] + s[sPrK] - s[sRzK]),
            Value(s[sNS]),
            Value(s[sPrS]),
            Value(s[sRzS]),
            Value(s[sNS] + s[sPrS] - s[sRzS]),
            Value(nk2),
            Value(prk2),
            Value(rzk2),
            Value(nk2 + prk2 - rzk2),
            Value(s[sZaiaveno]),
            Value(0.0),
            Value(0.0),
            Value(static_cast<std::int64_t>(0)),
        };
    }

    data::Session& db_;
    const StockFillRequest& r_;
    StockSums sums_;
    std::unordered_map<std::string, std::string> names_;
    std::unordered_map<std::string, MatCard> cards_;
};

} // namespace

std::string StripBatch(const std::string& code) {
    const auto dot = code.rfind('.');
    return dot == std::string::npos ? code : code.substr(0, dot);
}

std::vector<data::FieldDef> StockAnalysisFields() {
    std::vector<data::FieldDef> f;
    for (const char* name : {"ID_Sklad", "Name_Sklad", "ID_Mat", "Name_Mat", "ID_Mat_No_Part",
                             "Miarka", "Miarka2", "Tip", "Name_Tip", "Smetka", "KorSm", "Gr",
                             "N_Gr", "GrCh", "N_GrCh", "GrChCh", "N_GrChCh", "Color", "SizeP"})
        f.push_back({name, FieldType::String, 120});
    for (const char* name : {"NK", "PrK", "RzK", "KrK", "NS", "PrS", "RzS", "KrS", "NK2", "PrK2",
                             "RzK2", "KrK2", "Zaiaveno", "EdCena", "Suma"})
        f.push_back({name, FieldType::Float, 0});
    f.push_back({"Promo", FieldType::Integer, 0});
    return f;
}

StockFill FillStockAnalysisTable(data::Session& db, const StockFillRequest& request) {
    if (request.From.value > request.To.value)
        throw core::Error("Невалиден период!");
    StockBuild build(db, request);
    for (const StockAccount& a : StockAccounts(db.Db()))
        build.Account(a);
    return build.Finish();
}

std::unique_ptr<data::MemTable> StockPriceList(data::Session& db, const std::string& list,
                                               core::DateTime date) {
    auto& d = db.Db();
    {
        auto st = d.Prepare("SELECT 1 FROM DBKart.Prices WHERE Id = ?1");
        st.Bind(1, Value(core::Trim(list)));
        if (core::Trim(list).empty() || !st.Step())
            throw core::Error("Няма такава ценова листа!");
    }
    auto st = d.Prepare("SELECT IdMat, Price, CASE WHEN Promo AND (FromDate IS NULL OR FromDate "
                        "<= ?2) AND (ToDate IS NULL OR ToDate >= ?2) THEN 1 ELSE 0 END FROM "
                        "DBKart.PricesMat WHERE Id = ?1");
    st.Bind(1, Value(core::Trim(list)));
    st.Bind(2, Value(core::ToIsoDate(date)));
    std::vector<data::MemTable::Row> rows;
    while (st.Step()) {
        if (rows.size() >= kMaxStockAnalysisRows)
            throw core::Error("Твърде много цени в ценовата листа");
        rows.push_back(data::MemTable::Row{Value(core::Trim(st.ColumnText(0))),
                                           Value(st.ColumnDouble(1)),
                                           Value(static_cast<std::int64_t>(st.ColumnInt(2)))});
    }
    auto table = std::make_unique<data::MemTable>();
    table->ReplaceContents({{"ID_Mat", FieldType::String, 30},
                            {"EdCena", FieldType::Float, 0},
                            {"Promo", FieldType::Integer, 0}},
                           {}, std::move(rows));
    return table;
}

} // namespace analysis
