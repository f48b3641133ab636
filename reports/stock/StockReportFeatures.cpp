// The stock reports' registrations on the workstation.
#include "reports/stock/StockReportFeatures.h"

#include "features/FeatureRegistry.h"
#include "reports/stock/AccountStock.h"
#include "reports/stock/ArticleStockByWarehouses.h"
#include "reports/stock/GrossProfit.h"
#include "reports/stock/InventoryResults.h"
#include "reports/stock/MaterialCard.h"
#include "reports/stock/MaterialCardFile.h"
#include "reports/stock/MaterialMovement.h"
#include "reports/stock/PostedDocumentReprints.h"
#include "reports/stock/ProductMaterials.h"
#include "reports/stock/ReceiptsBySupplier.h"
#include "reports/stock/StockAtDateReport.h"
#include "reports/stock/StockByLevels.h"
#include "reports/stock/StockIndex.h"
#include "reports/stock/StockList.h"
#include "reports/stock/StockMovementByMol.h"
#include "reports/stock/WarehouseTransfers.h"

namespace stock {

namespace {

// Turns feature targets given as text into calls of the stock reports and reprints. Each row of
// the table pairs a target with a lambda that unpacks the call's arguments by position and hands
// them to one procedure; the rows that reprint through ReprintDocument ignore the call and pick
// the document by a ReprintKind value. One constant table serves both the registration and the
// span given to callers, so the two can't drift apart. Numeric arguments are optional: a position
// the call doesn't have reads as 0, which the rows comparing with 0 turn into false.
int IntArg(const features::FeatureCall& call, std::size_t i) {
    // The size is compared before the index is used, so a short call doesn't read past the end of
    // Args. With one argument given, position 0 is read, while position 1 fails the test 1 > 1 and
    // yields 0.
    return call.Args.size() > i ? static_cast<int>(call.Args[i].AsInteger()) : 0;
}

using features::FeatureCall;
using features::TextArg;

// Every stock report and reprint under its target.
constexpr features::ProcedureEntry kStockReports[] = {
    {"ReportStockList700", [](FeatureCall& c) { ReportMaterialCardFile(TextArg(c, 0)); }},
    {"ReportStockLevels",
     [](FeatureCall& c) { ReportStockList(TextArg(c, 0), IntArg(c, 1), IntArg(c, 2)); }},
    {"ReportStockAtDate",
     [](FeatureCall& c) { ReportStockAtDate(TextArg(c, 0), IntArg(c, 1) != 0, IntArg(c, 2)); }},
    {"ReportStockMonthly", [](FeatureCall& c) { ReportArticleStockByWarehouses(TextArg(c, 0)); }},
    {"ReportStockProfit717", [](FeatureCall& c) { ReportGrossProfit(TextArg(c, 0)); }},
    {"ReportStockByKind", [](FeatureCall& c) { ReportStockIndex(TextArg(c, 0)); }},
    {"ReportStockByLocation",
     [](FeatureCall& c) {
         // Positions 1 and 2 are switches: a number other than 0 counts as true and a missing one
         // as false. A call with a text and the number 1 alone therefore passes true, then false.
         ReportStockByLevels(TextArg(c, 0), IntArg(c, 1) != 0, IntArg(c, 2) != 0);
     }},
    {"ReportMaterialMovementMonth",
     [](FeatureCall& c) { ReportMaterialMovementMonth(IntArg(c, 0) != 0, IntArg(c, 1) != 0); }},
    {"ReportMaterialMovementPeriod",
     [](FeatureCall& c) { ReportMaterialMovementPeriod(IntArg(c, 0) != 0, IntArg(c, 1) != 0); }},
    {"ReportMaterialMovementByAccount",
     [](FeatureCall& c) { ReportMaterialMovementByAccount(IntArg(c, 0) != 0, IntArg(c, 1) != 0); }},
    {"ReportMaterialCard",
     [](FeatureCall& c) { ReportMaterialCard(TextArg(c, 0), IntArg(c, 1) != 0); }},
    {"ReportMaterialCardAlt",
     [](FeatureCall& c) { ReportMaterialCardByTransactions(TextArg(c, 0)); }},
    {"ReportStockByMol",
     [](FeatureCall& c) { ReportStockByMol(TextArg(c, 0), IntArg(c, 1) != 0); }},
    {"ReportDeliveriesBySupplier", [](FeatureCall& c) { ReportReceiptsBySupplier(TextArg(c, 0)); }},
    {"ReportWarehouseTransfers",
     [](FeatureCall& c) {
         // Position 1 goes through as the number itself while position 2 is reduced to a flag. int
         // and bool convert to each other silently, so swapping the two here would still compile
         // and change the report.
         ReportWarehouseTransfers(TextArg(c, 0), IntArg(c, 1), IntArg(c, 2) != 0);
     }},
    {"ReportStockTurnoverAllWarehouses",
     [](FeatureCall& c) { ReportInventoryResults(TextArg(c, 0)); }},
    {"ReportStockTurnoverOfWarehouse",
     [](FeatureCall& c) { ReportInventoryDifferences(TextArg(c, 0), IntArg(c, 1) != 0); }},
    {"ReportStockByAccount717", [](FeatureCall& c) { ReportAccountStock(TextArg(c, 0)); }},
    {"ReportProductMaterials",
     [](FeatureCall& c) { ReportMaterialsPutIntoProduct(TextArg(c, 0)); }},
    {"ReportProductMaterialUse",
     [](FeatureCall& c) { ReportMaterialsPutIntoProductSheet(TextArg(c, 0)); }},
    {"ReprintIssueRequest", [](FeatureCall&) { ReprintDocument(ReprintKind::IssueRequest); }},
    {"ReprintWarehouseReceipt",
     [](FeatureCall&) { ReprintDocument(ReprintKind::WarehouseReceipt); }},
    {"ReprintWarehouseTransfer",
     [](FeatureCall&) { ReprintDocument(ReprintKind::WarehouseTransfer); }},
    {"ReprintCodeTransferProtocol",
     [](FeatureCall&) { ReprintDocument(ReprintKind::CodeTransfer); }},
    {"ReprintBranchTransfer", [](FeatureCall&) { ReprintDocument(ReprintKind::BranchTransfer); }},
    {"ReprintStockReceiptBilla",
     [](FeatureCall&) { ReprintDocument(ReprintKind::GoodsReceiptNote); }},
    {"ReprintInventoryList",
     [](FeatureCall&) { ReprintDocument(ReprintKind::InventoryComparison); }},
    {"ReprintAdvanceReport", [](FeatureCall&) { ReprintDocument(ReprintKind::AdvanceReport); }},
    {"ReprintCurrencyReport",
     [](FeatureCall&) { ReprintDocument(ReprintKind::CurrencyAdvanceReport); }},
    {"ReprintWarrantyCard", [](FeatureCall&) { ReprintDocument(ReprintKind::WarrantyCard); }},
    {"ReportSupplierGoods", [](FeatureCall& c) { ReprintPurchaseProtocol(IntArg(c, 1)); }},
    {"ReportGoodsMovementBySupplier",
     [](FeatureCall& c) { ReportGoodsMovementBySupplier(TextArg(c, 0)); }},
};

} // namespace

// The span only views kStockReports and copies nothing. The table has static storage, so the span
// stays valid for the whole run, and its rows can't be changed through it.
std::span<const features::ProcedureEntry> StockReportProcedures() {
    return kStockReports;
}

// Hands over the whole table at once, so a row added to kStockReports is registered without a
// further edit here.
void RegisterStockReportFeatures() {
    features::RegisterFeatureProcedures(kStockReports);
}

} // namespace stock
