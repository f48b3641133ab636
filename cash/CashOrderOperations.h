// The server's print data of the currency cash orders, built from the stored order.
#pragma once

namespace server {
class TServerMethods1Registry;
}

namespace cash {

void RegisterCashOperations(server::TServerMethods1Registry& registry);

} // namespace cash
