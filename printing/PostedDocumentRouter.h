// The print of a posted document chosen by its document type (NED): one table from the type to
// the print procedure that knows the document, the lookups that choose between two procedures
// of one type, and the warranty-card offer after the sales invoices and protocols. Print
// procedures register in their slots as their documents are built; a type of the table whose
// procedure is not registered yet says so by name.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/DateTime.h"

namespace printing {

// The print procedures of posted documents that are not among the document print hooks, each
// with the arguments the router passes. Archive numbers are 32-bit (the low 32 bits of the
// document's) unless the type is std::int64_t.
struct PostedDocumentPrints {
    using S32 = std::int32_t;
    using S64 = std::int64_t;
    using Date = core::DateTime;
    using Text = const std::string&;

    std::function<void(int ned, Date date, S64 sar1, S64 sar2)> PrintWeighbridgeNote;
    std::function<void(S32 sar1, S32 sar2, bool ned305, Date date, Text number)>
        PrintWarehouseTransfer;
    std::function<void(int y, int m, int ned, S32 sar1, S32 sar2, Text date)> PrintIssueRequest;
    std::function<void(int y, int m, S32 sar1, S32 sar2)> PrintWarehouseReceipt;
    std::function<void(int y, int m, S32 sar1, S32 sar2, Text date)> PrintCodeToCodeTransfer;
    std::function<void(int y, int m, S32 sar1, S32 sar2)> PrintShopGoodsMoneyReport;
    std::function<void(int y, int m, S32 sar1, S32 sar2)> PrintShopSalesInvoice;
    std::function<void(int y, int m, S32 sar1, S32 sar2, int group1, int group2)>
        PrintInventoryComparisonSheet;
    std::function<void(int y, int m, int ned, S32 sar1, S32 sar2, Date date)>
        PrintBreakdownDocument;
    std::function<void(S32 sar1, S32 sar2, Date date)> PrintKitAssemblyDocument;
    std::function<void(Date date, S64 sar1, S64 sar2)> PrintMaterialLabels;
    std::function<void(Text first, Text second, bool flag)> PrintRecipes;
    std::function<void(S32 sar1, S32 sar2, Date date)> PrintProductionOrderSheet;
    std::function<void(Date date, S64 sar1, S64 sar2)> PrintPackingOrder;
    std::function<void(Date date, S64 sar1, S64 sar2)> PrintMeasurementsDocument;
    std::function<void(int y, int m, int ned, S32 sar1, S32 sar2)> PrintProductionMaterialRequest;
    std::function<void(int y, int m, int ned, S32 sar1, S32 sar2)>
        PrintWarehousingWithProductionReport;
    std::function<void(int y, int m, int ned, S32 sar1, S32 sar2)> PrintFinishedGoodsWarehousing;
    std::function<void(int y, int m, int ned, S32 sar1, S32 sar2)> PrintProductionWarehouseRequest;
    // The packing list with its labels (the two further arguments are passed as none).
    std::function<void(S32 sar1, S32 sar2, bool flag, Date date)> PrintPackingListAndLabels;
    std::function<void(int ned, Text number)> PrintLoadingOrder;
    std::function<void(int y, int m, S32 sar1, S32 sar2)> PrintAssetCommissioningAct;
    std::function<void(int y, int m, S32 sar1, S32 sar2)> PrintAssetWriteOffProtocol;
    std::function<void(int y, int m, S32 sar1, S32 sar2, Date date)> PrintAssetTransferProtocol;
    std::function<void(int ned, S32 sar1, S32 sar2, Date date)> PrintPurchaseGoodsReceipt;
    std::function<void(int y, int m, S32 sar1, S32 sar2, bool original, bool interactive)>
        PrintProformaFromEd;
    std::function<void(S32 sar1, S32 sar2, bool flag, Date date)> PrintBillaSalesInvoice;
    std::function<void(int y, int m, S32 sar1, S32 sar2)> PrintCashReceiptSlip;
    std::function<void(int y, int m, S32 sar1, S32 sar2, int ned)> PrintSettingsChangeProtocol;
    std::function<void(int y, int m, S32 sar1, S32 sar2, int ned)> PrintMemorialOrder;
    // The goods receipt (no dataset passed).
    std::function<void(S32 sar1, S32 sar2, bool flag, Date date, int ned)> PrintBillaGoodsReceipt;
    std::function<void(int y, int m, S32 sar1, S32 sar2)> PrintDocumentBarcodeLabels;
    std::function<void(Date date, S64 sar1, S64 sar2)> PrintQualityMarkDocument;
    // The two further values are passed empty.
    std::function<void(int ned, S32 sar1, S32 sar2, Date date, int printMode)>
        PrintLimitCardOrProductionReport;
    std::function<void(int y, int m, int ned, S32 sar1, S32 sar2)> PrintProductionReportOPSP;
    std::function<void(int ned, S32 sar1, S32 sar2, Date date)> PrintFinishedGoodsReceiptNote;
    std::function<void(int y, int m, S32 sar1, S32 sar2)> PrintEInvoiceExportProtocol;
    std::function<void(S32 sar1, S32 sar2, Date date)> PrintCurrencyCashReceiptOrder;
    std::function<void(int y, int m, S32 sar1, S32 sar2, Date date)> PrintCashReceiptOrder;
    std::function<void(S32 sar1, S32 sar2, Date date)> PrintCurrencyCashPaymentOrder;
    std::function<void(int y, int m, S32 sar1, S32 sar2, Date date)> PrintCashPaymentOrder;
    std::function<void(int y, int m, S32 sar1, S32 sar2)> PrintCurrencyAdvanceReport;
    std::function<void(int y, int m, S32 sar1, S32 sar2)> PrintAdvanceReport;
    std::function<void(S32 sar1, S32 sar2)> PrintVehicleServiceProtocol;
    std::function<void(int y, int m, S32 sar1, S32 sar2)> PrintCurrencyProtocol;
    std::function<void(int y, int m, S32 sar1, S32 sar2, bool original, bool interactive)>
        PrintInvoiceFromLocalEd;
    std::function<void(S32 sar1, S32 sar2, Date date)> PrintVopProtocol;
    std::function<void(S32 sar1, S32 sar2, Date date)> PrintPurchaseWarehouseReceipt;
    // The warranty card of the document (after the question).
    std::function<void(int y, int m, int ned, S32 sar1, S32 sar2)> PrintWarrantyCard;
};

void SetPostedDocumentPrints(PostedDocumentPrints prints);
const PostedDocumentPrints& GetPostedDocumentPrints();

// The document name the router shows for a type of its table; "" for a type outside it.
std::string PostedDocumentName(int NED);

// Prints the posted document: the table's procedure for NED (a type outside the table prints
// nothing), then for 788, 789, 9711 and 9716 the warranty-card offer. PrintMode: 1 after a
// save, 0 on reprints. Exceptions of a print procedure reach the caller.
void PrintPostedDocument(int NED, std::uint8_t PrintMode, const std::string& DocNumberText,
                         core::DateTime DocDate, std::int64_t Sar1, std::int64_t Sar2);

// When setting 4/802/880/853 is on: "Желаете ли разпечатване на Гаранцинна карта?" and on Yes
// the warranty card.
void AskPrintWarrantyCard(int Godina, int Mesec, int NED, std::int32_t Sar1, std::int32_t Sar2);

// Puts the router into the after-save step of the document windows.
void InstallPostedDocumentRouter();

} // namespace printing
