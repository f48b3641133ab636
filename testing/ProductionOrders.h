// Production orders (document type 344) stored in a test server's demo firm through the order's
// own save: a 4301 head, one row 4302 per product, and Prod_Plan written by its builder.
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace testkit {

class TestServer;

struct ProductSpec {
    std::string Item, Recipe;
    double Qty = 0;
    std::string Perfo = {}; // the perforation
};

// Stores production order `number` dated `date` with the products, of the unit when given.
void StoreProductionOrder(TestServer& server, const std::string& number, core::DateTime date,
                          const std::vector<ProductSpec>& products, const std::string& unit = "");

} // namespace testkit
