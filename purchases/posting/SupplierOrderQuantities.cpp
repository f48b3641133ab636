// The ordered and delivered quantities of the suppliers' orders.
#include "purchases/posting/SupplierOrderQuantities.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "sales/posting/ProformaRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace purchases {

namespace {

namespace pr = protocol_rows;
namespace so = sales::proforma_rows;

// The rowid lets Deliver update exactly one line when an order lists the same material twice.
struct OrderLine {
    std::int64_t RowId = 0;
    double Ordered = 0, Delivered = 0;
};

// The full code is tried first and the base code only when that finds nothing, so the two kinds of
// line are not mixed. The ORDER BY fixes the order in which deliveries fill the lines.
std::vector<OrderLine> OrderLines(data::Database& d, const std::string& order,
                                  const std::string& material) {
    // A batch code "100.403150" delivers the order's line of "100".
    const auto dot = material.rfind('.');
    // The cut is at the last dot: "1.2.3" gives "1.2". Without a dot, base equals material and the
    // loop stops after one query.
    const std::string base = dot == std::string::npos ? material : material.substr(0, dot);
    auto st =
        d.Prepare("SELECT rowid, ZKol, DKol FROM DBSys.DostaveniKol WHERE NDoc = ? AND St = ? "
                  "ORDER BY God, Mes, rowid");
    std::vector<OrderLine> lines;
    for (const std::string& code : {material, base}) {
        st.Reset();
        st.Bind({order, code});
        while (st.Step())
            lines.push_back({st.ColumnInt(0), st.ColumnDouble(1), st.ColumnDouble(2)});
        if (!lines.empty() || code == base)
            break;
    }
    return lines;
}

// With lines ordering 5 and 10, a delivery of 8 worth 80 puts 5 and 50 on the first, 3 and 30 on
// the second. Taking it off starts from the second: 3 and 30 there, then the remaining 5 and 50
// from the first.
void Deliver(data::Database& d, const std::string& order, const std::string& material, double qty,
             double amount) {
    std::vector<OrderLine> lines = OrderLines(d, order, material);
    if (lines.empty())
        return;
    const bool adding = qty >= 0;
    if (!adding)
        std::reverse(lines.begin(), lines.end());
    // The quantity left is kept without its sign, while restAmount keeps the sign of amount. The
    // UPDATE therefore picks the sign of take but adds part as it is.
    double rest = std::fabs(qty);
    double restAmount = amount;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const OrderLine& l = lines[i];
        // The last line takes whatever remains, even beyond its ordered quantity. On the others
        // the clamp turns the negative room of an over-delivered line into 0.
        double take = rest;
        if (i + 1 < lines.size())
            take = std::clamp(adding ? l.Ordered - l.Delivered : l.Delivered, 0.0, rest);
        // The last line gets the remaining value instead of a computed share, so the parts add up
        // to amount. With quantity 0 the whole value goes to the first line, which also avoids
        // dividing by zero.
        const double part =
            i + 1 < lines.size() && qty != 0 ? amount * take / std::fabs(qty) : restAmount;
        if (take == 0 && part == 0)
            continue;
        d.Execute("UPDATE DBSys.DostaveniKol SET DKol = DKol + ?, DSt = DSt + ? WHERE rowid = ?",
                  {adding ? take : -take, part, l.RowId});
        rest -= take;
        restAmount -= part;
        // The tolerances absorb floating-point residue that would otherwise cause tiny updates on
        // later lines.
        if (rest <= 1e-12 && std::fabs(restAmount) <= 1e-9)
            break;
    }
}

// Delivered quantity and value start at 0 and are raised later by Deliver. God and Mes come from
// the stored document, as RemoveOrderLines deletes by them.
void StoreOrderLines(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                     const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    auto line =
        db.Db().Prepare("INSERT INTO DBSys.DostaveniKol (God, Mes, NDoc, Sm, Skl, St, ZKol, "
                        "ZSt, DKol, DSt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0)");
    for (const auto& row : rows) {
        if (!so::GoodsRow::IsKind(row.TipRec))
            continue;
        const so::GoodsRow g(row);
        line.Reset();
        line.Bind({stored.Godina, stored.Mesec, built.Head.NDoc, core::Trim(g.Smetka()),
                   core::Trim(g.Skld()), core::Trim(g.Mat_Usl()), g.Kol1(), g.Suma()});
        line.Run();
    }
}

// Without a number the function stops before the DELETE. Year and month are part of the condition,
// so an order with the same number in another month keeps its lines.
void RemoveOrderLines(data::Session& db, const ledger::StoredDocument& original) {
    ledger::DocumentStore store(db);
    const auto posted = store.Find(original.Arh, original.Ned, original.Godina, original.Mesec);
    if (!posted || core::Trim(posted->NDoc).empty())
        return;
    db.Db().Execute("DELETE FROM DBSys.DostaveniKol WHERE NDoc = ? AND God = ? AND Mes = ?",
                    {core::Trim(posted->NDoc), original.Godina, original.Mesec});
}

} // namespace

// The sign applies to quantity and value alike. Since Deliver goes by the sign of the product, a
// row with a negative quantity takes off when sign is 1.
void ApplyProtocolDeliveries(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                             int sign) {
    for (const auto& row : rows) {
        if (row.TipRec != pr::kReceived)
            continue;
        const pr::GoodsRow g(row);
        const std::string order = core::Trim(g.D3());
        const std::string material = core::Trim(g.Mat_Usl());
        if (order.empty() || material.empty())
            continue;
        Deliver(db.Db(), order, material, sign * g.Kol1(), sign * g.Suma());
    }
}

// A document that is not found gives no rows, and a reversal then changes no deliveries.
std::vector<ledger::DocumentRow> StoredRowsOf(data::Session& db, const ledger::StoredDocument& doc,
                                              const std::vector<std::int64_t>& kinds) {
    ledger::DocumentStore store(db);
    const auto posted = store.Find(doc.Arh, doc.Ned, doc.Godina, doc.Mesec);
    if (!posted)
        return {};
    return ledger::ReadRecordSet(store.RecordSet(*posted, kinds, false),
                                 ledger::SudForm::LinesOrStored);
}

void RegisterSupplierOrderQuantities() {
    auto type = ledger::FindDocumentType(kSupplierOrderNed);
    if (!type)
        return;
    // The type's own steps are copied out before being replaced, so the new lambdas can call them
    // first. A second call would wrap the wrapped steps and write each order line twice.
    const ledger::AfterStoreStep store = type->AfterStore;
    const ledger::AfterReverseStep reverse = type->AfterReverse;
    type->AfterStore = [store](data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                               const ledger::BuiltDocument& built,
                               const ledger::StoredDocument& stored) {
        if (store)
            store(db, rows, built, stored);
        StoreOrderLines(db, rows, built, stored);
    };
    type->AfterReverse = [reverse](data::Session& db, const ledger::StoredDocument& original,
                                   const ledger::StoredDocument& reversal) {
        if (reverse)
            reverse(db, original, reversal);
        RemoveOrderLines(db, original);
    };
    ledger::RegisterDocumentType(std::move(*type));
}

} // namespace purchases
