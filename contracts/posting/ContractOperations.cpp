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
    writes.Allow({{"DBKart", "DogovoriLising", 4, 700, 7001}}); // Договори за лизинг
}

} // namespace contracts
