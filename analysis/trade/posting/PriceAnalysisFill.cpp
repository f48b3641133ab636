// The price analysis table: the lists' prices read with the codes bound, the production of the
// period summed per article over both arrays of posting lines, both joined by article code.
#include "analysis/trade/posting/PriceAnalysisFill.h"

#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Value.h"

namespace analysis {

namespace {

using data::FieldType;
using data::Value;

// The fixed columns before the lists' and the last one.
enum PriceColumn { cIdMat, cImeMat, cImeMqrka, cKol, cEdCenaOsn, cEdCenaPr, kListColumns };

struct Produced {
    double Kol = 0, SumOsn = 0, SumVs = 0;
};

std::string Text(const data::Statement& st, int i) {
    return st.ColumnIsNull(i) ? std::string() : core::Trim(st.ColumnText(i));
}

// Decimal places of unit prices (setting 4/802/700 key 7), 4 when unset.
int PriceDecimals(data::Database& d) {
    const Value v = d.QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 "
                                 "AND Nomer = 700 AND VidNastr = 7");
    const auto n = v.IsNull() ? std::nullopt : core::TryStrToInt(core::Trim(v.AsString()));
    return n && *n >= 0 && *n <= 6 ? *n : 4;
}

double RoundTo(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

std::vector<PriceAnalysisList> ListsOf(data::Database& d, const PriceAnalysisRequest& r) {
    std::vector<PriceAnalysisList> out;
    if (r.Lists.empty()) {
        auto st = d.Prepare("SELECT Id, Text_Text FROM DBKart.Prices ORDER BY rowid");
        while (st.Step()) {
            if (out.size() >= kMaxPriceAnalysisLists)
                throw core::Error("Твърде много ценови листи за справката");
            out.push_back({Text(st, 0), Text(st, 1), "0.00"});
        }
        return out;
    }
    if (r.Lists.size() > kMaxPriceAnalysisLists)
        throw core::Error("Твърде много ценови листи за справката");
    for (const PriceAnalysisList& l : r.Lists) {
        const std::string code = core::Trim(l.Code);
        const Value name =
            d.QueryValue("SELECT Text_Text FROM DBKart.Prices WHERE Id = ?1", {Value(code)});
        if (code.empty() ||
            !d.QueryValue("SELECT COUNT(*) FROM DBKart.Prices WHERE Id = ?1", {Value(code)})
                 .AsInteger())
            throw core::Error("Няма такава ценова листа: " + code);
        for (const PriceAnalysisList& seen : out)
            if (seen.Code == code)
                throw core::Error("Ценовата листа е избрана два пъти: " + code);
        const auto percent = PercentOf(l.Percent);
        out.push_back({code, name.IsNull() ? l.Name : name.AsString(),
                       percent ? core::FormatFloat("0.00", *percent) : "0.00"});
    }
    return out;
}

// Per article (batches merged into the code before the last ".") the quantity produced and
// the basic and total costs of the period, rows without quantity or without both costs left out.
std::map<std::string, Produced> ProducedInPeriod(data::Database& d, const PriceAnalysisRequest& r) {
    if (!d.QueryValue("SELECT COUNT(*) FROM DBProd.SmOsnPro WHERE TRIM(Smetka) <> ''").AsInteger())
        throw core::Error("Не е настоено производството 6.30.311");
    const std::string lines = ledger::BothArraysSelect(
        "An3, KolKt, SumDt, SumKt", "S_MST",
        "DataSch >= ?1 AND DataSch <= ?2 AND BelS = 0 AND Smetka IN (SELECT TRIM(Smetka) FROM "
        "DBProd.SmOsnPro)");
    auto st = d.Prepare("SELECT An3, SUM(KolKt), SUM(SumDt), SUM(SumKt) FROM (" + lines +
                        ") GROUP BY An3");
    st.Bind({Value(core::ToIsoDate(r.From)), Value(core::ToIsoDate(r.To))});
    std::map<std::string, Produced> out;
    while (st.Step()) {
        std::string id = Text(st, 0);
        if (const auto dot = id.rfind('.'); dot != std::string::npos)
            id.resize(dot);
        Produced& p = out[id];
        p.Kol += st.ColumnDouble(1);
        p.SumOsn += st.ColumnDouble(2);
        p.SumVs += st.ColumnDouble(3);
    }
    for (auto it = out.begin(); it != out.end();)
        it = it->second.Kol == 0 || (it->second.SumOsn == 0 && it->second.SumVs == 0)
                 ? out.erase(it)
                 : std::next(it);
    return out;
}

} // namespace

std::optional<double> PercentOf(const std::string& text) {
    std::string t = core::Trim(text);
    for (char& c : t)
        if (c == ',')
            c = '.';
    core::FormatSettings fs = core::ProcessFormatSettings();
    fs.DecimalSeparator = '.';
    const auto v = core::TryStrToFloat(t, fs);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

std::vector<data::FieldDef> PriceAnalysisFields(const std::vector<PriceAnalysisList>& lists) {
    std::vector<data::FieldDef> f;
    f.push_back({"IdMat", FieldType::String, 30, false, "Код"});
    f.push_back({"ImeMat", FieldType::String, 50, false, "Наименование"});
    f.push_back({"ImeMqrka", FieldType::String, 10, false, "Мярка"});
    f.push_back({"Kol", FieldType::Float, 0, false, "Кол."});
    f.push_back({"EdCenaOsn", FieldType::Float, 0, false, "Ед. цена осн."});
    f.push_back({"EdCena_Pr", FieldType::Float, 0, false, "Ед. цена"});
    for (const PriceAnalysisList& l : lists)
        f.push_back({"CList_" + l.Code, FieldType::Float, 0, false, "Ценова листа " + l.Code});
    for (const PriceAnalysisList& l : lists)
        f.push_back({"Pr_" + l.Code, FieldType::Float, 0, false, "Листа " + l.Code});
    f.push_back({"EdCena", FieldType::Float, 0, false, "Ед. цена"});
    return f;
}

PriceAnalysis FillPriceAnalysis(data::Session& db, const PriceAnalysisRequest& request) {
    if (request.From.value > request.To.value)
        throw core::Error("Невалиден период!");
    data::Database& d = db.Db();
    PriceAnalysis out;
    out.Lists = ListsOf(d, request);
    const std::size_t n = out.Lists.size();
    const std::map<std::string, Produced> produced = ProducedInPeriod(d, request);
    const int decimals = PriceDecimals(d);

    // One row per article of the lists, in code order; a list without the article leaves null.
    std::map<std::string, data::DataSet::Row> rows;
    for (std::size_t i = 0; i < n; ++i) {
        auto st = d.Prepare("SELECT IdMat, Price FROM DBKart.PricesMat WHERE Id = ?1");
        st.Bind({Value(out.Lists[i].Code)});
        while (st.Step()) {
            const std::string id = Text(st, 0);
            if (id.empty() || id.find('.') != std::string::npos)
                continue;
            auto [it, added] = rows.try_emplace(id);
            if (added) {
                if (rows.size() > kMaxPriceAnalysisRows)
                    throw core::Error("Твърде много редове за справката");
                it->second.assign(kListColumns + 2 * n + 1, Value());
                it->second[cIdMat] = Value(id);
            }
            if (!st.ColumnIsNull(1))
                it->second[kListColumns + n + i] = Value(st.ColumnDouble(1));
        }
    }

    auto names = d.Prepare("SELECT m.Text_Text, u.TextS_Text FROM DBKart.Mat m LEFT JOIN "
                           "DBKart.Mrka u ON u.Id = m.FirstMr WHERE m.Id = ?1");
    std::vector<data::DataSet::Row> table;
    table.reserve(rows.size());
    for (auto& [id, row] : rows) {
        names.Reset();
        names.Bind({Value(id)});
        row[cImeMat] = Value(std::string());
        row[cImeMqrka] = Value(std::string());
        if (names.Step()) {
            row[cImeMat] = Value(core::Copy(Text(names, 0), 1, 50));
            row[cImeMqrka] = Value(core::Copy(Text(names, 1), 1, 10));
        }
        if (const auto p = produced.find(id); p != produced.end()) {
            const Produced& m = p->second;
            row[cKol] = Value(m.Kol);
            row[cEdCenaOsn] = Value(RoundTo(m.SumOsn / m.Kol, decimals));
            row[kListColumns + 2 * n] = Value(RoundTo(m.SumVs / m.Kol, decimals));
        }
        table.push_back(std::move(row));
    }
    double sumOsn = 0, sumVs = 0;
    for (const auto& [id, m] : produced) {
        sumOsn += m.SumOsn;
        sumVs += m.SumVs;
    }
    out.ProcDopR = sumOsn != 0 ? (sumVs - sumOsn) * 100 / sumOsn : 0;
    out.Table = std::make_unique<data::MemTable>();
    out.Table->ReplaceContents(PriceAnalysisFields(out.Lists), {}, std::move(table));
    ApplyPriceDiscounts(*out.Table, out.Lists, request.ProcDopR);
    return out;
}

void ApplyPriceDiscounts(data::MemTable& table, const std::vector<PriceAnalysisList>& lists,
                         double procDop) {
    const int base = table.FieldByName("EdCenaOsn").Index();
    const int unit = table.FieldByName("EdCena_Pr").Index();
    const int id = table.FieldByName("IdMat").Index();
    std::vector<std::pair<int, int>> cols; // CList_, Pr_
    std::vector<double> percents;
    for (const PriceAnalysisList& l : lists) {
        cols.emplace_back(table.FieldByName("CList_" + l.Code).Index(),
                          table.FieldByName("Pr_" + l.Code).Index());
        percents.push_back(PercentOf(l.Percent).value_or(0));
    }
    std::vector<data::DataSet::Row> rows;
    rows.reserve(static_cast<std::size_t>(table.StoredRowCount()));
    table.ForEachStoredRow([&](const data::DataSet::Row& stored) {
        data::DataSet::Row row = stored;
        if (!row[id].IsNull()) {
            row[unit] = row[base].IsNull()
                            ? Value()
                            : Value(row[base].AsFloat() + row[base].AsFloat() * procDop / 100);
            for (std::size_t i = 0; i < cols.size(); ++i) {
                const Value& price = row[cols[i].second];
                row[cols[i].first] =
                    price.IsNull() ? Value()
                                   : Value(price.AsFloat() - price.AsFloat() * percents[i] / 100);
            }
        }
        rows.push_back(std::move(row));
    });
    std::vector<data::FieldDef> fields = table.FieldDefs();
    table.ReplaceContents(std::move(fields), {}, std::move(rows));
}

bool BelowUnitCost(const data::Value& listPrice, const data::Value& unitCost) {
    const double price = listPrice.IsNull() ? 0 : listPrice.AsFloat();
    const double cost = unitCost.IsNull() ? 0 : unitCost.AsFloat();
    return price < cost - 1e-9;
}

} // namespace analysis
