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

// Connects feature targets, given as text names, to the trade reports and procedures. A call
// carries its arguments by position; Arg, IntArg and UnquotedArg read them, and the handlers in
// kTradeReports turn them into the typed parameters of each report. A missing argument never fails
// here: it reads as empty text, which becomes 0 as a number, and many handlers then narrow the
// value to one the report knows. RegisterTradeReportFeatures hands the table to the feature
// registry and installs the printing hooks beside it.
std::string Arg(const features::FeatureCall& call, std::size_t i) {
    return i < call.Args.size() ? call.Args[i].AsString() : std::string();
}

// Missing, blank and unparsable arguments all give 0, so a handler cannot tell them from a written
// 0. Surrounding spaces are dropped first: " 2 " gives 2.
int IntArg(const features::FeatureCall& call, std::size_t i) {
    return core::TryStrToInt(core::Trim(Arg(call, i))).value_or(0);
}

// A text argument without the quotes the table may give it; "0" stands for none.
std::string UnquotedArg(const features::FeatureCall& call, std::size_t i) {
    // Trimming comes first, so that quotes with spaces outside them are still found at the ends.
    // Spaces inside the quotes stay part of the text.
    std::string t = core::Trim(Arg(call, i));
    // The length test has to come first: front and back may not be read on an empty text, and a
    // lone quote would otherwise count as both its own opening and closing. With it, "ASOR.txt" in
    // quotes loses one quote at each end, and a text quoted on one side only stays as it is.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"')
        t = t.substr(1, t.size() - 2);
    // Compared after the quotes are gone, so 0 with or without quotes means none. Other numbers,
    // such as 00 or 10, remain as text.
    return t == "0" ? std::string() : t;
}

// The sales by groups: after the caption SecondUnit, ReportKind, MergedLots, AskSubject,
// AnalyticLevel, AnalyticTable, AnalyticIndexFields and a reserved 0.
void ReportSales3139(features::FeatureCall& c) {
    // The positions are fixed by the argument row: caption at 0, the variant's fields at 1 to 7.
    // Inserting an argument in the middle would shift the ones after it without any error, since
    // each reader accepts whatever text it finds.
    SalesByGroupsVariant v;
    // The flags are on only for exactly 1; a 2, a word or a missing argument leaves them off.
    v.SecondUnit = IntArg(c, 1) == 1;
    // Out-of-range kinds move to the nearest end rather than being refused: 7 becomes 3 and -2
    // becomes 0.
    v.ReportKind = std::clamp(IntArg(c, 2), 0, 3);
    v.MergedLots = IntArg(c, 3) == 1;
    v.AskSubject = IntArg(c, 4) == 1;
    // The lower bound is -1, so -1 passes through as a value of its own. A missing argument gives
    // 0 and not -1, so a row that wants -1 has to write it.
    v.AnalyticLevel = std::clamp(IntArg(c, 5), -1, 5);
    // The table and the index fields are read as text with none allowed: a 0 in the row arrives as
    // an empty string.
    v.AnalyticTable = UnquotedArg(c, 6);
    v.AnalyticIndexFields = UnquotedArg(c, 7);
    // The caption goes through Arg, which neither trims nor unquotes, so it reaches the report
    // just as the row gives it. The reserved argument at position 8 is not read.
    ReportSalesByGroups(Arg(c, 0), v);
}

using features::FeatureCall;

