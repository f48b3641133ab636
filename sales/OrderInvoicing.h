// A customer's order made into a sales invoice without the user: the invoice window, not shown,
// takes the order through its "По заявка №:" and saves it as its "Запис" does; whatever the
// window would have said on the way is kept as the reason when nothing was stored.
#pragma once
#include <string>

namespace sales {

struct OrderInvoiced {
    bool Stored = false;
    std::string Invoice; // the stored invoice's number
    std::string Reason;  // why nothing was stored
};

// One order, one invoice in one save; the order's lines count as delivered by it.
OrderInvoiced InvoiceOrder(const std::string& order);

} // namespace sales
