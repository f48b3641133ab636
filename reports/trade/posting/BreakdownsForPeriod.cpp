// The breakdowns of a period from the stored rows of the breakdown documents, read through their
// row views; every value from the caller bound.
#include "reports/trade/posting/BreakdownsForPeriod.h"

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "warehouse/posting/BreakdownRowViews.h"

namespace trade {

namespace {

namespace br = warehouse::breakdown_rows;

struct Component {
    std::string Name, Unit;
    double Kol = 0, Value = 0;
};

struct Article {
    double Kol = 0, Value = 0;
    std::map<std::string, Component> Components;
};

// The unit code as the report keeps it: "0" when it is not a whole number.
std::string UnitCode(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.empty() || t.size() > 9)
        return "0";
    for (const char c : t)
        if (c < '0' || c > '9')
            return "0";
    return t;
}

} // namespace

double BreakdownSharePercent(double kol, double kolGl) {
    return kolGl != 0 ? kol / kolGl * 100 : 0;
}

double BreakdownPrice(double value, double kol) {
    return kol != 0 ? value / kol : 0;
}

std::string WithoutLot(const std::string& code) {
    const std::size_t dot = code.rfind('.');
    return dot == std::string::npos ? code : code.substr(0, dot);
}

std::unique_ptr<data::MemTable> BreakdownsForPeriod(data::Session& db,
                                                    const BreakdownPeriodQuery& q) {
    const std::string item = core::Trim(q.Item), supplier = core::Trim(q.Supplier);
    if (core::Length(item) > kMaxBreakdownCode || core::Length(supplier) > kMaxBreakdownCode)
        throw core::Error("Твърде дълъг код в параметрите на справката!");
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
               " WHERE vd.NED IN (314, 315) AND vd.BelStorno = 0"
               " AND COALESCE(vd.DataDoc, vd.DataSch) BETWEEN ? AND ?";
        params.emplace_back(core::ToIsoDate(q.From));
        params.emplace_back(core::ToIsoDate(q.To));
    }
    sql += " ORDER BY 1, 2, 3";

    std::map<std::string, Article> articles;
    Article* current = nullptr; // the selected document's article
    std::pair<std::int64_t, std::int64_t> document{-1, -1};
    auto st = db.Db().Prepare(sql);
    st.Bind(params);
    while (st.Step()) {
        const std::pair<std::int64_t, std::int64_t> key{st.ColumnInt(0), st.ColumnInt(1)};
        if (key != document) {
            document = key;
            current = nullptr;
        }
        const std::int64_t kind = st.ColumnInt(3);
        const std::int64_t place = st.ColumnInt(2);
        if (kind == br::kHeader) {
            const auto h = br::HeaderRow::FromSud(kind, place, st.ColumnText(4));
            const std::string code = core::Trim(h.FromMat());
            if (!item.empty() && code.compare(0, item.size(), item) != 0)
                continue;
            if (!supplier.empty() &&
                (!h.HasValue(br::HeaderRow::Field::EDost) || core::Trim(h.EDost()) != supplier))
                continue;
            current = &articles[q.NoLots ? WithoutLot(code) : code];
            current->Kol += h.Kol();
            current->Value += h.Suma();
        } else if (current && br::ComponentRow::IsKind(kind)) {
            const auto c = br::ComponentRow::FromSud(kind, place, st.ColumnText(4));
            const std::string code = core::Trim(c.Mat_USL());
            Component& k = current->Components[q.NoLots ? WithoutLot(code) : code];
            if (k.Name.empty()) {
                k.Name = core::Trim(c.Text());
                k.Unit = UnitCode(c.Mrka1());
            }
            k.Kol += c.Kol1();
            k.Value += c.Suma();
        }
    }

    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("ID_Glava", data::FieldType::String, 30);
    t->AddFieldDef("ID_Mat", data::FieldType::String, 30);
    t->AddFieldDef("Mat_Name", data::FieldType::String, 120);
    t->AddFieldDef("ID_Miarka", data::FieldType::String, 10);
    for (const char* n : {"Kol", "Stoinost", "Kol_Gl", "Stoinost_Gl", "Share", "EdCena"})
        t->AddFieldDef(n, data::FieldType::Float);
    t->CreateDataSet();
    for (const auto& [article, a] : articles)
        for (const auto& [code, c] : a.Components)
            t->AppendRecord({article, code, c.Name, c.Unit, c.Kol, c.Value, a.Kol, a.Value,
                             BreakdownSharePercent(c.Kol, a.Kol), BreakdownPrice(c.Value, c.Kol)});
    t->First();
    return t;
}

} // namespace trade
