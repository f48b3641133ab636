// The server's registration of the contracts: the start, stop and summary documents and the
// contract operations, the land-lease tables' writes and operations.
#pragma once

namespace server {
class TServerMethods1Registry;
class TableWriteRights;
} // namespace server

namespace contracts {

void RegisterContractOperations(server::TServerMethods1Registry& registry,
                                server::TableWriteRights& writes);

} // namespace contracts
