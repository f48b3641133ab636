// The received orders (3/313/815 and 816): per order line, customer, article or customer group
// the ordered, delivered and outstanding quantity and value of the customers' orders of a
// period, printed on TSprZaiavki_Frm.
#pragma once
#include <memory>
#include <string>

#include "reports/trade/orders/ReceivedOrdersParams.h"

namespace data {
class MemTable;
}

namespace trade {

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
