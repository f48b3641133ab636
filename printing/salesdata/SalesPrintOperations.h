// The server's print data of stored sales documents.
#pragma once

namespace server {
class TServerMethods1Registry;
}

namespace printing {

void RegisterSalesPrintOperations(server::TServerMethods1Registry& registry);

} // namespace printing
