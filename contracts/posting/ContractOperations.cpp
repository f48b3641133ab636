// Registers the contract documents and operations once.
#include "contracts/posting/ContractOperations.h"

#include "contracts/posting/DueServiceContracts.h"
#include "contracts/posting/LandLeaseAreas.h"
#include "contracts/posting/LandLeaseTables.h"
#include "contracts/posting/LeaseContractPosting.h"
#include "contracts/posting/OrderCorrections.h"
#include "contracts/posting/RentObligations.h"
#include "contracts/posting/ServiceContractInvoice.h"
#include "contracts/posting/ServiceContractStore.h"
#include "contracts/posting/StockReservations.h"
#include "ledger/posting/PostingBuilders.h"
#include "server/api/TableWriteRights.h"

namespace contracts {

void RegisterContractOperations(server::TServerMethods1Registry& registry,
                                server::TableWriteRights& writes) {
    RegisterServiceContractStore(registry);
    RegisterDueServiceContracts(registry);
    RegisterServiceContractInvoice(registry);
    RegisterOrderCorrections(registry);
    RegisterLandLeaseOperations(registry);
    ledger::RegisterDocumentType(LeaseContractType());
    ledger::RegisterDocumentType(StockReservationType());
    RegisterLandLeaseAreaOperations(registry);
    RegisterRentObligationOperations(registry);
    RegisterLandLeaseTableWrites(writes);
    // What the contract documents keep under their archive numbers (the contract lines, the run
    // states and order values they replaced, the reservations), erased with them before going
    // live.
    writes.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive,
                               {{"DBSys", "EmDogowori"},
                                {"DBSys", "DOGU_ACTIVNI_PREV"},
                                {"DBSys", "ORDER_CORRECTION_PREV"},
                                {"DBSys", "Reserve"}});
    writes.Allow({{"DBKart", "DogovoriLising", 4, 700, 7001}}); // Договори за лизинг
}

} // namespace contracts
