// The production quantities of one customer order, read from its lines.
#include "analysis/trade/posting/OrderProductionQuantities.h"

#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace analysis {

// Reads the lines of one order and returns them as an in-memory table. The request is trimmed and
// range-checked first, then a single query fetches the lines with their article names, and the
// computed rows replace the table's contents in one step.
std::unique_ptr<data::MemTable> OrderProductionQuantities(data::Session& db,
                                                          const OrderProductionRequest& r) {
    using data::FieldType;
    const std::string cust = core::Trim(r.Cust), no = core::Trim(r.NDoc);
    if (r.God < 1900 || r.God > 9999 || r.Mes < 1 || r.Mes > 12)
        throw core::Error("Невалиден период на заявката");
    if (no.empty() || no.size() > 20 || cust.size() > 20)
        throw core::Error("Не е избрана заявка!");
    // The left join keeps a line whose article has no card and gives it an empty name. Lines with
    // equal remainders follow in rowid order, so the result is stable between calls.
    data::Statement st = db.Db().Prepare(
        "SELECT l.Skl, l.St, COALESCE(m.Text_Text, ''), l.ZKol - l.DKol, "
        "COALESCE(l.ZaProizvodstvo, 0) FROM DBSys.ZaiaveniKol l LEFT JOIN DBKart.Mat m ON m.Id = "
        "l.St WHERE l.God = ?1 AND l.Mes = ?2 AND l.Cust = ?3 AND l.NDoc = ?4 "
        "ORDER BY l.ZKol - l.DKol DESC, l.rowid");
    st.Bind(1, data::Value(r.God));
    st.Bind(2, data::Value(r.Mes));
    st.Bind(3, data::Value(cust));
    st.Bind(4, data::Value(no));
    std::vector<data::DataSet::Row> rows;
    while (st.Step()) {
        const double left = st.ColumnDouble(3), production = st.ColumnDouble(4);
        // Values stand in the order of the field list below and must be changed together with it.
        // With ZKol 100, DKol 30 and ZaProizvodstvo 90, NdKol is 70 and FreeKol 20; a negative
        // FreeKol means production does not cover what is left.
        rows.push_back({data::Value(core::Trim(st.ColumnText(0))),
                        data::Value(core::Trim(st.ColumnText(1))),
                        data::Value(core::Trim(st.ColumnText(2))), data::Value(left),
                        data::Value(production), data::Value(0.0), data::Value(production - left)});
    }
    auto table = std::make_unique<data::MemTable>();
    table->ReplaceContents({{"SKL", FieldType::String, 20},
                            {"St", FieldType::String, 40},
                            {"Mat_Name", FieldType::String, 120},
                            {"NdKol", FieldType::Float, 0},
                            {"ZaProizvodstvo", FieldType::Float, 0},
                            {"NalKol", FieldType::Float, 0},
                            {"FreeKol", FieldType::Float, 0}},
                           {}, std::move(rows));
    return table;
}

} // namespace analysis
