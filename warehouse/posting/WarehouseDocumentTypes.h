// The server's registration of the warehouse documents: their document types with the ledger's
// document store, the tables their windows write, and the warehouse's own operations.
#pragma once

#include "server/api/TableWriteRights.h"

namespace server {
class TServerMethods1Registry;
}

namespace warehouse {

// Registers the warehouse documents, the tables their windows write and the warehouse's
// operations. The server calls it once at its start, in either mode.
void RegisterWarehouseDocumentTypes(server::TServerMethods1Registry& registry,
                                    server::TableWriteRights& writes);

} // namespace warehouse
