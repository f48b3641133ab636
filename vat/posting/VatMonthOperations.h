// The server's monthly procedures that sit beside the VAT ones.
#pragma once
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace vat {

// ClearMonthPostings (which empties the ledger's monthly posting records) and TronvelaSeb.
void RegisterVatMonthOperations(server::TServerMethods1Registry& registry,
                                server::TableWriteRights& writes);

} // namespace vat
