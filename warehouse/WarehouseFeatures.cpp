// The warehouse subsystem's windows: each registers here under its feature target.
#include "warehouse/WarehouseFeatures.h"

#include "warehouse/BreakdownSave.h"
#include "warehouse/IssueRequestExtraction.h"
#include "warehouse/ReceiptExtraction.h"
#include "warehouse/StockCostCorrectionRun.h"
#include "warehouse/TChangePrice_Frm.h"
#include "warehouse/TConsiBack.h"
#include "warehouse/TFmProtBack.h"
#include "warehouse/TFmProt_Izp.h"
#include "warehouse/TInter_KartonTranz.h"
#include "warehouse/TIskaneForm.h"
#include "warehouse/TIskaneForm_2M.h"
#include "warehouse/TPacket_Frm.h"
#include "warehouse/TPremCode_form.h"
#include "warehouse/TPremDogZv_form.h"
#include "warehouse/TPremKlon_form.h"
#include "warehouse/TPrem_form.h"
#include "warehouse/TPrnBarcode_Frm.h"
#include "warehouse/TVnosPrem_Form.h"
#include "warehouse/TZaprihForm.h"
#include "warehouse/TZaprihForm_2M.h"
#include "warehouse/TfmInventar.h"
#include "warehouse/TfmMAT_Preoc.h"
#include "warehouse/TfmMMPParams.h"
#include "warehouse/TfmMat_Params.h"
#include "warehouse/TfmRazpad.h"
#include "warehouse/Tfm_minKolsKart.h"
#include "warehouse/TransferExtraction.h"

namespace warehouse {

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
