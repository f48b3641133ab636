// The materials put into products on the server.
#include "reports/stock/posting/MaterialsPutIntoProduct.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "reports/stock/posting/ReportCodes.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"

namespace stock {

namespace materials_into_product {

using data::FieldType;

// The groups of lines read at most: one per account, article and product of the period.
constexpr int kMaxGroups = 200000;

std::string Setting(data::Session& db, int key) {
    data::Query q(db);
    q.SetSQL("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 6 AND SubRab = 30 AND Nomer = 311 AND "
             "VidNastr = :k");
    q.ParamByName("k").SetValue(data::Value(key));
    q.Open();
    return q.Eof() ? std::string() : core::Trim(q.FieldByName("Nastr").AsString());
}

std::string WithoutLot(const std::string& code) {
    const auto dot = code.rfind('.');
    return dot == std::string::npos ? code : code.substr(0, dot);
}

double Rounded(double v) {
    return std::round(v * 10000) / 10000;
}

struct Article {
    std::string Name, Unit;
};

// The articles of the codes with their names and first units; a code Mat lacks is left out.
std::map<std::string, Article> Articles(data::Session& db, const std::set<std::string>& codes) {
    std::map<std::string, Article> out;
    data::Query q(db);
    q.SetSQL("SELECT Text_Text, FirstMr FROM DBKart.Mat WHERE Id = :id");
    for (const std::string& code : codes) {
        q.Close();
        q.ParamByName("id").SetValue(data::Value(code));
        q.Open();
        if (!q.Eof())
            out[code] = {q.FieldByName("Text_Text").AsString(),
                         core::Trim(q.FieldByName("FirstMr").AsString())};
    }
    return out;
}

std::string UnitName(data::Session& db, const std::string& unit) {
    if (unit.empty())
        return std::string();
    data::Query q(db);
    q.SetSQL("SELECT TextS_Text FROM DBKart.Mrka WHERE Id = :id");
    q.ParamByName("id").SetValue(data::Value(unit));
    q.Open();
    return q.Eof() ? std::string() : q.FieldByName("TextS_Text").AsString();
}

std::string ProductGroup(data::Session& db, const std::string& code) {
    data::Query q(db);
    q.SetSQL("SELECT Gr FROM DBKart.Mat WHERE Id = :id");
    q.ParamByName("id").SetValue(data::Value(code));
    q.Open();
    return q.Eof() ? std::string() : core::Trim(q.FieldByName("Gr").AsString());
}

// A material's line of a product: what was put in (VM 0) or taken back (VM 1).
struct Line {
    std::string Account, MaterialFull, ProductFull;
    double SKt = 0, KKt = 0;
};

struct Output {
    double SDt = 0, KDt = 0;
    std::set<std::string> Accounts; // where the product was received
};

std::unique_ptr<data::MemTable> RowsTable() {
    auto t = std::make_unique<data::MemTable>();
    t->FieldDefs() = {{"Sm", FieldType::String, 20},
                      {"An2", FieldType::String, 30},
                      {"An2Full", FieldType::String, 30},
                      {"Izdelie", FieldType::String, 30},
                      {"IzdelieFull", FieldType::String, 30},
                      {"SDt", FieldType::Float},
                      {"SKt", FieldType::Float},
                      {"KDt", FieldType::Float},
                      {"KKt", FieldType::Float},
                      {"VM", FieldType::Float},
                      {"Kol", FieldType::Float},
                      {"Mrk_An2", FieldType::String, 10},
                      {"Mrk_Izdelie", FieldType::String, 10},
                      {"MatIme", FieldType::String, 120},
                      {"ImeIzdelie", FieldType::String, 120},
                      {"Mqrka", FieldType::String, 10}};
    t->CreateDataSet();
    return t;
}

using PutLines = std::map<std::tuple<std::string, std::string, int>, Line>;

// The period's lines against the production account, summed by material, product and VM; the
// products' output.
void ReadPutLines(data::Session& db, const MaterialsIntoProductParams& p,
                  const std::string& production, PutLines& put,
                  std::map<std::string, Output>& output) {
    // Every line once, equal lines of one document included: UNION ALL, then summed by group.
    std::string lines;
    for (const char* s : {"A", "D"})
        lines += std::string(lines.empty() ? "" : " UNION ALL ") +
                 "SELECT Smetka, An2, KorAn3, SumDt, SumKt, KolDt, KolKt FROM " +
                 (*s == 'A' ? "DbSysA" : "DbSysD") + ".S_MST_" + s +
                 " WHERE KorSm = :p AND Smetka <> :p AND DataSch BETWEEN :b AND :e";
    data::Query q(db);
    q.SetSQL("SELECT Smetka, An2, KorAn3, SUM(SumDt) AS SD, SUM(SumKt) AS SK, SUM(KolDt) AS KD, "
             "SUM(KolKt) AS KK FROM (" +
             lines + ") GROUP BY Smetka, An2, KorAn3 LIMIT " + std::to_string(kMaxGroups));
    q.ParamByName("p").SetValue(data::Value(production));
    q.ParamByName("b").SetValue(data::Value(p.From));
    q.ParamByName("e").SetValue(data::Value(p.To));
    q.Open();

    const auto code = [&p](const std::string& full) {
        return p.WithoutLots ? WithoutLot(full) : full;
    };
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string account = core::Trim(q.FieldByName("Smetka").AsString());
        const std::string matFull = core::Trim(q.FieldByName("An2").AsString());
        const std::string prodFull = core::Trim(q.FieldByName("KorAn3").AsString());
        if (matFull.empty() || prodFull.empty())
            continue;
        const double sd = q.FieldByName("SD").AsFloat(), sk = q.FieldByName("SK").AsFloat();
        const double kd = q.FieldByName("KD").AsFloat(), kk = q.FieldByName("KK").AsFloat();
        const std::string mat = code(matFull), prod = code(prodFull);
        if (sk != 0 || kk != 0) {
            Line& l = put[{mat, prod, 0}];
            l.Account = l.Account.empty() ? account : std::min(l.Account, account);
            l.MaterialFull = l.MaterialFull.empty() ? matFull : std::min(l.MaterialFull, matFull);
            l.ProductFull = l.ProductFull.empty() ? prodFull : std::min(l.ProductFull, prodFull);
            l.SKt += sk;
            l.KKt += kk;
        }
        if (sd == 0 && kd == 0)
            continue;
        if (matFull == prodFull) {
            Output& o = output[prod];
            o.SDt += sd;
            o.KDt += kd;
            o.Accounts.insert(account);
        } else {
            Line& l = put[{mat, prod, 1}];
            l.Account = l.Account.empty() ? account : std::min(l.Account, account);
            l.MaterialFull = l.MaterialFull.empty() ? matFull : std::min(l.MaterialFull, matFull);
            l.ProductFull = l.ProductFull.empty() ? prodFull : std::min(l.ProductFull, prodFull);
            l.SKt -= sd;
            l.KKt -= kd;
        }
    }
}

struct PutRow {
    Line L;
    std::string Material, Product;
    double Vm = 0, Kol = 0;
};

// One row per material over the products; the output stands beside it per product.
void MergeByMaterial(std::vector<PutRow>& rows) {
    std::map<std::pair<std::string, double>, PutRow> byMaterial;
    for (const PutRow& r : rows) {
        auto [it, fresh] = byMaterial.try_emplace({r.Material, r.Vm}, r);
        if (fresh)
            continue;
        PutRow& t = it->second;
        t.L.SKt += r.L.SKt;
        t.L.KKt += r.L.KKt;
        t.Kol += r.Kol;
        t.Product = std::min(t.Product, r.Product);
        t.L.ProductFull = std::min(t.L.ProductFull, r.L.ProductFull);
    }
    rows.clear();
    for (auto& [key, r] : byMaterial)
        rows.push_back(std::move(r));
}

} // namespace materials_into_product

