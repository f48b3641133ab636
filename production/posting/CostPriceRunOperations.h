// The server operations of the cost-price run (2/360/366..368), its stage-transfer chain and the
// semi-product correction (2/360/393).
#pragma once

#include "server/api/TServerMethods1Ops.h"

namespace production {

void RegisterCostPriceRunOperations(server::TServerMethods1Registry& registry);

} // namespace production
