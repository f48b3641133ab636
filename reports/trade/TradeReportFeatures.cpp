// The trade reports under their feature targets.
#include "reports/trade/TradeReportFeatures.h"

#include <algorithm>
#include <string>

#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "reports/trade/PurchasePaymentAccountPrint.h"
#include "reports/trade/RouterPrints.h"
#include "reports/trade/TradeProcedures.h"
#include "reports/trade/consignment/ConsignedGoodsStock.h"
#include "reports/trade/consignment/ConsignmentDocumentsCopy.h"
#include "reports/trade/consignment/ConsignmentProtocolReport.h"
#include "reports/trade/consignment/ConsignmentSoldUnpaidReport.h"
#include "reports/trade/consignment/GoodsInvoicedNotIssued.h"
#include "reports/trade/consignment/SupplierProtocolDebts.h"
#include "reports/trade/ecotax/PackagingDeclarationReport.h"
#include "reports/trade/exports/DistributorExport.h"
#include "reports/trade/exports/TextExports.h"
#include "reports/trade/goods/CustomsCodesReport.h"
#include "reports/trade/goods/LowValueItemsStockReport.h"
#include "reports/trade/goods/UpiTurnoverReport.h"
#include "reports/trade/invoices/DeliveredGoodsReport.h"
#include "reports/trade/invoices/InvoiceRegisterReport.h"
#include "reports/trade/invoices/InvoicesByPaymentReport.h"
#include "reports/trade/invoices/IssuedInvoicesStatusReport.h"
#include "reports/trade/leasing/LeasingReports.h"
#include "reports/trade/leasing/OwnersList.h"
#include "reports/trade/orders/OrderConversion.h"
#include "reports/trade/orders/OrdersAndInvoicesReport.h"
#include "reports/trade/orders/OrdersForPeriodReport.h"
#include "reports/trade/orders/ProformaReports.h"
#include "reports/trade/orders/ReceivedOrdersReport.h"
#include "reports/trade/prices/PriceChangeHistory.h"
#include "reports/trade/prices/SalesPriceCheck.h"
#include "reports/trade/prices/SalesPriceReports.h"
#include "reports/trade/printers/CashReceiptFile.h"
#include "reports/trade/printers/DotMatrixInvoice.h"
#include "reports/trade/production/BreakdownReprints.h"
#include "reports/trade/production/BreakdownsForPeriodReport.h"
#include "reports/trade/production/KitAssemblyPrint.h"
#include "reports/trade/production/MaterialsUsedReports.h"
#include "reports/trade/production/OrderSamplesReport.h"
#include "reports/trade/production/ProducedItemsReport.h"
#include "reports/trade/production/ProductionCost.h"
#include "reports/trade/sales/DeptContractReports.h"
#include "reports/trade/sales/GoodsSoldToCustomers.h"
#include "reports/trade/sales/SalesByGroupsReport.h"
#include "reports/trade/sales/SalesProfitReports.h"
#include "reports/trade/sales/WarehouseSalesReport.h"
#include "reports/trade/settlements/AdvancesReport.h"
#include "reports/trade/settlements/BalanceConfirmationLetters.h"
#include "reports/trade/settlements/InvoiceDelayReports.h"
#include "reports/trade/settlements/PaymentHistoryReport.h"
#include "reports/trade/settlements/UncompensatedReceivables.h"
#include "reports/trade/transport/TransportEfficiency.h"

