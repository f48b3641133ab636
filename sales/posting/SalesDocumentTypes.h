// The registration of every sales document with the ledger's document store: the invoices, the
// proformas, orders and offers, the protocols and the orders' delivered quantities; and the
// sales tables the windows write.
#pragma once

#include "server/api/TableWriteRights.h"

namespace sales {

// Registers the sales documents with the ledger's document store, and the sales tables their
// windows write (counters, the proforma register) with the rights that allow it. The server
// calls it once at its start, in either mode.
void RegisterSalesDocumentTypes(server::TableWriteRights& writes);

} // namespace sales
