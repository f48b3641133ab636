// The quick search of sold and delivered goods.
#include "reporting/GoodsSearch.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"

namespace reporting {

namespace {

// A typed text inside a LIKE pattern matches itself only.
std::string LikeLiteral(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '!' || c == '%' || c == '_')
            out += '!';
        out += c;
    }
    return out;
}

double Round4(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

bool IsZero(double v) {
    return std::fabs(v) < 0.00005;
}

class QueryBuilder {
public:
    std::string Bind(const data::Value& v) {
        const std::string name = "p" + std::to_string(values.size() + 1);
        values.emplace_back(name, v);
        return ":" + name;
    }
    std::string In(const std::vector<std::string>& list) {
        std::string out;
        for (const std::string& a : list)
            out += (out.empty() ? "" : ", ") + Bind(data::Value(a));
        return "(" + out + ")";
    }
    std::vector<std::pair<std::string, data::Value>> values;
};

} // namespace

GoodsSearchQuery BuildGoodsSearchQuery(GoodsSearchKind kind, const GoodsSearchFilter& f,
                                       const GoodsSearchAccounts& accounts) {
    const bool sold = kind == GoodsSearchKind::Sold;
    const bool goods = !f.GoodsName.empty() || !f.GoodsGroup.empty() || !f.GoodsSubgroup.empty();
    // Delivered goods always join the contractors: only known ones are listed.
    const bool clients = !sold || !f.ClientId.empty() || !f.TaxNo.empty() || !f.ClientName.empty();
    QueryBuilder b;
    // The values are bound once and used by both halves.
    const std::string from = b.Bind(data::Value(core::ToIsoDate(f.From)));
    const std::string to = b.Bind(data::Value(core::ToIsoDate(f.To)));
    const std::string accountList = b.In(accounts.Accounts);
    const std::string corrList = b.In(accounts.CorrAccounts);
    std::string conditions;
    auto add = [&](const std::string& c) { conditions += "\n  AND " + c; };
    if (goods) {
        if (!f.GoodsName.empty())
            add("(UPPER(M.Text_Text) LIKE UPPER(" + b.Bind(data::Value(LikeLiteral(f.GoodsName))) +
                ") || '%' ESCAPE '!')");
        if (!f.GoodsGroup.empty())
            add("(UPPER(M.Gr) = UPPER(" + b.Bind(data::Value(f.GoodsGroup)) + "))");
        if (!f.GoodsSubgroup.empty())
            add("(UPPER(M.GrCh) = UPPER(" + b.Bind(data::Value(f.GoodsSubgroup)) + "))");
    }
    if (clients) {
        if (!f.ClientName.empty())
            add("(UPPER(K.Text_Text) LIKE UPPER(" + b.Bind(data::Value(LikeLiteral(f.ClientName))) +
                ") || '%' ESCAPE '!')");
        if (!f.ClientId.empty())
            add("(K.Id LIKE " + b.Bind(data::Value(LikeLiteral(f.ClientId))) +
                " || '%' ESCAPE '!')");
        if (!f.TaxNo.empty())
            add("(K.DanN = " + b.Bind(data::Value(f.TaxNo)) + ")");
    }
    if (!f.Document.empty())
        add("(A.NDoc = " + b.Bind(data::Value(f.Document)) + ")");
    if (!f.Goods.empty())
        add("(A.An2 LIKE " + b.Bind(data::Value(LikeLiteral(f.Goods))) + " || '%' ESCAPE '!')");
    if (!f.Warehouse.empty())
        add("(A.An1 = " + b.Bind(data::Value(f.Warehouse)) + ")");

    const char* const qty = sold ? "A.KolKt" : "A.KolDt";
    const char* const sum = sold ? "A.SumKt" : "A.SumDt";
    auto half = [&](const char* table, int order) {
        std::string s =
            std::string("SELECT A.KorAn1 AS KorAn1, A.KorAn2 AS KorAn2, A.An1 AS An1,") +
            " A.An2 AS An2, " + qty + " AS Kol, " + sum + " AS Stoin, A.DataSch AS DataSch, " +
            std::to_string(order) + " AS Src\nFROM " + table + " A";
        if (sold) {
            if (clients)
                s += "\nLEFT OUTER JOIN DBKart.Klienty K ON (K.Id = A.KorAn1)";
            if (goods)
                s += "\nJOIN DBKart.Mat M ON (M.Id = A.An2)";
        } else {
            s += "\nJOIN DBKart.Klienty K ON (K.Id = A.KorAn1)";
            if (goods)
                s += "\nJOIN DBKart.Mat M ON (M.Id = A.An2)";
        }
        s += "\nWHERE (A.DataSch BETWEEN " + from + " AND " + to + ")";
        s += "\n  AND (A.Smetka IN " + accountList + ")";
        s += "\n  AND (A.KorSm IN " + corrList + ")";
        return s + conditions;
    };
    GoodsSearchQuery q;
    q.Sql = half("DBSysA.S_MST_A", 0) + "\nUNION ALL\n" + half("DBSysD.S_MST_D", 1) +
            "\nORDER BY DataSch, Src";
    q.Values = std::move(b.values);
    return q;
}

