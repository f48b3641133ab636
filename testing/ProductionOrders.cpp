// Production orders stored through the document store as the order's own save stores them.
#include "testing/ProductionOrders.h"

#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/Session.h"
#include "production/posting/ProductionOrderPosting.h"
#include "production/posting/ProductionOrderRowViews.h"
#include "testing/TestServer.h"

namespace testkit {

void StoreProductionOrder(TestServer& server, const std::string& number, core::DateTime date,
                          const std::vector<ProductSpec>& products, const std::string& unit) {
    if (!ledger::FindDocumentType(production::kProductionOrderNed))
        production::RegisterProductionOrderTypes();
    namespace po = production::order_rows;
    ledger::SaveRequest r;
    r.Ned = production::kProductionOrderNed;
    r.User = 1;
    r.DataSch = date;
    po::HeaderWriter h;
    h.SetData(core::FormatDateTime("dd.mm.yyyy", date)).SetNDoc(number).SetZveno(unit);
    if (!products.empty())
        h.SetStOper(products.front().Item).SetProdId(products.front().Item);
    std::int64_t no = 0;
    r.Rows.push_back({++no, h.TipRec(), h.Values()});
    for (const auto& p : products) {
        po::ProductWriter w;
        w.SetNoRed(std::to_string(no)).SetIzdelieID(p.Item).SetReceptaID(p.Recipe).SetKol(p.Qty);
        w.SetPerforation(p.Perfo);
        w.SetHotFoil("False").SetDoubleBobbin("False").SetNewProduct("False");
        r.Rows.push_back({++no, w.TipRec(), w.Values()});
    }
    auto firm = server.OpenFirm();
    ledger::DocumentStore(*firm).Save(r);
}

} // namespace testkit
