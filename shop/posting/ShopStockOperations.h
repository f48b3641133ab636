// The server's operations on the shops' stock: its build for the stock reports and the
// revaluation, the revaluation's monthly records, and the reported cash.
#pragma once

namespace server {
class TServerMethods1Registry;
}

namespace shop {

void RegisterShopStockOperations(server::TServerMethods1Registry& registry);

} // namespace shop
