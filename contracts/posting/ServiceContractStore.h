// Service contracts on the server: the contract with its lines written in one transaction, its
// lines and the running contracts read, and the start (7671), stop (7672) and invoicing summary
// (767) documents, whose store steps keep the run state DOGU_ACTIVNI.
#pragma once
#include "ledger/posting/PostingTypes.h"

namespace server {
class TServerMethods1Registry;
class TableWriteRights;
} // namespace server

namespace contracts {

inline constexpr int kContractStartNed = 7671;
inline constexpr int kContractStopNed = 7672;
inline constexpr int kInvoicingSummaryNed = 767;

// The card's feature (its right writes contracts, starts and stops them) and the invoicing's.
inline constexpr int kCardMenu1 = 4, kCardMenu2 = 702;
inline constexpr int kInvoicingMenu1 = 2, kInvoicingMenu2 = 891;
inline constexpr int kContractsFeature = 767;

ledger::DocumentType ContractStartType();
ledger::DocumentType ContractStopType();
ledger::DocumentType InvoicingSummaryType();

// ServiceContractWrite, ServiceContractLines, RunningServiceContracts and the three documents.
void RegisterServiceContractStore(server::TServerMethods1Registry& registry);

} // namespace contracts
