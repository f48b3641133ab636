// The registration of every sales document with the ledger's document store: the invoices, the
// proformas, orders and offers, the protocols and the orders' delivered quantities.
#pragma once

namespace sales {

// Registers the sales documents with the ledger's document store. The server calls it once at
// its start, in either mode.
void RegisterSalesDocumentTypes();

} // namespace sales
