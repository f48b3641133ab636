// The sales by warehouse: one bound read of both arrays' goods lines of the sales invoices.
#include "reports/trade/posting/WarehouseSales.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceRowViews.h"

namespace trade {

namespace warehouse_sales {

namespace ir = sales::invoice_rows;

constexpr std::size_t kMaxSalesCode = 30;

struct Sums {
    double Kol = 0, Stojn = 0, DDS = 0, Cost = 0;
};

} // namespace warehouse_sales

std::unique_ptr<data::MemTable> WarehouseSales(data::Session& db, const WarehouseSalesQuery& q) {
    namespace ws = warehouse_sales;
    const std::string warehouse = core::Trim(q.Warehouse), article = core::Trim(q.Article);
    if (warehouse.size() > ws::kMaxSalesCode || article.size() > ws::kMaxSalesCode)
        throw core::Error("Твърде дълъг код!");
    if (q.Sort < 1 || q.Sort > 3)
        throw core::Error("Невалиден вид на сортирането!");
    std::string sql;
    std::vector<data::Value> params;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        if (!sql.empty())
            sql += " UNION ALL ";
        sql += "SELECT vd.VKurs, vr.BelR, vr.SARN, vr.SUD FROM " +
               ledger::ArrayTable(array, "SYS_VD") + " vd JOIN " +
               ledger::ArrayTable(array, "SYS_VR") +
               " vr ON vr.Godina = vd.Godina AND vr.Mesec = vd.Mesec AND vr.NED = vd.NED"
               " AND vr.SAR1 = vd.SAR1 AND vr.SAR2 = vd.SAR2"
               " WHERE vd.NED IN (788, 727, 789) AND COALESCE(vd.BelStorno, 0) = 0"
               " AND COALESCE(vd.KWidDoc, 0) NOT IN (3, 6) AND vd.DataSch BETWEEN ? AND ?"
               " AND vr.BelR IN (22, 25, 49, 55)";
        params.emplace_back(core::ToIsoDate(q.From));
        params.emplace_back(core::ToIsoDate(q.To));
    }
    std::map<std::pair<std::string, std::string>, ws::Sums> sums;
    auto st = db.Db().Prepare(sql);
    st.Bind(params);
    while (st.Step()) {
        const double rate = st.ColumnDouble(0) > 0 ? st.ColumnDouble(0) : 1.0;
        const std::int64_t kind = st.ColumnInt(1), place = st.ColumnInt(2);
        std::string skld, mat;
        double kol = 0, value = 0, vat = 0, cost = 0;
        if (kind == ws::ir::kConsignment) {
            const auto r = ws::ir::ConsignmentRow::FromSud(kind, place, st.ColumnText(3));
            skld = core::Trim(r.Skld());
            mat = core::Trim(r.Mat_Usl());
            kol = r.Kol1(), value = r.Suma(), vat = r.DDS(), cost = r.CenaSch();
        } else {
            const auto r = ws::ir::GoodsRow::FromSud(kind, place, st.ColumnText(3));
            skld = core::Trim(r.Skld());
            mat = core::Trim(r.Mat_Usl());
            kol = r.Kol1(), value = r.Suma(), vat = r.DDS(), cost = r.CenaSch();
        }
        if ((!warehouse.empty() && skld != warehouse) || (!article.empty() && mat != article))
            continue;
        ws::Sums& s = sums[{skld, mat}];
        s.Kol += kol;
        s.Stojn += value * rate;
        s.DDS += vat * rate;
        s.Cost += cost;
    }

    std::vector<std::pair<std::pair<std::string, std::string>, ws::Sums>> rows(sums.begin(),
                                                                               sums.end());
    if (q.Sort != 3)
        std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
            if (a.first.first != b.first.first)
                return a.first.first < b.first.first;
            return q.Sort == 1 ? a.second.Kol > b.second.Kol
                               : a.second.Stojn - a.second.Cost > b.second.Stojn - b.second.Cost;
        });
    auto t = std::make_unique<data::MemTable>();
    for (const char* n : {"NSklad", "SkladName", "Nmat", "MatName", "MrkName"})
        t->AddFieldDef(n, data::FieldType::String, std::string(n).ends_with("Name") ? 120 : 30);
    for (const char* n : {"Kol", "Stojn", "DDS", "SebStojnIzp", "Profit"})
        t->AddFieldDef(n, data::FieldType::Float);
    t->CreateDataSet();
    auto store = db.Db().Prepare("SELECT COALESCE(Text_Text, '') FROM DBKart.Skld WHERE Id = ?");
    auto look = db.Db().Prepare("SELECT COALESCE(m.Text_Text, ''), COALESCE(u.TextS_Text, '')"
                                " FROM DBKart.Mat m LEFT JOIN DBKart.Mrka u ON u.Id = m.FirstMr"
                                " WHERE m.Id = ?");
    for (const auto& [key, s] : rows) {
        std::string storeName, name, unit;
        store.Reset();
        store.Bind({data::Value(key.first)});
        if (store.Step())
            storeName = store.ColumnText(0);
        look.Reset();
        look.Bind({data::Value(key.second)});
        if (look.Step()) {
            name = look.ColumnText(0);
            unit = look.ColumnText(1);
        }
        t->AppendRecord({key.first, storeName, key.second, name, unit, s.Kol, s.Stojn, s.DDS,
                         s.Cost, s.Stojn - s.Cost});
    }
    t->First();
    return t;
}

} // namespace trade
