// The registration of the trade operations.
#include "reports/trade/posting/TradeOperations.h"

#include "ledger/posting/PostingBuilders.h"
#include "reports/trade/posting/Article90Protocol.h"
#include "server/api/TableWriteRights.h"

namespace trade {

void RegisterTradeOperations(server::TServerMethods1Registry& registry,
                             server::TableWriteRights& writes) {
    RegisterCustomerDebtOperations(registry);
    RegisterDocumentListOperations(registry);
    RegisterInvoiceRegisterOperations(registry);
    RegisterSettlementOperations(registry);
    RegisterProductionReportOperations(registry);
    RegisterProtocolDebtOperations(registry);
    RegisterSalesProfitOperations(registry);
    RegisterWarehouseSalesOperations(registry);
    RegisterProformaCurrencyOperations(registry);
    RegisterSalesByGroupsOperations(registry);
    RegisterLowValueItemsOperations(registry);
    RegisterPurchasePaymentAccountOperations(registry);
    RegisterOrderCastsOperations(registry);
    RegisterMaterialsUsedOperations(registry);
    RegisterAjurExportOperations(registry);
    RegisterSalesRegisterRepairOperations(registry);

    // Leasing.
    RegisterLeasingOperations(registry);
    RegisterIssuedInvoicePaymentsOperations(registry);
    ledger::RegisterDocumentType(Article90ProtocolType());
    // The months its documents closed, erased with them before the firm goes live.
    writes.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive,
                               {{"DBSys", "ProtCh90_al2_Finish"}});
}

} // namespace trade
