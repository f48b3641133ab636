// Each subsystem registers its own windows, procedures and row handlers.
#include "app/BuiltFeatures.h"

#include "admin/AdminFeatures.h"
#include "analysis/accounts/AnalysisAccountsFeatures.h"
#include "analysis/trade/AnalysisTradeFeatures.h"
#include "app/ExportVatFilesDialog.h"
#include "app/ShellFeatures.h"
#include "assets/AssetFeatures.h"
#include "bank/BankFeatures.h"
#include "cash/CashFeatures.h"
#include "catalogs/CatalogFeatures.h"
#include "catalogs/CatalogFormFeatures.h"
#include "contracts/ContractFeatures.h"
#include "custom/CustomFeatures.h"
#include "designer/DesignerFeatures.h"
#include "documents/DocumentFeatures.h"
#include "exchange/ExchangeFeatures.h"
#include "ledger/reports/LedgerFeatures.h"
#include "printing/PrintingFeatures.h"
#include "production/ProductionFeatures.h"
#include "purchases/PurchaseFeatures.h"
#include "reports/stock/StockReportFeatures.h"
#include "reports/trade/TradeReportFeatures.h"
#include "reports/trade/TradeServices.h"
#include "sales/SalesFeatures.h"
#include "shop/ShopFeatures.h"
#include "vat/OlderVatDiskette.h"
#include "vat/VatAgencyFiles.h"
#include "vat/VatFeatures.h"
#include "warehouse/WarehouseFeatures.h"

namespace app {

void RegisterBuiltFeatures() {
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterShellFeatures();
    admin::RegisterAdminFeatures();
    cash::RegisterCashFeatures();
    catalogs::RegisterCatalogFeatures();
    catalogs::RegisterCatalogFormFeatures();
    contracts::RegisterContractFeatures();
    custom::RegisterCustomFeatures();
    designer::RegisterDesignerFeatures();
    documents::RegisterDocumentFeatures();
    exchange::RegisterExchangeFeatures();
    ledger::RegisterLedgerFeatures();
    printing::RegisterPrintingFeatures();
    production::RegisterProductionFeatures();
    purchases::RegisterPurchaseFeatures();
    sales::RegisterSalesFeatures();
    shop::RegisterShopFeatures();
    warehouse::RegisterWarehouseFeatures();
    bank::RegisterBankFeatures();
    assets::RegisterAssetFeatures();
    vat::RegisterVatFeatures();
    stock::RegisterStockReportFeatures();
    VatFilesWriters vatFiles;
    vatFiles.CreateVatFilesBefore2007 = [](int year, int period, const std::string& directory,
                                           const std::string& date) {
        vat::CreateVatFilesBefore2007(year, period, directory, date);
    };
    vatFiles.CreateVatFiles = [](int year, int period, const std::string& directory,
                                 const std::string&) {
        vat::CreateVatFiles(year, period, directory);
    };
    SetVatFilesWriters(std::move(vatFiles));
    trade::InstallTradeServices();
    trade::RegisterTradeReportFeatures();
    analysis::RegisterAnalysisTradeFeatures();
    analysis::RegisterAnalysisAccountsFeatures();
}

} // namespace app
