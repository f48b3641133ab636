// The purchases subsystem's windows: each registers here under its feature target.
#include "purchases/PurchaseFeatures.h"

#include "purchases/PurchaseInvoiceExtraction.h"
#include "purchases/PurchaseProtocolExtraction.h"
#include "purchases/TAFStokiProto.h"
#include "purchases/TConsiNastrFRM.h"
#include "purchases/TConsiPrtFRM.h"
#include "purchases/TDopRazForm.h"
#include "purchases/TDostForm.h"
#include "purchases/TFmPrtDost.h"
#include "purchases/TFmPrtDostVal.h"
#include "purchases/TMit_DekVremfm.h"
#include "purchases/TMit_Dekfm.h"
#include "purchases/TStokForm.h"

namespace purchases {

// Calls the registration functions of the purchase windows and dialogs one after another, plus one
// install step that sits between the protocol and the consignment registrations. No result is
// checked and no exception is caught here, so a throw from one call leaves the ones after it
// undone. The function keeps no record of having run.
void RegisterPurchaseFeatures() {
    RegisterPurchaseInvoiceWindow();
    RegisterPurchaseLineDialogs();
    RegisterPurchaseInvoiceExtraction();
    RegisterProtocolGoodsChooser();
    RegisterDeliveredGoodsLineDialog();
    RegisterPurchaseProtocolWindow();
    RegisterPurchaseProtocolExtraction();
    InstallPurchaseProtocolFromOrders();
    RegisterConsignmentDeliveryWindow();
    RegisterConsignmentSettingsWindow();
    RegisterDeliveryExtraCostsWindow();
    RegisterCustomsDeclarationWindow();
    RegisterTemporaryDeclarationWindow();
}

} // namespace purchases
