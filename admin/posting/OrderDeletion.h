// The deletion of customer orders with their lines and posted documents (DeleteOrders).
#pragma once

namespace server {
class TServerMethods1Registry;
}

namespace admin {

void RegisterOrderDeletion(server::TServerMethods1Registry& registry);

} // namespace admin
