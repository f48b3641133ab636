// The warehouse subsystem's windows: each registers here under its feature target.
#include "warehouse/WarehouseFeatures.h"

namespace warehouse {

void RegisterWarehouseFeatures() {}

} // namespace warehouse