std::vector<GoodsRow> AddUpGoodsLines(data::DataSet& lines, const std::function<void()>& step) {
    using Key = std::tuple<std::string, std::string, std::string, std::string>;
    std::map<Key, std::size_t> index;
    std::vector<GoodsRow> rows;
    std::vector<bool> dropped;
    data::Field& korAn1 = lines.FieldByName("KorAn1");
    data::Field& korAn2 = lines.FieldByName("KorAn2");
    data::Field& an1 = lines.FieldByName("An1");
    data::Field& an2 = lines.FieldByName("An2");
    data::Field& kol = lines.FieldByName("Kol");
    data::Field& stoin = lines.FieldByName("Stoin");
    data::Field& date = lines.FieldByName("DataSch");
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const Key key{korAn1.AsString(), korAn2.AsString(), an1.AsString(), an2.AsString()};
        const double q = Round4(kol.AsFloat());
        const double v = Round4(stoin.AsFloat());
        auto it = index.find(key);
        if (it == index.end()) {
            rows.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key),
                            q, v, date.AsDateTime()});
            dropped.push_back(false);
            it = index.emplace(key, rows.size() - 1).first;
        } else {
            rows[it->second].Kol = Round4(rows[it->second].Kol + q);
            rows[it->second].Stoin = Round4(rows[it->second].Stoin + v);
        }
        if (IsZero(rows[it->second].Kol) && IsZero(rows[it->second].Stoin)) {
            dropped[it->second] = true;
            index.erase(it);
        }
        if (step)
            step();
    }
    std::vector<GoodsRow> out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!dropped[i])
            out.push_back(std::move(rows[i]));
    return out;
}

std::vector<GoodsRow> SearchGoods(data::Session& firm, GoodsSearchKind kind,
                                  const GoodsSearchFilter& filter,
                                  const GoodsSearchAccounts& accounts) {
    if (accounts.Empty())
        return {};
    const GoodsSearchQuery q = BuildGoodsSearchQuery(kind, filter, accounts);
    data::Query query(firm);
    query.SetSQL(q.Sql);
    for (const auto& [name, value] : q.Values)
        query.ParamByName(name) = value;
    query.Open();
    return AddUpGoodsLines(query, {});
}

const char* GoodsSearchTable(GoodsSearchKind kind) {
    return kind == GoodsSearchKind::Sold ? "QProdStok" : "QDostStok";
}

void StoreGoodsRows(data::Session& work, GoodsSearchKind kind, const std::vector<GoodsRow>& rows) {
    const std::string table = std::string("Temp.") + GoodsSearchTable(kind);
    data::Database& db = work.Db();
    db.Execute("DROP TABLE IF EXISTS " + table);
    db.Execute("CREATE TABLE " + table +
               " (Klient VARCHAR(30), Fakt VARCHAR(10), Sklad VARCHAR(10), Stoka VARCHAR(30),"
               " Kol REAL, Stoin REAL, Data DATE, PRIMARY KEY (Klient, Fakt, Sklad, Stoka))");
    const std::string insert = "INSERT INTO " + table +
                               " (Klient, Fakt, Sklad, Stoka, Kol, Stoin, Data)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?)";
    data::Transaction t(db);
    for (const GoodsRow& r : rows)
        db.Execute(insert, {data::Value(r.Klient), data::Value(r.Fakt), data::Value(r.Sklad),
                            data::Value(r.Stoka), data::Value(r.Kol), data::Value(r.Stoin),
                            data::Value(core::ToIsoDate(r.Data))});
    t.Commit();
}

} // namespace reporting
