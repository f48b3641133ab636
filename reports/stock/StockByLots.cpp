// The stock by lots: the lot rows of a stock list chosen by article or by group, printed per
// article with its total.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "reports/stock/StockList.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TPartidiNal.h"

namespace stock {

namespace {

// The text as a LIKE pattern of its own characters.
std::string LotLikeLiteral(const std::string& s) {
    std::string out;
    for (char c : s) {
        // Each LIKE wildcard, and the backslash itself, gets a backslash in front, which the
        // query's ESCAPE clause then takes as "the next character is plain". For example "A_5%"
        // becomes "A\_5\%", so the underscore matches an underscore and not just one character of
        // whatever kind.
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// One lot to print. Value stays nullable, unlike Amount, because a null here must stay distinct
// from zero: it later hides the values of the whole report.
struct LotRow {
    std::string Sklad, SkladName, Grupa, GrName, Subgroup, NoMat, MatName, NameMat, Unit;
    int Lot = 0;
    double Amount = 0;
    data::Value Value;
};

// Gives an empty string both for a field that the data set lacks and for a null one, so text
// columns are optional here, while Amount and Value are read through FieldByName.
std::string LotText(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

} // namespace

// Material takes precedence: when it is not blank, Group and Subgroup play no part in the filter.
// With Material and Group both blank there is nothing to select by, and the no-data message is
// shown before a query is built.
void ReportStockByLots(const std::string& Title, int Year, int Month, const std::string& Material,
                       const std::string& Group, const std::string& Subgroup,
                       const data::MemTable& rows) {
    const std::string material = core::Trim(Material), group = core::Trim(Group),
                      subgroup = core::Trim(Subgroup);
    data::MemTable source;
    // The caller's table is const, so the query runs over a copy. The name it is registered under
    // below must match the one in the SELECT.
    source.CopyDataSet(rows, true);
    source.Open();
    data::LocalSql sql;
    sql.Register("RwSpma717r", source);
    data::Query q(sql);
    std::string where;
    if (!material.empty()) {
        const auto dot = material.rfind('.');
        const std::string cut = dot == std::string::npos ? material : material.substr(0, dot);
        where = " WHERE NameMat LIKE :m || '.%' ESCAPE '\\'";
        if (cut.find('.') == std::string::npos)
            where += " AND NameMat NOT LIKE :m || '.%.%' ESCAPE '\\'";
    } else if (!group.empty()) {
        where = " WHERE trim(Grupa) = :g AND (:sg = '' OR SubGr = :sg)";
    } else {
        ShowStockMessageBox("Няма  данни за избрания период ...");
        return;
    }
    q.SetSQL("SELECT * FROM RwSpma717r" + where);
    // The two WHERE forms use different parameters, so this test must choose the same way as the
    // one that built the text.
    if (!material.empty()) {
        q.ParamByName("m").SetValue(data::Value(LotLikeLiteral(material)));
    } else {
        q.ParamByName("g").SetValue(data::Value(group));
        q.ParamByName("sg").SetValue(data::Value(subgroup));
    }
    q.Open();
    std::vector<LotRow> lots;
    for (q.First(); !q.Eof(); q.Next()) {
        LotRow r;
        r.NameMat = LotText(q, "NameMat");
        // The lot is what follows the last dot, since an article code may have dots of its own:
        // "12.3.45" is lot 45 of article "12.3". A row with no dot, or with a tail that is no
        // integer, is skipped.
        const auto dot = r.NameMat.rfind('.');
        const auto lot =
            dot == std::string::npos ? std::nullopt : core::TryStrToInt(r.NameMat.substr(dot + 1));
        if (!lot)
            continue;
        r.Lot = *lot;
        r.NoMat = r.NameMat.substr(0, dot);
        r.Sklad = LotText(q, "Sklad");
        r.SkladName = LotText(q, "SKLD_NAME");
        r.Grupa = core::Trim(LotText(q, "Grupa"));
        r.GrName = LotText(q, "grName");
        r.Subgroup = LotText(q, "SubGr");
        r.MatName = LotText(q, "MatName");
        r.Unit = LotText(q, "Measure_name");
        r.Amount = q.FieldByName("Amount").AsFloat();
        if (!q.FieldByName("Value").IsNull())
            r.Value = data::Value(q.FieldByName("Value").AsFloat());
        lots.push_back(std::move(r));
    }
    q.Close();
    if (lots.empty()) {
        ShowStockMessageBox("Няма  данни за избрания период ...");
        return;
    }
    std::stable_sort(lots.begin(), lots.end(), [](const LotRow& a, const LotRow& b) {
        // Lot is compared as a number, so lot 9 comes before lot 10, which the text of NameMat
        // would reverse. The keys before it keep the lots of one article within a warehouse next
        // to each other.
        return std::tie(a.Sklad, a.Grupa, a.Subgroup, a.NoMat, a.Lot) <
               std::tie(b.Sklad, b.Grupa, b.Subgroup, b.NoMat, b.Lot);
    });
    auto f = ui::MakeForm<TPartidiNal>();
    const auto firstDot = Title.find('.');
    f->Cap.SetCaption(firstDot == std::string::npos ? Title
                                                    : core::Trim(Title.substr(firstDot + 1)));
    f->PathL.SetCaption("(3-3122)№" + Title);
    f->GD.SetCaption(std::to_string(Year));
    f->MS.SetCaption(std::to_string(Month));
    // The subgroups' names, one look-up per group and subgroup.
    std::map<std::pair<std::string, std::string>, std::string> subgroupNames;
    for (const LotRow& r : lots) {
        // The trimmed subgroup is the key here and must be built the same way when the records are
        // appended, or the name would not be found.
        const auto key = std::make_pair(r.Grupa, core::Trim(r.Subgroup));
        if (key.second.empty() || subgroupNames.count(key))
            continue;
        std::unique_ptr<data::MemTable> names;
        std::string name;
        if (common::ServerSqlTable(
                "SELECT Text_Text FROM DBKart.MatGrCh WHERE Id = :g AND Id1 = :sg",
                {{"g", data::Value(key.first)}, {"sg", data::Value(key.second)}}, 1, names) &&
            names && !names->IsEmpty()) {
            names->First();
            name = LotText(*names, "Text_Text");
        }
        // A failed or empty look-up is stored too, as an empty name, so the server is not asked
        // again for the same pair.
        subgroupNames[key] = name;
    }
    bool hidden = false;
    for (const LotRow& r : lots) {
        data::Value price;
        // A null value leaves the price null as well, and a single such row hides the values for
        // all rows. Otherwise the price is value over amount, 30 / 12 = 2.5, and a zero amount
        // gives 0 in place of a division by zero.
        if (r.Value.IsNull())
            hidden = true;
        else
            price = data::Value(r.Amount != 0 ? r.Value.AsFloat() / r.Amount : 0.0);
        // The values are matched to the form's fields by position, so their order must follow the
        // order of the fields in Qr.
        f->Qr.AppendRecord({r.Sklad, r.SkladName, r.Grupa, r.GrName, r.Subgroup, r.NoMat, r.MatName,
                            r.NameMat, r.Lot, r.Unit, r.Amount, price, r.Value,
                            subgroupNames[std::make_pair(r.Grupa, core::Trim(r.Subgroup))]});
    }
    if (hidden || common::CurrentSession().Nastr_4_702_800_10)
        f->HideValues();
    f->Qr.First();
    PreviewStockReport(f->QRep, core::UpperCase(f->Cap.Caption()));
}

} // namespace stock
