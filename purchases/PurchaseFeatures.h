// The purchases subsystem's windows, registered under their feature targets.
#pragma once

namespace purchases {

void RegisterPurchaseFeatures();

} // namespace purchases
