// The warehouse subsystem's windows: each registers here under its feature target.
#include "warehouse/WarehouseFeatures.h"

#include "warehouse/TPrem_form.h"
#include "warehouse/TransferExtraction.h"

namespace warehouse {

void RegisterWarehouseFeatures() {
    RegisterTransferWindow();
    RegisterTransferExtraction();
}

} // namespace warehouse
