// Production orders (document type 344) stored in a test server's demo firm until the
// production subsystem saves them itself: the posted order with one row 4302 per product and
// its head in Prod_Plan.
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace testkit {

class TestServer;

struct ProductSpec {
    std::string Item, Recipe;
    double Qty = 0;
};

// Stores production order `number` dated `date` with the products.
void StoreProductionOrder(TestServer& server, const std::string& number, core::DateTime date,
                          const std::vector<ProductSpec>& products);

} // namespace testkit
