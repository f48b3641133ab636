// The server's registration of the warehouse documents: their document types with the ledger's
// document store and the tables their windows write.
#pragma once

#include "server/api/TableWriteRights.h"

namespace warehouse {

// Registers the warehouse documents and the tables their windows write. The server calls it
// once at its start, in either mode.
void RegisterWarehouseDocumentTypes(server::TableWriteRights& writes);

} // namespace warehouse
