// The server's registration of the retail shop: the delivery into a shop (306), the write of the
// shop's accounts and the shop tables the workstations write.
#pragma once

namespace server {
class TServerMethods1Registry;
class TableWriteRights;
} // namespace server

namespace shop {

void RegisterShopOperations(server::TServerMethods1Registry& registry,
                            server::TableWriteRights& writes);

} // namespace shop
