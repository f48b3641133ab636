// The server operations of the year-end revaluation (2/894/895) and of the transfer of asset
// balances to new accounts by group (2/810/997); registered by RegisterAssetOperations.
#pragma once
#include "server/api/TServerMethods1Ops.h"

namespace assets {

void RegisterRevaluationOperations(server::TServerMethods1Registry& registry);

} // namespace assets
