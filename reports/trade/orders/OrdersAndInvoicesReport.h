// The customers' orders and the invoices that closed them (3/313/818): per order each of its
// invoices, or per invoice of the period its order, optionally by customer group; a reversed or
// missing invoice, or one whose amount is not the order's, prints red.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace trade {

struct OrdersAndInvoicesParams {
    core::DateTime From{}, To{};
    int Kind = 1; // 1 orders closed by invoices, 2 invoices issued by order
    bool ByGroup = false;
    std::string Group; // with ByGroup: only this customer group; empty: all
    std::string Title;
};

// Z2Fakt as printed: Ord, NDoc, Data, CGroup, GrName, Cust, Sar1, Sar2, Suma, PoFakt, FData,
// FSar1, FSar2, FCust, FSum and Red, in the print order (kind 2: the invoice in the first half).
std::unique_ptr<data::MemTable> ReadOrdersAndInvoices(const OrdersAndInvoicesParams& p);

// Prints the rows; false (and nothing shown) when there are none.
bool BuildOrdersAndInvoices(const OrdersAndInvoicesParams& p);

void ReportOrdersAndInvoices(const std::string& Title);

} // namespace trade
