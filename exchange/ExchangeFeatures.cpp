// The data exchange's procedures: the catalogue export as XML and the import on the server;
// the export of report definitions; the reader-file converters; the movement card by account
// group; the warehouse of a customer when every customer has one; the text import and the
// accounting data of the ImportData folder; the import of daily-data packages; the agents' FTP
// exchange and export.
#include "exchange/ExchangeFeatures.h"

#include "catalogs/TFmKart_Customer.h"
#include "catalogs/TFmKart_price.h"
#include "documents/DocumentServices.h"
#include "exchange/CatalogueExport.h"
#include "exchange/CustomerWarehouse.h"
#include "exchange/DocumentsByNumberRange.h"
#include "exchange/EInvoiceExportFeature.h"
#include "exchange/EInvoiceExportReport.h"
#include "exchange/ReaderFileConverters.h"
#include "exchange/TDriveSelForm.h"
#include "exchange/TFGS_Export.h"
#include "exchange/WarehouseMovementReport.h"
#include "exchange/agents/TFTPImport_Frm.h"
#include "exchange/agents/TFTP_Export.h"
#include "exchange/conversion/ConversionFeatures.h"
#include "exchange/gridimport/TImportPrice_Frm.h"
#include "exchange/journal/TExpertExport_Frm.h"
#include "exchange/mail/MailPackageImport.h"
#include "exchange/package/PackageDocumentExport.h"
#include "exchange/package/PackageExport.h"
#include "exchange/package/PackageImport.h"
#include "exchange/package/TFQExportForm.h"
#include "exchange/package/TImportForm.h"
#include "exchange/textimport/TextImportFeatures.h"
#include "features/FeatureRegistry.h"
#include "ledger/reports/closing/DailyProcessing.h"
#include "platform/core/Paths.h"
#include "printing/EInvoiceProtocolPrint.h"

namespace exchange {

namespace {

using features::FeatureCall;
using features::TextArg;

// Joins the exchange's functions to the rest of the program: a table ties procedure names to
// calls, and hooks let the ledger, document and catalogue code reach the exports and imports. Each
// row's lambda turns the positional text arguments of a FeatureCall into the typed parameters of
// its function. RegisterExchangeFeatures hands over the table, registers the windows and installs
// the hooks, so it has to run before a menu item or a hook can lead here. A flag argument is on
// only for the exact text "1"; "0", "true" or " 1" all count as off.
bool FlagArg(FeatureCall& c, std::size_t i) {
    return TextArg(c, i) == "1";
}

// The exchange's procedures, one row each.
constexpr features::ProcedureEntry kExchangeProcedures[] = {
    {"ExportCataloguesXml",
     [](FeatureCall& c) { ExportCataloguesXml(TextArg(c, 0), nullptr, TextArg(c, 2)); }},
    {"ImportCataloguesOnServer", [](FeatureCall&) { ImportCataloguesOnServer(); }},
    {"ConvertReaderFileWithPrices", [](FeatureCall&) { ConvertReaderFileWithPrices(); }},
    {"ConvertBarcodeFileToCodes", [](FeatureCall&) { ConvertBarcodeFileToCodes(); }},
    {"RunWarehouseMovementReport",
     [](FeatureCall& c) { RunWarehouseMovementReport(TextArg(c, 0)); }},
    {"ImportDailyDataPackage",
     [](FeatureCall& c) {
         // A first argument of "0" stands for no value and is passed on as an empty text; other
         // texts go through unchanged. The next three arguments are flags.
         ImportDailyDataPackage(TextArg(c, 0) == "0" ? "" : TextArg(c, 0), FlagArg(c, 1),
                                FlagArg(c, 2), FlagArg(c, 3));
     }},
    {"ExportDailyData", [](FeatureCall&) { ExportDailyData(false, "", "", false); }},
    {"RunDocumentImport", [](FeatureCall&) { RunDocumentImport(); }},
    {"RunExportDocumentsDialog", [](FeatureCall&) { RunExportDocumentsDialog(); }},
    {"ExportDocumentsByNumberRange", [](FeatureCall&) { ExportDocumentsByNumberRange(); }},
    {"ExportEInvoicesViaServer", [](FeatureCall&) { ExportEInvoicesViaServer(); }},
    {"PrintEInvoiceExportProtocol",
     [](FeatureCall&) { printing::PrintEInvoiceExportProtocol(0, 0, 0, 0); }},
    {"RunEInvoiceExportReport", [](FeatureCall&) { RunEInvoiceExportReport(); }},
    {"ShowFtpImport", [](FeatureCall&) { ShowFtpImport(); }},
    {"ImportEmailDataPackages",
     [](FeatureCall& c) {
         // The marker "@logfile" is compared exactly, case included, and becomes the program's own
         // path with the extension changed: C:\App\prog.exe gives C:\App\prog.log. Another text is
         // taken as it is.
         const std::string log = TextArg(c, 0);
         ImportEmailDataPackages(
             log == "@logfile" ? core::ChangeFileExt(core::ExecutablePath(), ".log") : log,
             FlagArg(c, 1));
     }},
};

// The daily processing's export and the after-save steps of the document windows.
void InstallPackageExports() {
    // The caller decides about silence here, and the export's result goes back to it; the menu's
    // row for the same export passes false instead.
    ledger::SetDailyDataExport([](bool silent) { return ExportDailyData(false, "", "", silent); });
    // The hook carries ned as 64 bits while the export takes an int, so the document type must fit
    // an int.
    documents::Services().ExportDocumentPackage = [](int year, int month, std::int64_t ned,
                                                     std::int64_t sar1, std::int64_t sar2,
                                                     bool silent) {
        return ExportDocumentPackage(year, month, static_cast<int>(ned), sar1, sar2, silent);
    };
    // The only use of ExportDailyData here with its first argument true and with the two mail
    // texts filled; it is always silent and its result is not passed on.
    documents::Services().SendDailyData = [](const std::string& mail1, const std::string& mail2) {
        ExportDailyData(true, mail1, mail2, true);
    };
}

} // namespace

void RegisterExchangeFeatures() {
    features::RegisterFeatureProcedures(kExchangeProcedures);
    RegisterReportExportWindow();
    RegisterAgentExportWindow();
    RegisterEnteredJournalWindow();
    RegisterExportOptionsDialog();
    InstallDirectoryDialog();
    // The hooks are read, changed in one field and put back, so that those installed earlier by
    // other code stay in force. Starting from a fresh CustomerCardHooks would drop them.
    catalogs::CustomerCardHooks hooks = catalogs::InstalledCustomerCardHooks();
    hooks.CustomerWarehouse = &CreateWarehouseForCustomer;
    catalogs::SetCustomerCardHooks(std::move(hooks));
    catalogs::SetSalePriceImport(&ShowSalePriceImport);
    RegisterTextImportFeatures();
    RegisterConversionFeatures();
    InstallPackageExports();
}

} // namespace exchange