MaterialsIntoProductRows BuildMaterialsPutIntoProduct(data::Session& db,
                                                      const MaterialsIntoProductParams& p) {
    using namespace materials_into_product;
    std::string production = Setting(db, 12);
    if (production.empty())
        production = "611";
    const std::string finished = Setting(db, 15), wip = Setting(db, 611);

    // (material, product, VM) -> line; product -> output.
    PutLines put;
    std::map<std::string, Output> output;
    ReadPutLines(db, p, production, put, output);

    // The products asked for: by code or its beginning, else by group; by kind the account of
    // their output.
    const std::string prefix = core::Trim(p.Product), group = core::Trim(p.Group);
    std::map<std::string, bool> taken;
    const auto wanted = [&](const std::string& prod) {
        const auto it = taken.find(prod);
        if (it != taken.end())
            return it->second;
        bool ok = prefix.empty() || core::UpperCase(prod).rfind(core::UpperCase(prefix), 0) == 0;
        if (ok && prefix.empty() && !group.empty())
            ok = ProductGroup(db, prod) == group;
        if (ok && p.ProductKind != 1) {
            const auto o = output.find(prod);
            const std::string& account = p.ProductKind == 2 ? finished : wip;
            ok = o != output.end() &&
                 (account.empty() ? p.ProductKind == 2 && !o->second.Accounts.count(wip)
                                  : o->second.Accounts.count(account) > 0);
        }
        taken[prod] = ok;
        return ok;
    };

    std::set<std::string> codes;
    for (const auto& [key, l] : put)
        if (wanted(std::get<1>(key))) {
            codes.insert(std::get<0>(key));
            codes.insert(std::get<1>(key));
        }
    const std::map<std::string, Article> articles = Articles(db, codes);
    std::map<std::string, std::string> units;
    const auto unitName = [&](const std::string& unit) {
        auto it = units.find(unit);
        if (it == units.end())
            it = units.emplace(unit, UnitName(db, unit)).first;
        return it->second;
    };

    MaterialsIntoProductRows out;
    out.Rows = RowsTable();
    out.Products = std::make_unique<data::MemTable>();
    out.Products->FieldDefs() = {
        {"Izdelie", FieldType::String, 30}, {"SDt", FieldType::Float}, {"KDt", FieldType::Float}};
    out.Products->CreateDataSet();

    std::vector<PutRow> rows;
    std::set<std::string> products;
    for (const auto& [key, l] : put) {
        const auto& [mat, prod, vm] = key;
        if (!wanted(prod))
            continue;
        const auto m = articles.find(mat), pr = articles.find(prod);
        if (m == articles.end() || pr == articles.end() || (l.SKt == 0 && l.KKt == 0))
            continue;
        // Only a material measured in the product's unit counts into the quantities.
        const bool sameUnit = !m->second.Unit.empty() && m->second.Unit == pr->second.Unit;
        rows.push_back({l, mat, prod, static_cast<double>(vm), sameUnit ? l.KKt : 0.0});
        products.insert(prod);
    }
    if (p.ReportKind == 2) {
        MergeByMaterial(rows);
    }
    if (p.ReportKind == 1)
        std::sort(rows.begin(), rows.end(), [](const PutRow& a, const PutRow& b) {
            return std::tie(a.Product, a.Vm, a.Material) < std::tie(b.Product, b.Vm, b.Material);
        });
    for (const PutRow& r : rows) {
        const Article& m = articles.at(r.Material);
        const Article& pr = articles.at(r.Product);
        const auto o = output.find(r.Product);
        const double sd = p.ReportKind == 1 && o != output.end() ? o->second.SDt : 0;
        const double kd = p.ReportKind == 1 && o != output.end() ? o->second.KDt : 0;
        out.Rows->AppendRecord({r.L.Account, r.Material, r.L.MaterialFull, r.Product,
                                r.L.ProductFull, Rounded(sd), Rounded(r.L.SKt), Rounded(kd),
                                Rounded(r.L.KKt), r.Vm, Rounded(r.Kol), m.Unit, pr.Unit, m.Name,
                                pr.Name, unitName(m.Unit)});
    }
    for (const std::string& prod : products) {
        const auto o = output.find(prod);
        out.Products->AppendRecord({prod, Rounded(o != output.end() ? o->second.SDt : 0),
                                    Rounded(o != output.end() ? o->second.KDt : 0)});
    }
    return out;
}

