// The server operations of the norms from the ledger (2/360/381, 391, 392), the group transfer
// of balances (2/810/910) and the additional-cost distribution (4/550/551, 2/360/555).
#pragma once

#include "server/api/TServerMethods1Ops.h"

namespace production {

void RegisterLedgerNormOperations(server::TServerMethods1Registry& registry);

} // namespace production
