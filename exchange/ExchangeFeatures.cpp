// The data exchange's procedures: the catalogue export as XML and the import on the server;
// the export of report definitions; the reader-file converters; the movement card by account
// group; the warehouse of a customer when every customer has one; the text import and the
// accounting data of the ImportData folder.
#include "exchange/ExchangeFeatures.h"

#include "catalogs/TFmKart_Customer.h"
#include "catalogs/TFmKart_price.h"
#include "exchange/CatalogueExport.h"
#include "exchange/CustomerWarehouse.h"
#include "exchange/EInvoiceExportFeature.h"
#include "exchange/EInvoiceExportReport.h"
#include "exchange/ReaderFileConverters.h"
#include "exchange/TDriveSelForm.h"
#include "exchange/TFGS_Export.h"
#include "exchange/WarehouseMovementReport.h"
#include "exchange/gridimport/TImportPrice_Frm.h"
#include "exchange/textimport/TextImportFeatures.h"
#include "features/FeatureRegistry.h"
#include "printing/EInvoiceProtocolPrint.h"

namespace exchange {

namespace {

using features::FeatureCall;
using features::TextArg;

// The exchange's procedures, one row each.
constexpr features::ProcedureEntry kExchangeProcedures[] = {
    {"ExportCataloguesXml",
     [](FeatureCall& c) { ExportCataloguesXml(TextArg(c, 0), nullptr, TextArg(c, 2)); }},
    {"ImportCataloguesOnServer", [](FeatureCall&) { ImportCataloguesOnServer(); }},
    {"ConvertReaderFileWithPrices", [](FeatureCall&) { ConvertReaderFileWithPrices(); }},
    {"ConvertBarcodeFileToCodes", [](FeatureCall&) { ConvertBarcodeFileToCodes(); }},
    {"RunWarehouseMovementReport",
     [](FeatureCall& c) { RunWarehouseMovementReport(TextArg(c, 0)); }},
    {"ExportEInvoicesViaServer", [](FeatureCall&) { ExportEInvoicesViaServer(); }},
    {"PrintEInvoiceExportProtocol",
     [](FeatureCall&) { printing::PrintEInvoiceExportProtocol(0, 0, 0, 0); }},
    {"RunEInvoiceExportReport", [](FeatureCall&) { RunEInvoiceExportReport(); }},
};

} // namespace

void RegisterExchangeFeatures() {
    features::RegisterFeatureProcedures(kExchangeProcedures);
    RegisterReportExportWindow();
    InstallDirectoryDialog();
    catalogs::CustomerCardHooks hooks = catalogs::InstalledCustomerCardHooks();
    hooks.CustomerWarehouse = &CreateWarehouseForCustomer;
    catalogs::SetCustomerCardHooks(std::move(hooks));
    catalogs::SetSalePriceImport(&ShowSalePriceImport);
    RegisterTextImportFeatures();
}

} // namespace exchange
