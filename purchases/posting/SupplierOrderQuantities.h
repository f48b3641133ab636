// What the suppliers' orders (710) ask for and what the purchase protocols have delivered of
// them (DostaveniKol): the order's lines written when it is stored, the delivered quantity and
// value raised by the received goods that name the order, each undone by its reversal.
#pragma once
#include <vector>

#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace purchases {

inline constexpr int kSupplierOrderNed = 710;

// Adds (sign 1) or takes off (sign -1) what the received goods rows of a protocol deliver of the
// orders in their D3: the quantity and value on the order's lines of the material (the code
// itself or the code without its batch suffix). A delivery fills the lines in their order up to
// their ordered quantity, the last one taking the rest; taking off empties them from the last.
// A row whose order has no line of its material changes nothing.
void ApplyProtocolDeliveries(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                             int sign);

// The stored rows of kinds of a document, for its reversal.
std::vector<ledger::DocumentRow> StoredRowsOf(data::Session& db, const ledger::StoredDocument& doc,
                                              const std::vector<std::int64_t>& kinds);

// Adds the order lines to the after-store and after-reverse steps of the supplier order 710,
// after its own. Call after the sales documents are registered.
void RegisterSupplierOrderQuantities();

} // namespace purchases
