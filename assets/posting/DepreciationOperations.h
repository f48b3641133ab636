// The server operations of the depreciation run, the balances of asset accounts and the tax data
// of assets; registered by RegisterAssetOperations.
#pragma once
#include "server/api/TServerMethods1Ops.h"

namespace assets {

void RegisterDepreciationOperations(server::TServerMethods1Registry& registry);

} // namespace assets
