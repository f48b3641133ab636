// The warehouse subsystem's windows: each registers here under its feature target.
#include "warehouse/WarehouseFeatures.h"

#include "warehouse/BreakdownSave.h"
#include "warehouse/TPremCode_form.h"
#include "warehouse/TPremDogZv_form.h"
#include "warehouse/TPremKlon_form.h"
#include "warehouse/TPrem_form.h"
#include "warehouse/TVnosPrem_Form.h"
#include "warehouse/TfmRazpad.h"
#include "warehouse/TransferExtraction.h"

namespace warehouse {

void RegisterWarehouseFeatures() {
    RegisterTransferWindow();
    RegisterTransferExtraction();
    RegisterBranchTransferWindow();
    RegisterContractTransferWindow();
    RegisterDutyFreeTransferWindow();
    RegisterCodeTransferWindow();
    RegisterBreakdownWindow();
}

} // namespace warehouse