// Every trade report and procedure under its target.
constexpr features::ProcedureEntry kTradeReports[] = {
    // The conversions, the imports and the stubs.
    {"ConvertOrdersToInvoices",
     [](FeatureCall& c) {
         // The second argument decides the number passed on; when it is missing or not a number,
         // the call's own feature number takes its place. A written 0 does parse, so it is passed
         // as 0 and does not fall back. The first argument has no such substitute and becomes 0
         // when missing.
         ConvertOrdersToInvoices(IntArg(c, 0),
                                 core::TryStrToInt64(core::Trim(Arg(c, 1))).value_or(c.Feature));
     }},
    {"LockMenuGroup890", [](FeatureCall&) { UnlockDailyProcessing(); }},
    // The caption with its "(4-567)№" prefix, which the row's handler puts in front.
    {"PrintOwnersList", [](FeatureCall& c) { PrintOwnersList(Arg(c, 0)); }},
    {"AskCropReportStub", [](FeatureCall&) { AskCropReportStub(); }},
    {"ReportAnalyticOtherCutStub", [](FeatureCall&) { ReportAnalyticOtherCutStub(); }},
    // The balances, the receivables and the profit reports.
    {"ReportAdvancesReceived", [](FeatureCall& c) { ReportAdvancesReceived(Arg(c, 0)); }},
    {"ReportCustomerSupplierBalances",
     [](FeatureCall& c) { ReportCustomerSupplierBalances(Arg(c, 0)); }},
    {"ReportUncompensatedReceivables", [](FeatureCall&) { ReportUncompensatedReceivables(); }},
    {"ReportSalesProfitByItems", [](FeatureCall&) { ReportSalesProfitByItems(); }},
    {"ReportItemProfitability", [](FeatureCall& c) { ReportItemProfitability(Arg(c, 0)); }},
    {"ReportProfitByCustomer", [](FeatureCall& c) { ReportProfitByCustomer(Arg(c, 0)); }},
    {"ReportUpiTurnover", [](FeatureCall&) { ReportUpiTurnover(); }},
    {"ReportAverageDailySales", [](FeatureCall& c) { ReportAverageDailySales(Arg(c, 0)); }},
    {"ReportCustomerPaymentDelays", [](FeatureCall&) { ReportCustomerPaymentDelays(); }},
    {"ReportDebtsAboveAmount", [](FeatureCall& c) { ReportDebtsAboveAmount(Arg(c, 0)); }},
    {"ReportSuppliers3138", [](FeatureCall& c) { ReportSuppliers3138(Arg(c, 0)); }},
    // 3/313/3134 passes 0 (customers), 3/330/3350 passes 1 (suppliers).
    {"ReportPaymentHistory",
     [](FeatureCall& c) { ReportPaymentHistory(Arg(c, 0), Arg(c, 1) == "1" ? 1 : 0); }},
    {"ReprintBreakdownDocument", [](FeatureCall& c) { ReprintBreakdownDocument(Arg(c, 0)); }},
    {"PrintPreliminaryBreakdown", [](FeatureCall& c) { PrintPreliminaryBreakdown(Arg(c, 0)); }},
    // The exports, the production costs, the sales and packaging reports.
    {"ExportSalesToAjurText", [](FeatureCall&) { ExportSalesToAjurText(); }},
    // 5/50/564 passes 1 and "ASOR.txt", 565 passes 2 and "KLIENTI.txt".
    {"ExportDistributorCatalogue",
     [](FeatureCall& c) {
         // Only 2 selects the second kind; everything else, a missing argument included, means 1.
         // The file name loses its quotes and is empty when the row gives none or 0.
         ExportDistributorCatalogue(Arg(c, 0), IntArg(c, 1) == 2 ? 2 : 1, UnquotedArg(c, 2));
     }},
    {"ExportExpenseTurnovers", [](FeatureCall&) { ExportExpenseTurnovers(); }},
    {"FillSalesNedAndPayment", [](FeatureCall&) { FillSalesNedAndPayment(); }},
    {"ReportProductionCost", [](FeatureCall& c) { ReportProductionCost(Arg(c, 0)); }},
    {"ReportProducedItems", [](FeatureCall&) { ReportProducedItems(); }},
    {"ReportSales3139", ReportSales3139},
    {"BuildPackagingDeclarationData",
     [](FeatureCall& c) { BuildPackagingDeclarationData(Arg(c, 0)); }},
    {"PrintPackagingDeclaration", [](FeatureCall& c) { PrintPackagingDeclaration(Arg(c, 0)); }},
    {"ReportEcoTaxCommercialPackaging", [](FeatureCall&) { ReportEcoTaxCommercialPackaging(); }},
    {"ReportEcoTaxDue", [](FeatureCall& c) { ReportEcoTaxDue(Arg(c, 0)); }},
    {"ReportSoldGoodsPackaging", [](FeatureCall& c) { ReportSoldGoodsPackaging(Arg(c, 0)); }},
    {"ReportSalesByWarehouse", [](FeatureCall& c) { ReportSalesByWarehouse(Arg(c, 0)); }},
    // 3/312/728 passes 1, 729 (by the second unit) 2.
    {"ReportBreakdownsForPeriod",
     [](FeatureCall& c) { ReportBreakdownsForPeriod(Arg(c, 0), Arg(c, 1) == "2" ? 2 : 1); }},
    // The consignment, invoice register and order reports. Mode, Consi and Dost of the menu item.
    {"ReportConsignmentProtocols",
     [](FeatureCall& c) {
         // These three numbers go on as they are, without the narrowing that the neighbouring
         // handlers apply. A missing one arrives as 0, so the report itself has to deal with the
         // values it gets.
         ReportConsignmentProtocols(Arg(c, 0), IntArg(c, 1), IntArg(c, 2), IntArg(c, 3));
     }},
    {"ReportConsignmentSoldUnpaid", [](FeatureCall& c) { ReportConsignmentSoldUnpaid(Arg(c, 0)); }},
    {"ReportGoodsInvoicedNotIssued",
     [](FeatureCall& c) { ReportGoodsInvoicedNotIssued(Arg(c, 0)); }},
    {"ReportGoodsInvoicedNotIssuedMonthly",
     [](FeatureCall& c) { ReportGoodsInvoicedNotIssuedMonthly(Arg(c, 0)); }},
    {"ReportSupplierProtocolDebts", [](FeatureCall& c) { ReportSupplierProtocolDebts(Arg(c, 0)); }},
    // 3/500/508 passes 1 (by article group), 509 passes 2 (by storage cell).
    {"ReportConsignedGoodsStock",
     [](FeatureCall& c) { ReportConsignedGoodsStock(Arg(c, 0), IntArg(c, 1) == 2 ? 2 : 1); }},
    {"ExtractConsignmentDocuments", [](FeatureCall& c) { ExtractConsignmentDocuments(Arg(c, 0)); }},
    // 3/313/797 passes 1 (sales), 3/330/345 passes 0 (purchases).
    {"ReportInvoiceRegister",
     [](FeatureCall& c) { ReportInvoiceRegister(Arg(c, 0), Arg(c, 1) == "1"); }},
    {"ReportOrdersForPeriod", [](FeatureCall& c) { ReportOrdersForPeriod(Arg(c, 0)); }},
    {"ReportPurchasesSalesByDeptContract",
     [](FeatureCall& c) { ReportPurchasesSalesByDeptContract(Arg(c, 0)); }},
    {"ReportTradeResultByDeptContract",
     [](FeatureCall& c) { ReportTradeResultByDeptContract(Arg(c, 0)); }},
    {"ReportOrdersAndInvoices", [](FeatureCall& c) { ReportOrdersAndInvoices(Arg(c, 0)); }},
    // 3/313/815 passes 1, 816 (by customer group) 2.
    {"ReportReceivedOrders",
     [](FeatureCall& c) { ReportReceivedOrders(Arg(c, 0), IntArg(c, 1) == 2 ? 2 : 1); }},
    {"ReportIssuedInvoices", [](FeatureCall& c) { ReportIssuedInvoices(Arg(c, 0)); }},
    // The transport, leasing and price reports. Transport efficiency: 3/960/9601 passes 0 (by
    // month), 9602 passes 1 (summary).
    {"ReportTransportEfficiency",
     [](FeatureCall& c) { ReportTransportEfficiency(Arg(c, 0), IntArg(c, 1) == 1 ? 1 : 0); }},
    // Leasing: 3/700/7001; 7002 passes 10, 7003 passes 11.
    {"ReportLeasingDueDates", [](FeatureCall& c) { ReportLeasingDueDates(Arg(c, 0)); }},
    {"ReportLeasesGranted",
     [](FeatureCall& c) { ReportLeasesGranted(Arg(c, 0), IntArg(c, 1) == 11 ? 11 : 10); }},
    {"ReportPriceChangeHistory", [](FeatureCall& c) { ReportPriceChangeHistory(Arg(c, 0)); }},
    {"PrintSalesPricesByPriceList", [](FeatureCall& c) { PrintSalesPricesByPriceList(Arg(c, 0)); }},
    {"ReportClientOrders820", [](FeatureCall& c) { ReportClientOrders820(Arg(c, 0)); }},
    {"ReportInvoicesFromProformas", [](FeatureCall& c) { ReportInvoicesFromProformas(Arg(c, 0)); }},
    {"SetProformaCurrencyKinds", [](FeatureCall&) { SetProformaCurrencyKinds(); }},
    {"ShowSalesPriceCheck", [](FeatureCall&) { ShowSalesPriceCheck(); }},
    {"PrintPriceListByGroups", [](FeatureCall& c) { PrintPriceListByGroups(Arg(c, 0)); }},
    // The document reports of the purchase and sales invoices.
    {"ReportDeliveriesBySuppliers", [](FeatureCall&) { ReportDeliveredGoods(false); }},
    {"ReportDeliveredGoods", [](FeatureCall&) { ReportDeliveredGoods(true); }},
    // 3/313/799 passes 0 (customers), 3/330/346 passes 1 (suppliers).
    {"ReportInvoicesByPartner",
     [](FeatureCall& c) { ReportInvoicesByPaymentKind(Arg(c, 0), IntArg(c, 1) == 1 ? 1 : 0); }},
    {"ReportInvoicesToDate", [](FeatureCall& c) { ReportIssuedInvoicesPaymentStatus(Arg(c, 0)); }},
    {"ReportGoodsSoldByInvoice", [](FeatureCall& c) { ReportGoodsSoldByInvoice(Arg(c, 0)); }},
    {"ReportGoodsSoldToCustomer", [](FeatureCall&) { ReportGoodsSoldToCustomer(); }},
    {"ReportGoodsSoldByCustomerGroup",
     [](FeatureCall& c) { ReportGoodsSoldByCustomerGroup(Arg(c, 0)); }},
    {"ReportLowValueItemsStock", [](FeatureCall& c) { ReportLowValueItemsStock(Arg(c, 0)); }},
    // The reports of the materials used.
    {"ReportMaterialsUsedByOrder", [](FeatureCall&) { ReportMaterialsUsedByOrder(); }},
    {"ReportPackingMaterialsUsed", [](FeatureCall& c) { ReportPackingMaterialsUsed(Arg(c, 0)); }},
    {"ReportOrderSamplesScrapCasts", [](FeatureCall&) { ReportOrderSamplesScrapCasts(); }},
    {"ReportCustomsCodes", [](FeatureCall&) { ReportCustomsCodes(); }},
    {"ReportSoldProductsWithoutRecipe", [](FeatureCall&) { ReportSoldProductsWithoutRecipe(); }},
};

} // namespace

// Returns a view and copies nothing. The table is a constant with static lifetime, so the span
// stays valid for the whole run, and its entries come in the order written above, the same ones
// that are registered below.
std::span<const features::ProcedureEntry> TradeReportProcedures() {
    return kTradeReports;
}

// Wires the trade module into the rest of the program and is meant for startup, before features
// are called. Besides the table of targets it fills in several print hooks, so passing
// TradeReportProcedures to the registry alone would not replace this call.
void RegisterTradeReportFeatures() {
    RegisterRouterPrints();
    // This puts the function itself into the documents' services, so that code can both set and
    // release the lock without including the trade headers. The target of the same name in the
    // table is different: it runs UnlockDailyProcessing, which only releases the lock and tells
    // the user. Locking therefore goes through this slot and not through the target.
    documents::Services().LockMenuGroup890 = LockMenuGroup890;
    InstallKitAssemblyPrint();
    InstallDotMatrixInvoicePrint();
    InstallCashReceiptPrint();
    InstallPurchasePaymentAccountsPrint();
    // A new report needs only a new entry in kTradeReports to be registered here; the target text
    // in the entry has to match the name used by the caller.
    features::RegisterFeatureProcedures(kTradeReports);
}

} // namespace trade
