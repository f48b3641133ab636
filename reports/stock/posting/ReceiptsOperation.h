// The receipts of articles from suppliers on the server: the debit lines of the stock accounts
// posted by purchase documents over a period, for the operation Spr725.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"
#include "platform/data/Value.h"

namespace server {
class TServerMethods1Registry;
}

namespace stock {

struct ReceiptsRequest {
    std::string From, To;  // ISO dates
    std::string Supplier;  // empty: every supplier
    std::string Warehouse; // empty: every warehouse
    std::string Article;   // empty: every article
    int Language = 1;      // 1 Bulgarian, 2 English, 3 the alternative name
    int Kind = 1;          // 1 summary, 2 by supplier, 3 by date and supplier
};

// The statement the rows are read with and its bound values; empty when no stock account is
// described.
struct ReceiptsStatement {
    std::string Sql;
    std::vector<data::Value> Values;
};
ReceiptsStatement ReceiptRowsStatement(data::Session& db, const ReceiptsRequest& r);

// The rows (Data, Dostav, DOSTName, NDoc, Sklad, NoMat, NameMat, Mesure, Price, Amount, Value),
// one per receiving posting line of both arrays, ordered for the kind: 1 by warehouse, article,
// supplier and document, 2 by supplier, 3 by date, supplier, article and document. Throws
// core::Error when there are more rows than a call may return.
std::unique_ptr<data::MemTable> BuildReceiptRows(data::Session& db, const ReceiptsRequest& r);

void RegisterReceiptsOperation(server::TServerMethods1Registry& registry);

} // namespace stock
