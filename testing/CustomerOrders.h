// Customers' orders (document type 610) stored in a test server's demo firm as the order window
// leaves them: the posted order with its goods lines, its head in F_Zaiavki and its lines in
// ZaiaveniKol.
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace testkit {

class TestServer;

struct OrderLineSpec {
    std::string Warehouse, Article, Account;
    double Qty = 0, Price = 0;
    std::string Unit;
    std::string Ordinal{}; // the line's number in the order (MSI)
};

// Stores order `number` of `customer` dated `date` with the lines; the register rows carry the
// date's year and month.
void StoreCustomerOrder(TestServer& server, const std::string& number, const std::string& customer,
                        core::DateTime date, const std::vector<OrderLineSpec>& lines);

} // namespace testkit
