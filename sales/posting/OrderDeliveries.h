// What the sales invoices deliver of the customers' orders: each goods line that names an order
// (NZ, with its year and month) adds its quantity and amount to the delivered quantity and value
// (DKol, DSt) of the order's line for the same article in ZaiaveniKol and names the invoice among
// the line's invoices (PoFakt); a reversal takes the quantity and value off.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace sales {

// An order's lines of one article; the year and month, the customer and the warehouse narrow
// them when given.
struct OrderLineKey {
    std::string Order;
    int Year = 0, Month = 0;
    std::string Article;
    std::string Customer, Warehouse;
};

// Adds a delivered quantity and amount to the order's lines of the key (negative: takes them
// off) by the filling rule below. Lines of another year and month are taken when the key's have
// none; nothing changes when the order has no line of the article. A delivery by an invoice adds
// its number to the invoice numbers (PoFakt) of the lines it fills; taking off leaves them, so
// that a reversed invoice stays named.
void DeliverOrderLines(data::Session& db, const OrderLineKey& key, double qty, double amount,
                       const std::string& invoice = "");

// Adds (sign 1) or takes off (sign -1) the delivered quantities of the goods rows of an
// invoice, naming the invoice on the order lines a delivery fills. A row whose order has no line
// for its article changes nothing. Within an order's lines of one article, a delivery fills them
// in their order up to their ordered quantity (the last one takes the rest); a reversal empties
// them from the last.
void ApplyOrderDeliveries(data::Session& db, const std::vector<ledger::DocumentRow>& rows, int sign,
                          const std::string& invoice = "");

// The number the stored sales invoice took in the invoice register F_PROD; "" when none.
std::string StoredInvoiceNumber(data::Session& db, const ledger::StoredDocument& doc);

// The stored goods rows of a document, for its reversal.
std::vector<ledger::DocumentRow> StoredGoodsRows(data::Session& db,
                                                 const ledger::StoredDocument& doc);

// Adds the delivery to the after-store and after-reverse steps of the sales invoice 789, after
// its own steps. Call after the invoice's type is registered.
void RegisterOrderDeliveries();

} // namespace sales
