// The received orders (3/313/815 and 816): per order line, customer, article or customer group
// the ordered, delivered and outstanding quantity and value of the customers' orders of a
// period, printed on TSprZaiavki_Frm.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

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

// The rows under the layout: Cust, CustName, NDoc, Data, grupa, GrName, Skl, SklName, St,
// StName, Mrka, ZKol, ZSt, DKol, DSt, PoFakt, Ost (ZKol - DKol), Price and OstSum (the
// outstanding quantity at the ordered unit price; 0 without an ordered quantity); the columns a
// variant does not group by are empty.
std::unique_ptr<data::MemTable> ReadReceivedOrders(const ReceivedOrdersParams& p);

// Prints the rows; false after "Няма  данни" when there are none.
bool BuildReceivedOrders(const ReceivedOrdersParams& p);

// The steps of 815 (start variant 1) and 816 (start variant 2, built as variant 4); false on
// "Изход".
bool AskReceivedOrdersParams(ReceivedOrdersParams& p, int startVariant);

// True for no code or a group of the catalogue; otherwise says so and answers false.
bool KnownCustomerGroup(const std::string& code);

void ReportReceivedOrders(const std::string& Title, int StartVariant);

} // namespace trade
