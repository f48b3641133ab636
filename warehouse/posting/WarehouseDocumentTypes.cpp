// Registers each warehouse document type that the posting builders of this folder define.
#include "warehouse/posting/WarehouseDocumentTypes.h"

#include "ledger/posting/PostingBuilders.h"
#include "warehouse/posting/BarcodeLabelPosting.h"
#include "warehouse/posting/BlockedStockOut.h"
#include "warehouse/posting/BranchTransferPosting.h"
#include "warehouse/posting/BreakdownPosting.h"
#include "warehouse/posting/CodeTransferPosting.h"
#include "warehouse/posting/DutyFreeTransferPosting.h"
#include "warehouse/posting/InventoryPosting.h"
#include "warehouse/posting/IssueByInvoicePosting.h"
#include "warehouse/posting/IssueRequestPosting.h"
#include "warehouse/posting/PackingListPosting.h"
#include "warehouse/posting/PriceChangePosting.h"
#include "warehouse/posting/ReturnedGoodsPosting.h"
#include "warehouse/posting/StockCostCorrection.h"
#include "warehouse/posting/TransferOrderDeliveries.h"
#include "warehouse/posting/TransferPosting.h"
#include "warehouse/posting/WarehouseReceiptPosting.h"

namespace warehouse {

void RegisterWarehouseDocumentTypes(server::TServerMethods1Registry& registry,
                                    server::TableWriteRights& writes) {
    ledger::RegisterDocumentType(TransferType());
    RegisterBranchTransferTypes();
    RegisterDutyFreeTransferType();
    RegisterCodeTransferType();
    RegisterBreakdownTypes();
    RegisterTransferOrderDeliveries();
    RegisterIssueRequestTypes();
    RegisterReceiptTypes();
    RegisterInventoryType();
    RegisterReturnedGoodsTypes();
    RegisterIssueByInvoiceType();
    RegisterBarcodeLabelPrintType();
    RegisterPackingListType();
    RegisterPriceChangeType();
    RegisterBlockedStockStep();
    writes.Allow({{"DBKart", "kartminkols", 4, 701, 770}}); // Минимални количества
    RegisterStockCostCorrectionOperation(registry);
    // The registers are written by the documents' builders on the server, never by a window.
    // ...and erased with the documents before the firm goes live.
    writes.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive,
                               {{"DBSys", "Prem_Skl"},
                                {"DBSys", "MPre"},
                                {"DBSys", "MPreVnos"},
                                {"DBSys", "MPreKlon"},
                                {"DBSys", "MPreDZ"},
                                {"DBSys", "MIsk"},
                                {"DBSys", "MSkr"},
                                {"DBSys", "MpreCode"},
                                {"DBSys", "Prem_Code"},
                                {"DBSys", "MOpis"},
                                {"DBSys", "MRazpad"},
                                {"DBSys", "ConsiProtBAck"},
                                {"DBSys", "S_ProtBack"},
                                {"DBSys", "S_ProtIzp"},
                                {"DBSys", "F_PackList"},
                                {"DBSys", "F_PrnBarCode"},
                                {"DBSys", "Prom_Cen"}});
}

} // namespace warehouse