namespace materials_into_product {

bool spravka_VlojeniMat_Gr(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                           const std::string& BData, const std::string& EData,
                           const std::string& NMat, const std::string& Gr_Mat,
                           const std::int32_t& /*Vid*/, const std::int32_t& VidSpr,
                           const bool& BezPartidi, const std::int32_t& VidObSpr,
                           data::Bytes& RSStream, std::int64_t& RsSize, std::int64_t& RsIdx,
                           data::Bytes& RSStreamTmp, std::int64_t& RsSizeTmp,
                           std::int64_t& RsIdxTmp) {
    RSStream.clear();
    RSStreamTmp.clear();
    RsSize = RsSizeTmp = -4;
    RsIdx = RsIdxTmp = -1;
    MaterialsIntoProductParams p;
    const auto from = ReportIsoDate(BData), to = ReportIsoDate(EData);
    if (!from || !to || *to < *from || VidSpr < 1 || VidSpr > 3 || VidObSpr < 1 || VidObSpr > 2)
        return false;
    p.From = *from;
    p.To = *to;
    p.Product = BoundedReportCode(NMat);
    p.Group = BoundedReportCode(Gr_Mat);
    p.ProductKind = VidSpr;
    p.WithoutLots = BezPartidi;
    p.ReportKind = VidObSpr;
    MaterialsIntoProductRows rows = BuildMaterialsPutIntoProduct(firm.Data(), p);
    if (rows.Rows->IsEmpty())
        return false;
    RSStream = data::SaveDataSetToBytes(*rows.Rows);
    RsSize = static_cast<std::int64_t>(RSStream.size());
    RsIdx = 0;
    RSStreamTmp = data::SaveDataSetToBytes(*rows.Products);
    RsSizeTmp = static_cast<std::int64_t>(RSStreamTmp.size());
    RsIdxTmp = 0;
    return true;
}

} // namespace materials_into_product

void RegisterMaterialsPutIntoProductOperation(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::spravka_VlojeniMat_Gr>(
        &materials_into_product::spravka_VlojeniMat_Gr,
        server::RightsOfFeatures({"ReportProductMaterials", "ReportProductMaterialUse"}));
}

} // namespace stock
