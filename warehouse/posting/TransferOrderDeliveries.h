// What the transfers take of the customers' orders: each line marked with an order adds its
// quantity and value to the delivered quantity and value of the order's line (year, month,
// order, customer, warehouse and article) in ZaiaveniKol; a reversal takes them off again.
#pragma once
#include <vector>

#include "ledger/posting/DocumentRows.h"

namespace data {
class Session;
}

namespace warehouse {

// Adds (sign 1) or takes off (sign -1) the marked lines of a transfer's rows.
void ApplyTransferOrderDeliveries(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                                  int sign);

// Chains the delivery onto the after-store and after-reverse steps of the transfer 301. Call
// after the transfer's type is registered.
void RegisterTransferOrderDeliveries();

} // namespace warehouse
