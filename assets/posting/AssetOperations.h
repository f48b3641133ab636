// The fixed-asset register's server operations (the exclusions, the rates of assets, the tax
// plan of a year) and the tables of the register the workstation writes.
#pragma once
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace assets {

// What AssetExclusionsWrite changes.
enum class ExclusionKind : int { Assets = 1, Units = 2 };

void RegisterAssetOperations(server::TServerMethods1Registry& registry,
                             server::TableWriteRights& writes);

} // namespace assets
