// The items produced on the stored requests of materials for production, read through their row
// views; the head's kind of item and production warehouse select the requests.
#include "reports/trade/posting/ProducedItems.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "production/posting/ProductionPapersRowViews.h"

namespace trade {

namespace {

namespace pr = production::paper_rows;

constexpr int kMaterialRequestNed = 362;

void CheckItemCode(const std::string& code) {
    if (core::Length(code) > kMaxProducedItemsCode)
        throw core::Error("Твърде дълъг код в параметрите на справката!");
}

struct Item {
    double Kol = 0, Value = 0;
};

} // namespace

std::string ProducedItemsSelection(const std::string& group, const std::string& subgroup) {
    const std::string g = core::Trim(group);
    return g.empty() ? std::string() : g + "\t" + core::Trim(subgroup);
}

void ParseProducedItemsSelection(const std::string& selection, std::string& group,
                                 std::string& subgroup) {
    if (selection.size() > 2 * kMaxProducedItemsCode * 4 + 1)
        throw core::Error("Твърде дълъг код в параметрите на справката!");
    const std::size_t tab = selection.find('\t');
    group = core::Trim(selection.substr(0, tab));
    subgroup = tab == std::string::npos ? std::string() : core::Trim(selection.substr(tab + 1));
    CheckItemCode(group);
    CheckItemCode(subgroup);
    if (group.empty())
        subgroup.clear(); // a subgroup only under its group
}

std::unique_ptr<data::MemTable> ProducedItems(data::Session& db, const ProducedItemsQuery& q) {
    for (const std::string* code : {&q.Workshop, &q.Group, &q.Subgroup})
        CheckItemCode(*code);
    if (q.Vid != 1 && q.Vid != 2)
        throw core::Error("Невалиден вид на справката!");
    std::string sql;
    std::vector<data::Value> params;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        if (!sql.empty())
            sql += " UNION ALL ";
        sql += "SELECT vr.SAR1, vr.SAR2, vr.SARN, vr.BelR, vr.SUD FROM " +
               ledger::ArrayTable(array, "SYS_VD") + " vd JOIN " +
               ledger::ArrayTable(array, "SYS_VR") +
               " vr ON vr.Godina = vd.Godina AND vr.Mesec = vd.Mesec AND vr.NED = vd.NED"
               " AND vr.SAR1 = vd.SAR1 AND vr.SAR2 = vd.SAR2"
               " WHERE vd.NED = ? AND vd.BelStorno = 0"
               " AND COALESCE(vd.DataDoc, vd.DataSch) BETWEEN ? AND ?";
        params.emplace_back(kMaterialRequestNed);
        params.emplace_back(core::ToIsoDate(q.From));
        params.emplace_back(core::ToIsoDate(q.To));
    }
    sql += " ORDER BY 1, 2, 3";

    // (workshop, order, date, item) -> sums; the order and date empty when summed per item.
    std::map<std::tuple<std::string, std::string, std::string, std::string>, Item> items;
    bool selected = false;
    std::string workshop, order, date;
    std::pair<std::int64_t, std::int64_t> document{-1, -1};
    auto st = db.Db().Prepare(sql);
    st.Bind(params);
    while (st.Step()) {
        const std::pair<std::int64_t, std::int64_t> key{st.ColumnInt(0), st.ColumnInt(1)};
        if (key != document) {
            document = key;
            selected = false;
        }
        const std::int64_t kind = st.ColumnInt(3), place = st.ColumnInt(2);
        if (kind == pr::kMaterialRequestHeader) {
            const auto h = pr::MaterialRequestHeaderRow::FromSud(kind, place, st.ColumnText(4));
            const bool semi = core::Trim(h.IsProduct()) == "0";
            selected = (q.Vid == 1) == semi &&
                       (q.Workshop.empty() || core::Trim(h.ProdSkl()) == core::Trim(q.Workshop));
            workshop = core::Trim(h.ProdSkl());
            order = q.OB == 2 ? core::Trim(h.NDoc()) : "";
            date = q.OB == 2 ? core::Trim(h.Data()) : "";
        } else if (selected && kind == pr::kProducedItem) {
            const auto p = pr::ProducedItemRow::FromSud(kind, place, st.ColumnText(4));
            Item& i = items[{workshop, order, date, core::Trim(p.MatID())}];
            i.Kol += p.Kol();
            i.Value += p.Stojn();
        }
    }

    auto t = std::make_unique<data::MemTable>();
    const char* texts[] = {"An1", "An4", "Mat", "ImeMat", "An2", "Mrka1t", "Mrka2", "Gr"};
    for (const char* n : texts)
        t->AddFieldDef(n, data::FieldType::String, std::string(n) == "ImeMat" ? 120 : 30);
    for (const char* n : {"FirstKol", "CenaSch", "FirstEdCena"})
        t->AddFieldDef(n, data::FieldType::Float);
    // The workshop and the material group with their names, the unit price (empty unless both
    // the quantity and the value are above 0).
    t->AddFieldDef("Skld", data::FieldType::String, 30);
    for (const char* n : {"ImeZveno", "ImeMatGr"})
        t->AddFieldDef(n, data::FieldType::String, 100);
    t->AddFieldDef("EdCena", data::FieldType::Float);
    t->CreateDataSet();
    const auto nameOf = [&db](const char* table, const std::string& id) {
        const data::Value v = db.Db().QueryValue(
            std::string("SELECT Text_Text FROM DBKart.") + table + " WHERE Id = ?", {id});
        return v.IsNull() ? std::string() : v.AsString();
    };
    // Rows by workshop and material group, as the layout groups them.
    std::vector<std::pair<std::tuple<std::string, std::string>, std::vector<data::Value>>> out;
    auto look = db.Db().Prepare(
        "SELECT COALESCE(m.Text_Text, ''), COALESCE(m.Gr, ''), COALESCE(m.GrCh, ''),"
        " COALESCE(u1.TextS_Text, ''), COALESCE(u2.TextS_Text, '') FROM DBKart.Mat m"
        " LEFT JOIN DBKart.Mrka u1 ON u1.Id = m.FirstMr LEFT JOIN DBKart.Mrka u2"
        " ON u2.Id = m.SecondMr WHERE m.Id = ?");
    for (const auto& [key, i] : items) {
        const auto& [skld, ord, day, mat] = key;
        look.Reset();
        look.Bind({data::Value(mat)});
        std::string name, gr, grCh, unit1, unit2;
        if (look.Step()) {
            name = look.ColumnText(0);
            gr = core::Trim(look.ColumnText(1));
            grCh = core::Trim(look.ColumnText(2));
            unit1 = look.ColumnText(3);
            unit2 = look.ColumnText(4);
        }
        if (!q.Group.empty() &&
            (gr != core::Trim(q.Group) || (!q.Subgroup.empty() && grCh != core::Trim(q.Subgroup))))
            continue;
        std::vector<data::Value> values = {ord,
                                           day,
                                           mat,
                                           name,
                                           std::string(),
                                           unit1,
                                           unit2,
                                           gr,
                                           i.Kol,
                                           i.Value,
                                           0.0,
                                           skld,
                                           nameOf("Zvena", skld),
                                           nameOf("MatGr", gr)};
        if (i.Kol > 0 && i.Value > 0)
            values.emplace_back(i.Value / i.Kol);
        else
            values.emplace_back();
        out.emplace_back(std::make_tuple(skld, gr), std::move(values));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, values] : out)
        t->AppendRecord(values);
    t->First();
    return t;
}

} // namespace trade
