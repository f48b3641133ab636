// The production plan and order and the correction of an order on the server: the head from the
// rows, Prod_Plan written in the save's transaction with the number checked there, the customer's
// order lines raised by what went to production, and the correction refused when the order has
// changed since it was loaded.
#include "production/posting/ProductionOrderPosting.h"

#include <string>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/ProductionOrderRowViews.h"

namespace production {

namespace {

namespace por = order_rows;

constexpr int kOrderRightL1 = 1, kOrderRightL2 = 300;

data::Value PlanDay(const ledger::BuiltDocument& built) {
    return built.Head.DataDoc ? data::Value(core::ToIsoDate(*built.Head.DataDoc)) : data::Value();
}

bool IsTrueFlag(const std::string& text) {
    return core::UpperCase(core::Trim(text)) == "TRUE";
}

std::int64_t WholeNumber(const std::string& text) {
    const double v = core::ParseAmountDef(core::Trim(text), 0);
    return v > 0 && v < 1e9 ? static_cast<std::int64_t>(v) : 0;
}

// The customer order's lines of its first month (the month group the workstation offered)
// raised by the quantities of the rows of their articles.
void MarkOrderLinesInProduction(data::Database& d, const std::string& order,
                                const std::vector<ledger::DocumentRow>& rows) {
    auto month = d.Prepare("SELECT God, Mes FROM DBSys.ZaiaveniKol WHERE NDoc = ?1 "
                           "GROUP BY God, Mes ORDER BY God, Mes LIMIT 1");
    month.Bind(1, data::Value(order));
    if (!month.Step())
        return;
    const std::int64_t god = month.ColumnInt(0), mes = month.ColumnInt(1);
    for (const auto& row : rows) {
        if (row.TipRec != por::kProduct)
            continue;
        const por::ProductRow p(row);
        d.Execute("UPDATE DBSys.ZaiaveniKol SET ZaProizvodstvo = COALESCE(ZaProizvodstvo, 0) + ?1 "
                  "WHERE God = ?2 AND Mes = ?3 AND NDoc = ?4 AND St = ?5",
                  {p.Kol(), god, mes, order, core::Trim(p.IzdelieID())});
    }
}

void StoreProductionOrder(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                          const ledger::BuiltDocument& built,
                          const ledger::StoredDocument& stored) {
    const std::string number = core::Trim(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    data::Database& d = db.Db();
    if (!d.QueryValue("SELECT 1 FROM DBProd.Prod_Plan WHERE NDoc = ?1", {number}).IsNull())
        throw ledger::DocumentError("Съществува документ с номер  " + number);
    const por::HeaderRow header(ledger::HeaderRow(rows, por::kHeader));
    const ledger::DocumentRow* first = nullptr;
    for (const auto& row : rows)
        if (row.TipRec == por::kProduct) {
            first = &row;
            break;
        }
    const por::ProductRow product(*first);
    const std::string order = core::Trim(header.ZNum());
    d.Execute("INSERT INTO DBProd.Prod_Plan (NDoc, Data, Sar1, Sar2, ZNum, IzdelieID, Perfo, "
              "PackCode, HotFoil, CuItemId, BBInSet) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
              "?10, ?11)",
              {number, PlanDay(built), stored.Arh.Sar1, stored.Arh.Sar2, order,
               core::Trim(product.IzdelieID()), product.Perforation(),
               core::Trim(product.PackKode()), IsTrueFlag(product.HotFoil()),
               core::Trim(product.Partida()), WholeNumber(product.BBinSet())});
    if (!order.empty())
        MarkOrderLinesInProduction(d, order, rows);
}

void StoreOrderCorrection(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                          const ledger::BuiltDocument&, const ledger::StoredDocument&) {
    const por::CorrectionRow c(ledger::HeaderRow(rows, por::kCorrection));
    const std::string number = core::Trim(c.NDoc());
    data::Database& d = db.Db();
    if (d.QueryValue("SELECT 1 FROM DBProd.Prod_Plan WHERE NDoc = ?1", {number}).IsNull())
        throw ledger::DocumentError("Не съществува документ с номер  " + number);
    const auto changed =
        d.Execute("UPDATE DBProd.Prod_Plan SET CuItemID = ?1, Perfo = ?2, HotFoil = ?3 "
                  "WHERE NDoc = ?4 AND CuItemID IS ?5 AND Perfo IS ?6",
                  {core::Trim(c.CuItemID()), c.Perfo(), IsTrueFlag(c.HotFoil()), number,
                   core::Trim(c.OldCuItemID()), c.OldPerfo()});
    if (changed == 0)
        throw ledger::DocumentError("Заповедта е променена от друг потребител!");
}

ledger::DocumentHead OrderHead(const std::string& date, const std::string& number) {
    ledger::DocumentHead head;
    head.NDoc = core::Trim(number);
    head.DataDoc = ledger::ParseDocumentDate(core::Trim(date));
    if (!head.DataDoc)
        throw ledger::DocumentError("Некоректно въведена дата");
    return head;
}

} // namespace

ledger::BuiltDocument BuildProductionOrder(data::Session&,
                                           const std::vector<ledger::DocumentRow>& rows) {
    bool anyProduct = false;
    for (const auto& row : rows) {
        if (row.TipRec == por::kProduct)
            anyProduct = true;
        else if (row.TipRec != por::kHeader && row.TipRec != por::kInstruction)
            ledger::RefuseRowKind(row);
    }
    const por::HeaderRow header(ledger::HeaderRow(rows, por::kHeader));
    if (!anyProduct)
        throw ledger::DocumentError("Няма въведени редове!");
    ledger::BuiltDocument doc;
    doc.Head = OrderHead(header.Data(), header.NDoc());
    return doc;
}

ledger::BuiltDocument BuildOrderCorrection(data::Session&,
                                           const std::vector<ledger::DocumentRow>& rows) {
    for (const auto& row : rows)
        if (row.TipRec != por::kCorrection)
            ledger::RefuseRowKind(row);
    const por::CorrectionRow c(ledger::HeaderRow(rows, por::kCorrection));
    if (core::Trim(c.NDoc()).empty())
        throw ledger::DocumentError("Липсва номер на документа");
    ledger::BuiltDocument doc;
    doc.Head = OrderHead(c.Data(), c.NDoc());
    return doc;
}

ledger::DocumentType ProductionOrderType(int ned) {
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = kOrderRightL1;
    type.RightL2 = kOrderRightL2;
    type.RightL3 = ned;
    type.CheckValues = &por::CheckRowValues;
    type.Build = &BuildProductionOrder;
    type.AfterStore = &StoreProductionOrder;
    return type;
}

ledger::DocumentType OrderCorrectionType() {
    ledger::DocumentType type;
    type.Ned = kOrderCorrectionNed;
    type.RightL1 = kOrderRightL1;
    type.RightL2 = kOrderRightL2;
    type.RightL3 = kOrderCorrectionNed;
    type.CheckValues = &por::CheckRowValues;
    type.Build = &BuildOrderCorrection;
    type.AfterStore = &StoreOrderCorrection;
    return type;
}

void RegisterProductionOrderTypes() {
    ledger::RegisterDocumentType(ProductionOrderType(kProductionPlanNed));
    ledger::RegisterDocumentType(ProductionOrderType(kProductionOrderNed));
    ledger::RegisterDocumentType(OrderCorrectionType());
}

} // namespace production
