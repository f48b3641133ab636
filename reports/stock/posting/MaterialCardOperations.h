// The server's side of the stock movement card by transactions: the operation
// spravka_KartonMoveTranz and the build it runs over the firm's posting tables.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/DataForward.h"

namespace server {
class TServerMethods1Registry;
}

namespace stock {

// The card's rows of the article in the warehouse from `from` to `to` (ISO dates) on the
// article's own account of the kind (1 materials `Smetka`, 2 goods `Smetka304`, 3 products
// `Smetka303` of its card, with the levels of ForGroup30; 4 work in progress on the account of
// its setting, else on `Smetka`): one row per posting line of both arrays (without reversed
// documents when noStorno; with every batch "article.*" when the article ends in "."), then the
// totals row NED -1 (opening in PriKol and PriSto, receipts and issues as "quantity@value" in SARH
// and NDoc). Null when the article has no account or its account is not described.
std::unique_ptr<data::MemTable> BuildMaterialCardRows(data::Session& db, const std::string& from,
                                                      const std::string& to,
                                                      const std::string& article,
                                                      const std::string& warehouse, int kind,
                                                      bool noStorno);

void RegisterStockReportOperations(server::TServerMethods1Registry& registry);

} // namespace stock
