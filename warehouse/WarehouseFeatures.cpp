// The warehouse subsystem's windows: each registers here under its feature target.
#include "warehouse/WarehouseFeatures.h"

#include "warehouse/breakdown/BreakdownSave.h"
#include "warehouse/breakdown/TfmRazpad.h"
#include "warehouse/cards/TInter_KartonTranz.h"
#include "warehouse/cards/Tfm_minKolsKart.h"
#include "warehouse/inventory/TfmInventar.h"
#include "warehouse/issues/TFmProt_Izp.h"
#include "warehouse/labels/TPrnBarcode_Frm.h"
#include "warehouse/packaging/TPacket_Frm.h"
#include "warehouse/receipts/ReceiptExtraction.h"
#include "warehouse/receipts/TZaprihForm.h"
#include "warehouse/receipts/TZaprihForm_2M.h"
#include "warehouse/requests/IssueRequestExtraction.h"
#include "warehouse/requests/TIskaneForm.h"
#include "warehouse/requests/TIskaneForm_2M.h"
#include "warehouse/returns/TConsiBack.h"
#include "warehouse/returns/TFmProtBack.h"
#include "warehouse/revaluation/StockCostCorrectionRun.h"
#include "warehouse/revaluation/TChangePrice_Frm.h"
#include "warehouse/revaluation/TfmMAT_Preoc.h"
#include "warehouse/settings/TfmMMPParams.h"
#include "warehouse/settings/TfmMat_Params.h"
#include "warehouse/transfers/TPremCode_form.h"
#include "warehouse/transfers/TPremDogZv_form.h"
#include "warehouse/transfers/TPremKlon_form.h"
#include "warehouse/transfers/TPrem_form.h"
#include "warehouse/transfers/TVnosPrem_Form.h"
#include "warehouse/transfers/TransferExtraction.h"

namespace warehouse {

// Calls, one after another, the functions that register the warehouse windows, document
// extractions and stock procedures; it opens no window itself. RegisterBreakdownWindow shows what
// one such call does: it hands the registry a function that builds the form on demand, and hands
// the document kinds a loader for posted documents. Nothing is passed in or returned, so a failing
// registration can only show as an exception, which would leave the calls after it undone. A new
// warehouse window needs its own call here as well as its include.
void RegisterWarehouseFeatures() {
    RegisterTransferWindow();
    RegisterTransferExtraction();
    RegisterBranchTransferWindow();
    RegisterContractTransferWindow();
    RegisterDutyFreeTransferWindow();
    RegisterIssueRequestWindow();
    RegisterIssueRequestExtraction();
    RegisterTwoMeasureIssueWindow();
    RegisterReceiptWindow();
    RegisterReceiptExtraction();
    RegisterTwoMeasureReceiptWindow();
    RegisterMaterialParamsWindow();
    RegisterLowValueParamsWindow();
    RegisterPriceChangeWindow();
    RegisterMinQuantitiesWindow();
    RegisterCodeTransferWindow();
    // Covers document kinds 314 and 315 together with the extraction of a posted breakdown, so no
    // separate extraction call stands beside it.
    RegisterBreakdownWindow();
    RegisterBarcodeLabelWindow();
    RegisterInventoryWindow();
    RegisterConsignmentReturnWindow();
    RegisterReturnedGoodsWindow();
    RegisterIssueByInvoiceWindow();
    RegisterMaterialCardWindow();
    RegisterStockCostCorrection();
    RegisterStockRevaluation();
    RegisterPackingWindow();
}

} // namespace warehouse
