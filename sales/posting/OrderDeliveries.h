// What the sales invoices deliver of the customers' orders: each goods line that names an order
// (NZ, with its year and month) adds its quantity and amount to the delivered quantity and value
// (DKol, DSt) of the order's line for the same article in ZaiaveniKol; a reversal takes them off.
#pragma once
#include <vector>

#include "ledger/DocumentRows.h"
#include "ledger/PostingTypes.h"

namespace data {
class Session;
}

namespace sales {

// Adds (sign 1) or takes off (sign -1) the delivered quantities of the goods rows of an
// invoice. A row whose order has no line for its article changes nothing. Within an order's
// lines of one article, a delivery fills them in their order up to their ordered quantity (the
// last one takes the rest); a reversal empties them from the last.
void ApplyOrderDeliveries(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                          int sign);

// The stored goods rows of a document, for its reversal.
std::vector<ledger::DocumentRow> StoredGoodsRows(data::Session& db,
                                                 const ledger::StoredDocument& doc);

// Adds the delivery to the after-store and after-reverse steps of the sales invoice 789, after
// its own steps. Call after the invoice's type is registered.
void RegisterOrderDeliveries();

} // namespace sales
