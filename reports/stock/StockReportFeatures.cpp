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

int IntArg(const features::FeatureCall& call, std::size_t i) {
    return call.Args.size() > i ? static_cast<int>(call.Args[i].AsInteger()) : 0;
}

} // namespace

const std::set<std::string>& BuiltStockReportTargets() {
    static const std::set<std::string> targets = {"ReportStockList700",
                                                  "ReportStockLevels",
                                                  "ReportStockAtDate",
                                                  "ReportMaterialMovementMonth",
                                                  "ReportMaterialMovementPeriod",
                                                  "ReportMaterialMovementByAccount",
                                                  "ReportMaterialCard",
                                                  "ReportMaterialCardAlt",
                                                  "ReportStockByMol",
                                                  "ReportDeliveriesBySupplier",
                                                  "ReportWarehouseTransfers",
                                                  "ReportStockTurnoverAllWarehouses",
                                                  "ReportStockTurnoverOfWarehouse",
                                                  "ReportStockByAccount717",
                                                  "ReprintIssueRequest",
                                                  "ReprintWarehouseReceipt",
                                                  "ReprintWarehouseTransfer",
                                                  "ReprintCodeTransferProtocol",
                                                  "ReprintBranchTransfer",
                                                  "ReprintStockReceiptBilla",
                                                  "ReprintInventoryList",
                                                  "ReprintAdvanceReport",
                                                  "ReprintCurrencyReport",
                                                  "ReprintWarrantyCard",
                                                  "ReportSupplierGoods",
                                                  "ReportGoodsMovementBySupplier",
                                                  "ReportProductMaterials",
                                                  "ReportProductMaterialUse"};
    return targets;
}

void RegisterStockReportFeatures() {
    features::RegisterFeatureProcedure("ReportStockList700", [](features::FeatureCall& call) {
        ReportMaterialCardFile(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("ReportStockLevels", [](features::FeatureCall& call) {
        ReportStockList(features::TextArg(call, 0), IntArg(call, 1), IntArg(call, 2));
    });
    features::RegisterFeatureProcedure("ReportStockAtDate", [](features::FeatureCall& call) {
        ReportStockAtDate(features::TextArg(call, 0), IntArg(call, 1) != 0, IntArg(call, 2));
    });
    features::RegisterFeatureProcedure("ReportStockMonthly", [](features::FeatureCall& call) {
        ReportArticleStockByWarehouses(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("ReportStockProfit717", [](features::FeatureCall& call) {
        ReportGrossProfit(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("ReportStockByKind", [](features::FeatureCall& call) {
        ReportStockIndex(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("ReportStockByLocation", [](features::FeatureCall& call) {
        ReportStockByLevels(features::TextArg(call, 0), IntArg(call, 1) != 0, IntArg(call, 2) != 0);
    });
    features::RegisterFeatureProcedure(
        "ReportMaterialMovementMonth", [](features::FeatureCall& call) {
            ReportMaterialMovementMonth(IntArg(call, 0) != 0, IntArg(call, 1) != 0);
        });
    features::RegisterFeatureProcedure(
        "ReportMaterialMovementPeriod", [](features::FeatureCall& call) {
            ReportMaterialMovementPeriod(IntArg(call, 0) != 0, IntArg(call, 1) != 0);
        });
    features::RegisterFeatureProcedure(
        "ReportMaterialMovementByAccount", [](features::FeatureCall& call) {
            ReportMaterialMovementByAccount(IntArg(call, 0) != 0, IntArg(call, 1) != 0);
        });
    features::RegisterFeatureProcedure("ReportMaterialCard", [](features::FeatureCall& call) {
        ReportMaterialCard(features::TextArg(call, 0), IntArg(call, 1) != 0);
    });
    features::RegisterFeatureProcedure("ReportMaterialCardAlt", [](features::FeatureCall& call) {
        ReportMaterialCardByTransactions(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("ReportStockByMol", [](features::FeatureCall& call) {
        ReportStockByMol(features::TextArg(call, 0), IntArg(call, 1) != 0);
    });
    features::RegisterFeatureProcedure(
        "ReportDeliveriesBySupplier",
        [](features::FeatureCall& call) { ReportReceiptsBySupplier(features::TextArg(call, 0)); });
    features::RegisterFeatureProcedure("ReportWarehouseTransfers", [](features::FeatureCall& call) {
        ReportWarehouseTransfers(features::TextArg(call, 0), IntArg(call, 1), IntArg(call, 2) != 0);
    });
    features::RegisterFeatureProcedure(
        "ReportStockTurnoverAllWarehouses",
        [](features::FeatureCall& call) { ReportInventoryResults(features::TextArg(call, 0)); });
    features::RegisterFeatureProcedure(
        "ReportStockTurnoverOfWarehouse", [](features::FeatureCall& call) {
            ReportInventoryDifferences(features::TextArg(call, 0), IntArg(call, 1) != 0);
        });
    features::RegisterFeatureProcedure("ReportStockByAccount717", [](features::FeatureCall& call) {
        ReportAccountStock(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("ReportProductMaterials", [](features::FeatureCall& call) {
        ReportMaterialsPutIntoProduct(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("ReportProductMaterialUse", [](features::FeatureCall& call) {
        ReportMaterialsPutIntoProductSheet(features::TextArg(call, 0));
    });
    RegisterPostedDocumentReprints();
}

} // namespace stock
