// The server's operations on the shops' stock: its build for the stock reports and the
// revaluation, and the revaluation's monthly records.
#pragma once

namespace server {
class TServerMethods1Registry;
}

namespace shop {

void RegisterShopStockOperations(server::TServerMethods1Registry& registry);

} // namespace shop
