// The trade services' operations of the application server.
#pragma once
#include "server/api/TServerMethods1Ops.h"

namespace server {
class TableWriteRights;
}

namespace trade {

// Registers every trade operation and the tables of its documents; the application server calls
// it at start.
void RegisterTradeOperations(server::TServerMethods1Registry& registry,
                             server::TableWriteRights& writes);

// The parts RegisterTradeOperations registers, one per source file.
void RegisterCustomerDebtOperations(server::TServerMethods1Registry& registry);
void RegisterDocumentListOperations(server::TServerMethods1Registry& registry);
void RegisterInvoiceRegisterOperations(server::TServerMethods1Registry& registry);
void RegisterSettlementOperations(server::TServerMethods1Registry& registry);
void RegisterProductionReportOperations(server::TServerMethods1Registry& registry);
void RegisterProtocolDebtOperations(server::TServerMethods1Registry& registry);
void RegisterSalesProfitOperations(server::TServerMethods1Registry& registry);
void RegisterWarehouseSalesOperations(server::TServerMethods1Registry& registry);
void RegisterSalesByGroupsOperations(server::TServerMethods1Registry& registry);
void RegisterIssuedInvoicePaymentsOperations(server::TServerMethods1Registry& registry);
void RegisterProformaCurrencyOperations(server::TServerMethods1Registry& registry);
void RegisterLowValueItemsOperations(server::TServerMethods1Registry& registry);
void RegisterPurchasePaymentAccountOperations(server::TServerMethods1Registry& registry);
void RegisterOrderCastsOperations(server::TServerMethods1Registry& registry);
void RegisterMaterialsUsedOperations(server::TServerMethods1Registry& registry);
void RegisterAjurExportOperations(server::TServerMethods1Registry& registry);
void RegisterSalesRegisterRepairOperations(server::TServerMethods1Registry& registry);

// Leasing.
void RegisterLeasingOperations(server::TServerMethods1Registry& registry);

} // namespace trade