namespace trade {

namespace {

std::string Arg(const features::FeatureCall& call, std::size_t i) {
    return i < call.Args.size() ? call.Args[i].AsString() : std::string();
}

int IntArg(const features::FeatureCall& call, std::size_t i) {
    return core::TryStrToInt(core::Trim(Arg(call, i))).value_or(0);
}

// A text argument without the quotes the table may give it; "0" stands for none.
std::string UnquotedArg(const features::FeatureCall& call, std::size_t i) {
    std::string t = core::Trim(Arg(call, i));
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"')
        t = t.substr(1, t.size() - 2);
    return t == "0" ? std::string() : t;
}

// The conversions, the imports and the stubs.
void RegisterImportAndStubProcedures() {
    using features::FeatureCall;
    features::RegisterFeatureProcedure("ConvertOrdersToInvoices", [](FeatureCall& c) {
        ConvertOrdersToInvoices(IntArg(c, 0),
                                core::TryStrToInt64(core::Trim(Arg(c, 1))).value_or(c.Feature));
    });
    features::RegisterFeatureProcedure("LockMenuGroup890",
                                       [](FeatureCall&) { LockMenuGroup890(false); });
    features::RegisterFeatureProcedure("ShowFtpImport", [](FeatureCall&) { ShowFtpImport(); });
    // 3/312/7174 passes 1, 5/50/559 passes 2.
    features::RegisterFeatureProcedure("ShowStockPanelImport", [](FeatureCall& c) {
        ShowStockGridImport(Arg(c, 0) == "2" ? 2 : 1);
    });
    // The caption with its "(4-567)№" prefix, which the row's handler puts in front.
    features::RegisterFeatureProcedure("PrintOwnersList",
                                       [](FeatureCall& c) { PrintOwnersList(Arg(c, 0)); });
    features::RegisterFeatureProcedure("AskCropReportStub",
                                       [](FeatureCall&) { AskCropReportStub(); });
    features::RegisterFeatureProcedure("ReportAnalyticOtherCutStub",
                                       [](FeatureCall&) { ReportAnalyticOtherCutStub(); });
}

// The balances, the receivables and the profit reports.
void RegisterBalanceAndProfitReports() {
    using features::FeatureCall;
    features::RegisterFeatureProcedure("ReportAdvancesReceived",
                                       [](FeatureCall& c) { ReportAdvancesReceived(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportCustomerSupplierBalances", [](FeatureCall& c) {
        ReportCustomerSupplierBalances(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportUncompensatedReceivables",
                                       [](FeatureCall&) { ReportUncompensatedReceivables(); });
    features::RegisterFeatureProcedure("ReportSalesProfitByItems",
                                       [](FeatureCall&) { ReportSalesProfitByItems(); });
    features::RegisterFeatureProcedure("ReportItemProfitability",
                                       [](FeatureCall& c) { ReportItemProfitability(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportProfitByCustomer",
                                       [](FeatureCall& c) { ReportProfitByCustomer(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportUpiTurnover",
                                       [](FeatureCall&) { ReportUpiTurnover(); });
    features::RegisterFeatureProcedure("ReportAverageDailySales",
                                       [](FeatureCall& c) { ReportAverageDailySales(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportCustomerPaymentDelays",
                                       [](FeatureCall&) { ReportCustomerPaymentDelays(); });
    features::RegisterFeatureProcedure("ReportDebtsAboveAmount",
                                       [](FeatureCall& c) { ReportDebtsAboveAmount(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportSuppliers3138",
                                       [](FeatureCall& c) { ReportSuppliers3138(Arg(c, 0)); });
    // 3/313/3134 passes 0 (customers), 3/330/3350 passes 1 (suppliers).
    features::RegisterFeatureProcedure("ReportPaymentHistory", [](FeatureCall& c) {
        ReportPaymentHistory(Arg(c, 0), Arg(c, 1) == "1" ? 1 : 0);
    });
    features::RegisterFeatureProcedure("ReprintBreakdownDocument",
                                       [](FeatureCall& c) { ReprintBreakdownDocument(Arg(c, 0)); });
    features::RegisterFeatureProcedure(
        "PrintPreliminaryBreakdown", [](FeatureCall& c) { PrintPreliminaryBreakdown(Arg(c, 0)); });
}

// The exports, the production costs, the sales and packaging reports.
void RegisterExportAndSalesReports() {
    using features::FeatureCall;
    features::RegisterFeatureProcedure("ExportSalesToAjurText",
                                       [](FeatureCall&) { ExportSalesToAjurText(); });
    // 5/50/564 passes 1 and "ASOR.txt", 565 passes 2 and "KLIENTI.txt".
    features::RegisterFeatureProcedure("ExportDistributorCatalogue", [](FeatureCall& c) {
        ExportDistributorCatalogue(Arg(c, 0), IntArg(c, 1) == 2 ? 2 : 1, UnquotedArg(c, 2));
    });
    features::RegisterFeatureProcedure("ExportExpenseTurnovers",
                                       [](FeatureCall&) { ExportExpenseTurnovers(); });
    features::RegisterFeatureProcedure("FillSalesNedAndPayment",
                                       [](FeatureCall&) { FillSalesNedAndPayment(); });
    features::RegisterFeatureProcedure("ReportProductionCost",
                                       [](FeatureCall& c) { ReportProductionCost(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportProducedItems",
                                       [](FeatureCall&) { ReportProducedItems(); });
    // The sales by groups: after the caption SecondUnit, ReportKind, MergedLots, AskSubject,
    // AnalyticLevel, AnalyticTable, AnalyticIndexFields and a reserved 0.
    features::RegisterFeatureProcedure("ReportSales3139", [](FeatureCall& c) {
        SalesByGroupsVariant v;
        v.SecondUnit = IntArg(c, 1) == 1;
        v.ReportKind = std::clamp(IntArg(c, 2), 0, 3);
        v.MergedLots = IntArg(c, 3) == 1;
        v.AskSubject = IntArg(c, 4) == 1;
        v.AnalyticLevel = std::clamp(IntArg(c, 5), -1, 5);
        v.AnalyticTable = UnquotedArg(c, 6);
        v.AnalyticIndexFields = UnquotedArg(c, 7);
        ReportSalesByGroups(Arg(c, 0), v);
    });
    features::RegisterFeatureProcedure("BuildPackagingDeclarationData", [](FeatureCall& c) {
        BuildPackagingDeclarationData(Arg(c, 0));
    });
    features::RegisterFeatureProcedure(
        "PrintPackagingDeclaration", [](FeatureCall& c) { PrintPackagingDeclaration(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportEcoTaxCommercialPackaging",
                                       [](FeatureCall&) { ReportEcoTaxCommercialPackaging(); });
    features::RegisterFeatureProcedure("ReportEcoTaxDue",
                                       [](FeatureCall& c) { ReportEcoTaxDue(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportSoldGoodsPackaging",
                                       [](FeatureCall& c) { ReportSoldGoodsPackaging(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportSalesByWarehouse",
                                       [](FeatureCall& c) { ReportSalesByWarehouse(Arg(c, 0)); });
    // 3/312/728 passes 1, 729 (by the second unit) 2.
    features::RegisterFeatureProcedure("ReportBreakdownsForPeriod", [](FeatureCall& c) {
        ReportBreakdownsForPeriod(Arg(c, 0), Arg(c, 1) == "2" ? 2 : 1);
    });
}

// The consignment, invoice register and order reports.
void RegisterConsignmentAndOrderReports() {
    using features::FeatureCall;
    // Mode, Consi and Dost of the menu item.
    features::RegisterFeatureProcedure("ReportConsignmentProtocols", [](FeatureCall& c) {
        ReportConsignmentProtocols(Arg(c, 0), IntArg(c, 1), IntArg(c, 2), IntArg(c, 3));
    });
    features::RegisterFeatureProcedure("ReportConsignmentSoldUnpaid", [](FeatureCall& c) {
        ReportConsignmentSoldUnpaid(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportGoodsInvoicedNotIssued", [](FeatureCall& c) {
        ReportGoodsInvoicedNotIssued(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportGoodsInvoicedNotIssuedMonthly", [](FeatureCall& c) {
        ReportGoodsInvoicedNotIssuedMonthly(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportSupplierProtocolDebts", [](FeatureCall& c) {
        ReportSupplierProtocolDebts(Arg(c, 0));
    });
    // 3/500/508 passes 1 (by article group), 509 passes 2 (by storage cell).
    features::RegisterFeatureProcedure("ReportConsignedGoodsStock", [](FeatureCall& c) {
        ReportConsignedGoodsStock(Arg(c, 0), IntArg(c, 1) == 2 ? 2 : 1);
    });
    features::RegisterFeatureProcedure("ExtractConsignmentDocuments", [](FeatureCall& c) {
        ExtractConsignmentDocuments(Arg(c, 0));
    });
    // 3/313/797 passes 1 (sales), 3/330/345 passes 0 (purchases).
    features::RegisterFeatureProcedure("ReportInvoiceRegister", [](FeatureCall& c) {
        ReportInvoiceRegister(Arg(c, 0), Arg(c, 1) == "1");
    });
    features::RegisterFeatureProcedure("ReportOrdersForPeriod",
                                       [](FeatureCall& c) { ReportOrdersForPeriod(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportPurchasesSalesByDeptContract", [](FeatureCall& c) {
        ReportPurchasesSalesByDeptContract(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportTradeResultByDeptContract", [](FeatureCall& c) {
        ReportTradeResultByDeptContract(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportOrdersAndInvoices",
                                       [](FeatureCall& c) { ReportOrdersAndInvoices(Arg(c, 0)); });
    // 3/313/815 passes 1, 816 (by customer group) 2.
    features::RegisterFeatureProcedure("ReportReceivedOrders", [](FeatureCall& c) {
        ReportReceivedOrders(Arg(c, 0), IntArg(c, 1) == 2 ? 2 : 1);
    });
    features::RegisterFeatureProcedure("ReportIssuedInvoices",
                                       [](FeatureCall& c) { ReportIssuedInvoices(Arg(c, 0)); });
}

// The transport, leasing and price reports.
void RegisterTransportLeasingAndPriceReports() {
    using features::FeatureCall;
    // Transport efficiency: 3/960/9601 passes 0 (by month), 9602 passes 1 (summary).
    features::RegisterFeatureProcedure("ReportTransportEfficiency", [](FeatureCall& c) {
        ReportTransportEfficiency(Arg(c, 0), IntArg(c, 1) == 1 ? 1 : 0);
    });
    // Leasing: 3/700/7001; 7002 passes 10, 7003 passes 11.
    features::RegisterFeatureProcedure("ReportLeasingDueDates",
                                       [](FeatureCall& c) { ReportLeasingDueDates(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportLeasesGranted", [](FeatureCall& c) {
        ReportLeasesGranted(Arg(c, 0), IntArg(c, 1) == 11 ? 11 : 10);
    });
    features::RegisterFeatureProcedure("ReportPriceChangeHistory",
                                       [](FeatureCall& c) { ReportPriceChangeHistory(Arg(c, 0)); });
    features::RegisterFeatureProcedure("PrintSalesPricesByPriceList", [](FeatureCall& c) {
        PrintSalesPricesByPriceList(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportClientOrders820",
                                       [](FeatureCall& c) { ReportClientOrders820(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportInvoicesFromProformas", [](FeatureCall& c) {
        ReportInvoicesFromProformas(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("SetProformaCurrencyKinds",
                                       [](FeatureCall&) { SetProformaCurrencyKinds(); });
    features::RegisterFeatureProcedure("ShowSalesPriceCheck",
                                       [](FeatureCall&) { ShowSalesPriceCheck(); });
    features::RegisterFeatureProcedure("PrintPriceListByGroups",
                                       [](FeatureCall& c) { PrintPriceListByGroups(Arg(c, 0)); });
}

// The document reports of the purchase and sales invoices.
void RegisterInvoiceDocumentReports() {
    using features::FeatureCall;
    // The document reports of the purchase and sales invoices.
    features::RegisterFeatureProcedure("ReportDeliveriesBySuppliers",
                                       [](FeatureCall&) { ReportDeliveredGoods(false); });
    features::RegisterFeatureProcedure("ReportDeliveredGoods",
                                       [](FeatureCall&) { ReportDeliveredGoods(true); });
    // 3/313/799 passes 0 (customers), 3/330/346 passes 1 (suppliers).
    features::RegisterFeatureProcedure("ReportInvoicesByPartner", [](FeatureCall& c) {
        ReportInvoicesByPaymentKind(Arg(c, 0), IntArg(c, 1) == 1 ? 1 : 0);
    });
    features::RegisterFeatureProcedure("ReportInvoicesToDate", [](FeatureCall& c) {
        ReportIssuedInvoicesPaymentStatus(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportGoodsSoldByInvoice",
                                       [](FeatureCall& c) { ReportGoodsSoldByInvoice(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportGoodsSoldToCustomer",
                                       [](FeatureCall&) { ReportGoodsSoldToCustomer(); });
    features::RegisterFeatureProcedure("ReportGoodsSoldByCustomerGroup", [](FeatureCall& c) {
        ReportGoodsSoldByCustomerGroup(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportLowValueItemsStock",
                                       [](FeatureCall& c) { ReportLowValueItemsStock(Arg(c, 0)); });
}

// The reports of the materials used.
void RegisterMaterialReports() {
    using features::FeatureCall;
    features::RegisterFeatureProcedure("ReportMaterialsUsedByOrder",
                                       [](FeatureCall&) { ReportMaterialsUsedByOrder(); });
    features::RegisterFeatureProcedure("ReportPackingMaterialsUsed", [](FeatureCall& c) {
        ReportPackingMaterialsUsed(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportOrderSamplesScrapCasts",
                                       [](FeatureCall&) { ReportOrderSamplesScrapCasts(); });
    features::RegisterFeatureProcedure("ReportCustomsCodes",
                                       [](FeatureCall&) { ReportCustomsCodes(); });
    features::RegisterFeatureProcedure("ReportSoldProductsWithoutRecipe",
                                       [](FeatureCall&) { ReportSoldProductsWithoutRecipe(); });
}

} // namespace

void RegisterTradeReportFeatures() {
    RegisterRouterPrints();
    documents::Services().LockMenuGroup890 = LockMenuGroup890;
    RegisterImportAndStubProcedures();
    RegisterBalanceAndProfitReports();
    InstallKitAssemblyPrint();
    InstallDotMatrixInvoicePrint();
    InstallCashReceiptPrint();
    RegisterExportAndSalesReports();
    RegisterConsignmentAndOrderReports();
    RegisterTransportLeasingAndPriceReports();
    RegisterInvoiceDocumentReports();
    InstallPurchasePaymentAccountsPrint();
    RegisterMaterialReports();
}

} // namespace trade
