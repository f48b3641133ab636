// Production orders stored through the document store under a type that posts nothing.
#include "testing/ProductionOrders.h"

#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/ProductionOrderRowViews.h"
#include "testing/TestServer.h"

namespace testkit {

namespace {

constexpr int kProductionOrderNed = 344;

ledger::BuiltDocument BuildNothing(data::Session&, const std::vector<ledger::DocumentRow>&) {
    ledger::BuiltDocument doc;
    doc.Head.NDoc = "0";
    return doc;
}

} // namespace

void StoreProductionOrder(TestServer& server, const std::string& number, core::DateTime date,
                          const std::vector<ProductSpec>& products) {
    if (!ledger::FindDocumentType(kProductionOrderNed))
        ledger::RegisterDocumentType({kProductionOrderNed, 0, 0, 0, &BuildNothing, {}, {}});
    namespace po = production::order_rows;
    ledger::SaveRequest r;
    r.Ned = kProductionOrderNed;
    r.User = 1;
    r.DataSch = date;
    std::int64_t no = 0;
    for (const auto& p : products) {
        po::ProductWriter w;
        w.SetIzdelieID(p.Item).SetReceptaID(p.Recipe).SetKol(p.Qty);
        r.Rows.push_back({++no, w.TipRec(), w.Values()});
    }
    auto firm = server.OpenFirm();
    const auto arh = ledger::DocumentStore(*firm).Save(r);
    firm->Db().Execute("INSERT INTO DBProd.Prod_Plan (NDoc, Data, Sar1, Sar2, IzdelieID) VALUES "
                       "(?, ?, ?, ?, ?)",
                       {number, core::ToIsoDate(date), arh.Sar1, arh.Sar2,
                        products.empty() ? std::string() : products.front().Item});
}

} // namespace testkit
