// The server's registration of the contracts: the start, stop and summary documents and the
// contract operations.
#pragma once

namespace server {
class TServerMethods1Registry;
}

namespace contracts {

void RegisterContractOperations(server::TServerMethods1Registry& registry);

} // namespace contracts
