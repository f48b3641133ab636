// The fixed-asset windows under their feature targets.
#pragma once

namespace assets {

void RegisterAssetFeatures();

} // namespace assets
