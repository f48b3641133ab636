// The ledger's windows and procedures registered under their feature targets, its document
// kinds, and the document services it owns.
#pragma once

namespace ledger {

void RegisterLedgerFeatures();

} // namespace ledger
