// The stock movement card by transactions on the server: the posting lines of an article in a
// warehouse over a period from both arrays, with the opening and the period's totals.
#include "reports/stock/posting/MaterialCardOperations.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "reports/stock/posting/MaterialMovementOperation.h"
#include "reports/stock/posting/MaterialsPutIntoProduct.h"
#include "reports/stock/posting/ReceiptsOperation.h"
#include "reports/stock/posting/StockByLevelsOperation.h"
#include "reports/stock/posting/StockListOperation.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"

namespace stock {

namespace {

using data::FieldType;

constexpr const char* kAccountFields[] = {"Smetka", "Smetka304", "Smetka303", "Smetka"};
constexpr int kMaxRows = 200000;

struct CardAccount {
    std::string Account;
    int WarehouseLevel = 1, ArticleLevel = 2;
};

std::string LikeLiteral(const std::string& s);

std::string CardText(const data::Value& v) {
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

// A setting of the firm (6.30.311 and the like) as stored; empty when there is none.
std::string WipSetting(data::Session& db, int vidRab, int subRab, int nomer, int vidNastr) {
    if (!db.TableExists("DBSys", "ASYS"))
        return {};
    return CardText(
        db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? "
                           "AND Nomer = ? AND VidNastr = ?",
                           {vidRab, subRab, nomer, vidNastr}));
}

// The account field of the article's own card row; with lots, of its first lot when the
// article itself has no row.
std::string ArticleAccount(data::Session& db, const char* field, const std::string& code,
                           bool lots) {
    const std::string column = std::string("COALESCE(") + field + ", '')";
    data::Value v = db.Db().QueryValue("SELECT " + column + " FROM DBKart.Mat WHERE Id = ?",
                                       {data::Value(code)});
    if (v.IsNull() && lots)
        v = db.Db().QueryValue("SELECT " + column +
                                   " FROM DBKart.Mat WHERE Id LIKE ? ESCAPE '\\' ORDER BY Id "
                                   "LIMIT 1",
                               {data::Value(LikeLiteral(code) + ".%")});
    return CardText(v);
}

// The account the card reads: the article's own account of the subject (1 materials, 2 goods,
// 3 products), with its levels from the account description; work in progress (4) on the
// account of its setting, warehouse and article on levels 1 and 2, or on the article's account.
// None when the article has no account or the account is not described.
std::optional<CardAccount> ArticleCardAccount(data::Session& db, int kind, const std::string& code,
                                              bool lots) {
    if (kind < 1 || kind > 4 || !db.TableExists("DBKont", "ForGroup30"))
        return std::nullopt;
    if (kind == 4) {
        std::string wip = WipSetting(db, 6, 30, 311, 11);
        if (wip == "_30")
            wip = WipSetting(db, 6, 30, 311, 13);
        if (!wip.empty() && wip != "_30")
            return CardAccount{wip, 1, 2};
    }
    CardAccount a;
    a.Account = ArticleAccount(db, kAccountFields[kind - 1], code, lots);
    if (a.Account.empty())
        return std::nullopt;
    data::Query q(db);
    q.SetSQL("SELECT Sklad, Mat FROM DBKont.ForGroup30 WHERE Smetka = :sm");
    q.ParamByName("sm").SetValue(data::Value(a.Account));
    q.Open();
    if (q.Eof())
        return std::nullopt;
    const auto level = [&q](const char* name, int def) {
        const int v = q.FieldByName(name).IsNull() ? def : q.FieldByName(name).AsInteger();
        return v >= 1 && v <= 5 ? v : def;
    };
    a.WarehouseLevel = level("Sklad", 1);
    a.ArticleLevel = level("Mat", 2);
    if (a.WarehouseLevel == a.ArticleLevel)
        return std::nullopt;
    return a;
}

// The user's text as a LIKE pattern of its own characters.
std::string LikeLiteral(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// "dd.MM.yyyy" as an ISO date; none for a text that is not a date.
std::optional<std::string> IsoDate(const std::string& text) {
    const auto d = core::TryStrToDate(core::Trim(text));
    if (!d)
        return std::nullopt;
    const auto p = core::DecodeDate(*d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", p.year, p.month, p.day);
    return std::string(buf);
}

// A stored ISO date as a date value; null when there is none.
data::Value DateValue(const data::Field& f) {
    if (!f.IsNull() && (f.DataType() == FieldType::Date || f.DataType() == FieldType::DateTime))
        return data::Value(core::DateOf(f.AsDateTime()));
    const std::string iso = f.IsNull() ? std::string() : f.AsString();
    if (iso.size() < 10 || iso[4] != '-' || iso[7] != '-')
        return {};
    try {
        return data::Value(core::EncodeDate(
            std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2))));
    } catch (const std::exception&) {
        return {};
    }
}

double Round4(double v) {
    return std::round(v * 10000) / 10000;
}

} // namespace

std::unique_ptr<data::MemTable> BuildMaterialCardRows(data::Session& db, const std::string& from,
                                                      const std::string& to,
                                                      const std::string& article,
                                                      const std::string& warehouse, int kind,
                                                      bool noStorno) {
    // Every batch of an article given with a closing ".": "100." is 100 and its lots 100.*; a
    // code without "." takes its own lots only, not the lots of a lot (100.1.3 is 100.1's).
    std::string code = core::Trim(article);
    const bool batches = !code.empty() && code.back() == '.';
    if (batches)
        code.pop_back();
    const bool directLots = batches && code.find('.') == std::string::npos;
    const std::optional<CardAccount> account = ArticleCardAccount(db, kind, code, batches);
    if (!account)
        return nullptr;
    auto out = std::make_unique<data::MemTable>();
    out->FieldDefs() = {{"DataSch", FieldType::Date},       {"DataW", FieldType::Date},
                        {"TimeW", FieldType::String, 8},    {"Spot", FieldType::Integer},
                        {"NED", FieldType::Integer},        {"KVidDoc", FieldType::Integer},
                        {"Sar1", FieldType::LargeInt},      {"Sar2", FieldType::LargeInt},
                        {"NDoc", FieldType::String, 40},    {"PriKol", FieldType::Float},
                        {"PriSto", FieldType::Float},       {"RazKol", FieldType::Float},
                        {"RazSto", FieldType::Float},       {"Descr", FieldType::String, 200},
                        {"StopOp", FieldType::String, 250}, {"BelStorno", FieldType::Integer},
                        {"Mas", FieldType::String, 1},      {"SARH", FieldType::String, 60}};
    out->CreateDataSet();

    const std::string year = from.substr(0, 4);
    double openQty = 0, openSum = 0, inQty = 0, inSum = 0, outQty = 0, outSum = 0;
    int rows = 0;
    {
        const CardAccount& a = *account;
        const std::string sk = "An" + std::to_string(a.WarehouseLevel);
        const std::string mt = "An" + std::to_string(a.ArticleLevel);
        const auto pathOf = [&](const std::string& p) {
            std::string lots;
            if (batches)
                lots = " OR (" + p + mt + " LIKE :pat ESCAPE '\\'" +
                       (directLots ? " AND " + p + mt + " NOT LIKE :deep ESCAPE '\\'" : "") + ")";
            return p + "Smetka = :sm AND " + p + sk + " = :skl AND (" + p + mt + " = :mat" + lots +
                   ")";
        };
        const std::string path = pathOf("");
        const auto bind = [&](data::Query& q) {
            q.ParamByName("sm").SetValue(data::Value(a.Account));
            q.ParamByName("skl").SetValue(data::Value(core::Trim(warehouse)));
            q.ParamByName("mat").SetValue(data::Value(code));
            if (batches)
                q.ParamByName("pat").SetValue(data::Value(LikeLiteral(code) + ".%"));
            if (directLots)
                q.ParamByName("deep").SetValue(data::Value(LikeLiteral(code) + ".%.%"));
        };
        // The opening: the year's opening balances, then the lines of the year before the period.
        {
            data::Query q(db);
            std::string sql;
            for (const char* s : {"A", "D"}) {
                const std::string alias = std::string(*s == 'A' ? "DBSysA" : "DbSysD");
                if (!sql.empty())
                    sql += " UNION ALL ";
                sql += "SELECT DtNach - KtNach AS Q, 0 AS V FROM " + alias + ".S_AMK_" + s +
                       " WHERE Godina = :y AND BelK = 0 AND " + path +
                       " UNION ALL SELECT 0, DtNach - KtNach FROM " + alias + ".S_AMS_" + s +
                       " WHERE Godina = :y AND BelS = 0 AND " + path +
                       " UNION ALL SELECT KolDt - KolKt, SumDt - SumKt FROM " + alias + ".S_MST_" +
                       s + " WHERE Godina = :y AND DataSch < :b AND " + path;
            }
            q.SetSQL("SELECT COALESCE(SUM(Q), 0) AS Q, COALESCE(SUM(V), 0) AS V FROM (" + sql +
                     ")");
            bind(q);
            q.ParamByName("y").SetValue(data::Value(std::stoi(year)));
            q.ParamByName("b").SetValue(data::Value(from));
            q.Open();
            openQty += q.FieldByName("Q").AsFloat();
            openSum += q.FieldByName("V").AsFloat();
        }
        // The lines of the period.
        data::Query q(db);
        std::string sql;
        for (const char* s : {"A", "D"}) {
            const std::string alias = std::string(*s == 'A' ? "DBSysA" : "DbSysD");
            if (!sql.empty())
                sql += " UNION ALL ";
            sql += "SELECT L.NED, L.SAR1, L.SAR2, L.DataSch, L.DataW, L.TimeW, L.SPOT, L.KWidDoc, "
                   "L.NDoc, L.StopOp, D.BelStorno, L.SumDt, L.SumKt, L.KolDt, L.KolKt, L.KorSm, "
                   "L.KorAn1, L.KorAn2, L.KorAn3, L.KorAn4, L.KorAn5, '" +
                   std::string(s) + "' AS Mas FROM " + alias + ".S_MST_" + s + " L JOIN " + alias +
                   ".SYS_VD_" + s +
                   " D ON D.Godina = L.Godina AND D.Mesec = L.Mesec AND D.NED = L.NED AND "
                   "D.SAR1 = L.SAR1 AND D.SAR2 = L.SAR2 WHERE L.DataSch BETWEEN :b AND :e AND " +
                   pathOf("L.") + (noStorno ? " AND D.BelStorno = 0" : "");
        }
        q.SetSQL(sql + " ORDER BY 4, 2, 3 LIMIT " + std::to_string(kMaxRows));
        bind(q);
        q.ParamByName("b").SetValue(data::Value(from));
        q.ParamByName("e").SetValue(data::Value(to));
        q.Open();
        for (q.First(); !q.Eof() && rows < kMaxRows; q.Next(), ++rows) {
            // The correspondent path without the unused levels at its end.
            std::vector<std::string> levels;
            for (const char* level : {"KorAn1", "KorAn2", "KorAn3", "KorAn4", "KorAn5"})
                levels.push_back(core::Trim(q.FieldByName(level).AsString()));
            while (!levels.empty() && (levels.back().empty() || levels.back() == "0"))
                levels.pop_back();
            std::string descr = core::Trim(q.FieldByName("KorSm").AsString());
            for (const auto& v : levels)
                descr += "/" + v;
            const double kd = q.FieldByName("KolDt").AsFloat(),
                         kk = q.FieldByName("KolKt").AsFloat();
            const double sd = q.FieldByName("SumDt").AsFloat(),
                         sk2 = q.FieldByName("SumKt").AsFloat();
            inQty += kd;
            inSum += sd;
            outQty += kk;
            outSum += sk2;
            out->AppendRecord(
                {DateValue(q.FieldByName("DataSch")), DateValue(q.FieldByName("DataW")),
                 q.FieldByName("TimeW").AsString(), q.FieldByName("SPOT").AsLargeInt(),
                 q.FieldByName("NED").AsLargeInt(), q.FieldByName("KWidDoc").AsLargeInt(),
                 q.FieldByName("SAR1").AsLargeInt(), q.FieldByName("SAR2").AsLargeInt(),
                 q.FieldByName("NDoc").AsString(), kd, sd, kk, sk2, descr,
                 q.FieldByName("StopOp").AsString(), q.FieldByName("BelStorno").AsLargeInt(),
                 q.FieldByName("Mas").AsString(), std::string()});
        }
    }
    const auto pair = [](double qty, double sum) {
        return core::DotFloatToStr(Round4(qty)) + "@" + core::DotFloatToStr(Round4(sum));
    };
    out->AppendRecord({data::Value(), data::Value(), std::string(), 0, -1, 0, 0, 0,
                       pair(outQty, outSum), Round4(openQty), Round4(openSum), 0.0, 0.0,
                       std::string(), std::string(), 0, std::string(), pair(inQty, inSum)});
    return out;
}

namespace {

bool spravka_KartonMoveTranz(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                             const std::string& DataB, const std::string& DataE,
                             const std::string& NMat, const std::string& NSklad,
                             const std::int32_t& Vid, const std::int32_t& Storno,
                             const bool& BezPartidi, data::Bytes& RSStream, std::int64_t& RSSize,
                             std::int64_t& RSIdx) {
    RSStream.clear();
    RSSize = -4;
    RSIdx = -1;
    const auto from = IsoDate(DataB), to = IsoDate(DataE);
    std::string article = core::Trim(NMat);
    if (BezPartidi && !article.empty() && article.back() != '.')
        article += ".";
    if (!from || !to || article.empty() || article == "." || core::Trim(NSklad).empty() ||
        Vid < 1 || Vid > 4)
        return false;
    auto rows = BuildMaterialCardRows(firm.Data(), *from, *to, article, NSklad, Vid, Storno != 0);
    if (!rows) { // the parameters are there; the article has no described account
        RSSize = 0;
        return false;
    }
    RSStream = data::SaveDataSetToBytes(*rows);
    RSSize = static_cast<std::int64_t>(RSStream.size());
    RSIdx = 0;
    return true;
}

} // namespace

void RegisterStockReportOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::spravka_KartonMoveTranz>(
        &spravka_KartonMoveTranz,
        server::RightsOfFeatures({"ReportMaterialCard", "ReportMaterialCardAlt",
                                  "TInter_KartonTranz", "TInteraktivNal_frm"}));
    RegisterStockListOperation(registry);
    RegisterStockByLevelsOperation(registry);
    RegisterMaterialMovementOperation(registry);
    RegisterReceiptsOperation(registry);
    RegisterMaterialsPutIntoProductOperation(registry);
}

} // namespace stock
