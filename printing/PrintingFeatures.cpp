// The reprint procedures and the fiscal printer's reports registered under their feature
// targets.
#include "printing/PrintingFeatures.h"

#include "common/Form713.h"
#include "common/MonthlyInfoSwap.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "printing/AccountingAndCashPrints.h"
#include "printing/BillaPrints.h"
#include "printing/BreakdownPrints.h"
#include "printing/CashOrderPrints.h"
#include "printing/EInvoiceProtocolPrint.h"
#include "printing/FiscalPrinting.h"
#include "printing/FiscalReports.h"
#include "printing/HandoverProtocolPrint.h"
#include "printing/InventoryComparisonPrint.h"
#include "printing/InvoiceFromPostedRows.h"
#include "printing/IssueRequestPrints.h"
#include "printing/MetroInvoicePrint.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/ProductionAndPurchasePrints.h"
#include "printing/ProtocolPrints.h"
#include "printing/Reprints.h"
#include "printing/ReprintsByNumber.h"
#include "printing/SalesDocumentPrint.h"
#include "printing/ShopAndWarrantyPrints.h"
#include "printing/TCashNull.h"
#include "printing/TransferPrints.h"
#include "printing/WarehouseReceiptPrints.h"

namespace printing {

// Ties the prints to the rest of the program in one pass: the print modules install themselves,
// and procedures and one form are registered under the text names by which features are called.
// Nothing is printed here; the registered functions run later, when their feature is called. They
// capture nothing from this function, so they can outlive it. Most of them only unpack the call's
// arguments and hand over to a function declared in another header.
void RegisterPrintingFeatures() {
    // Modes 1 and 2 of the fiscal receipt on the device are its closing reports.
    SetFiscalReportPrinter(PrintFiscalReportOnDevice);
    using features::FeatureCall;
    using features::RegisterFeatureProcedure;
    using features::TextArg;
    // These calls hand over to the print modules, which do their own registering; a new module
    // with an installer has to be called from this function too.
    InstallCashOrderPrints();
    InstallSalesDocumentPrint();
    InstallInvoiceFromPostedRows();
    InstallProtocolPrints();
    InstallTransferPrints();
    InstallProductionAndPurchasePrints();
    InstallBreakdownPrints();
    InstallWarehouseReceiptPrints();
    InstallIssueRequestPrints();
    InstallMetroInvoicePrint();
    InstallInventoryComparisonPrint();
    InstallAccountingAndCashPrints();
    InstallShopAndWarrantyPrints();
    InstallHandoverProtocolPrint();
    InstallBillaPrints();
    InstallEInvoiceProtocolPrint();
    // The string is the key under which the feature is found, so it has to stay equal to the
    // target name used by the callers. The call's first argument goes to the reprint as text,
    // unchecked here; the registrations below follow the same pattern.
    RegisterFeatureProcedure("ReprintSalesInvoiceByNumber", [](FeatureCall& call) {
        ReprintSalesInvoiceByNumber(TextArg(call, 0));
    });
    RegisterFeatureProcedure("ReprintSalesProtocolByNumber", [](FeatureCall& call) {
        ReprintSalesProtocolByNumber(TextArg(call, 0));
    });
    // This reprint takes nothing from the call, so the argument is left unnamed.
    RegisterFeatureProcedure("ReprintIssueProtocolByNumber",
                             [](FeatureCall&) { ReprintIssueProtocolByNumber(); });
    RegisterFeatureProcedure("ReprintReturnProtocolByNumber", [](FeatureCall& call) {
        ReprintReturnProtocolByNumber(TextArg(call, 0));
    });
    RegisterFeatureProcedure("ReprintCashPaymentOrderByNumber", [](FeatureCall& call) {
        ReprintCashPaymentOrderByNumber(TextArg(call, 0));
    });
    RegisterFeatureProcedure("ReprintConsignmentProtocolByNumber", [](FeatureCall& call) {
        ReprintConsignmentProtocolByNumber(TextArg(call, 0));
    });
    RegisterFeatureProcedure("ReprintConsignmentReturnByNumber", [](FeatureCall& call) {
        ReprintConsignmentReturnByNumber(TextArg(call, 0));
    });
    // The small procedures beside the reprints: the monthly information's field groups and the
    // catalogue window 713, which counts as built once the window is installed.
    RegisterFeatureProcedure("SwapMesoFieldGroups",
                             [](FeatureCall&) { common::SwapMesoFieldGroups(); });
    RegisterFeatureProcedure(
        "OpenForm713Dialog",
        [](FeatureCall& call) {
            // A copy of its own, since the fallback below may replace a blank caption.
            std::string caption = TextArg(call, 0);
            // Asked again when the feature runs, so a call made while the window is not installed
            // ends in the message and not in the dialog.
            if (common::Form713Installed()) {
                common::OpenForm713Dialog(caption);
                return;
            }
            // As the dispatcher names a feature that is not built.
            if (core::Trim(caption).empty() && call.Row != nullptr)
                caption = std::to_string(call.Feature) + ". " + call.Row->Text;
            // With a blank caption, feature 713 and the row text "Catalogue", the message names
            // "713. Catalogue". Without a row the caption stays as it came.
            ui::ShowMessageDialog("Функцията \"" + caption + "\" все още не е изградена.",
                                  ui::mtInformation, ui::kProgramCaption, {ui::mbOK});
        },
        [] { return common::Form713Installed(); });
    // The cash register's closing reports and the state of its fiscal transaction.
    features::RegisterFeatureForm(
        "TCashNull", [](ui::Component* owner, FeatureCall& call) -> ui::Form& {
            // With an owner the form is created under it. Without one, release() gives up the
            // smart pointer's hold, so the returned reference stays valid after this function
            // ends.
            TCashNull& form = owner != nullptr ? ui::CreateForm<TCashNull>(*owner)
                                               : *ui::MakeForm<TCashNull>().release();
            // Only the value named exactly "Act" is taken and other names are passed over; if it
            // comes twice, the last one stays. It is put on the form before the form is handed
            // back.
            for (const auto& [name, value] : call.Sets)
                if (name == "Act")
                    form.Act = static_cast<int>(value.AsInteger());
            return form;
        });
    // Needs no form and no arguments, so it is registered as a plain procedure.
    RegisterFeatureProcedure("ShowFiscalTransactionStatus",
                             [](FeatureCall&) { ShowFiscalTransactionStatus(); });
    // Assigns the print callback of the document services, which is how a save in a document
    // window reaches the router.
    InstallPostedDocumentRouter();
    InstallReprintsByNumber();
}

} // namespace printing
