// The warehouse subsystem's windows and procedures, registered with the feature dispatcher.
#pragma once

namespace warehouse {

void RegisterWarehouseFeatures();

} // namespace warehouse
