// The VAT subsystem's registration in the application server: the steps that write, reverse and
// remove the VAT ledger rows of every posted document in its own transaction.
#pragma once
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace vat {

// Registers the VAT operations and steps (and the VAT tables the workstation writes: the VAT
// return); the application server calls it at start, beside the ledger's. Calling it again changes
// nothing.
void RegisterVatOperations(server::TServerMethods1Registry& registry,
                           server::TableWriteRights& writes);

// The document steps alone: what a store without the server (a test's) needs.
void RegisterVatLedgerSteps();

} // namespace vat
