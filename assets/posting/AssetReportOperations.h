// The fixed-asset reports' server operations; registered by RegisterAssetOperations.
#pragma once
#include "server/api/TServerMethods1Ops.h"

namespace assets {

void RegisterAssetReportOperations(server::TServerMethods1Registry& registry);

} // namespace assets
