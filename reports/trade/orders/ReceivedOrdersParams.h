// What the received orders' steps ask: the variant and its filters, which the build and the
// layout TSprZaiavki_Frm read.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace trade {

struct ReceivedOrdersParams {
    // 1 by order, 2 by customer, 3 by article, 4 by customer group (816).
    int Variant = 1;
    core::DateTime From{}, To{};
    bool OnlyOpen = false;   // variants 1 and 2: only lines with something to deliver
    std::string Customer;    // variants 1 and 2
    std::string Group;       // variants 1 and 4
    int WarehouseDetail = 1; // variant 1: 2 groups by warehouse
    std::string Material;    // variants 1 to 3: a code, or the start of codes
    int SubVariant = 1;      // variant 3: 1 summary, 2 by supplier, 3 by warehouse
    std::string Warehouse;   // variant 3 (sub-variant 3) and 4
    int InvoiceDetail = 1;   // variant 4: 2 by invoice number
    bool Detailed = true;    // variant 4: "Подробна"
    std::string Title;
};

} // namespace trade
