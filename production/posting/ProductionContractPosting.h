// The production contract line (353) on the server: the builder checks the line and its months,
// the store replaces the line's Dogovori and DogMes rows and writes the contract's DogovInf in
// the save's transaction, and the erasure of a stored line keeps the contract's text and date
// while another product of the contract remains. Nothing is posted.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace production {

inline constexpr int kProductionContractNed = 353;

// The head from row 53 (the contract number and date). Throws ledger::DocumentError for a row
// of another kind, a missing customer, contract or product, a month out of 0-12, a year or month
// twice, or no month rows ("Няма въведени редове!").
ledger::BuiltDocument BuildProductionContract(data::Session& db,
                                              const std::vector<ledger::DocumentRow>& rows);

ledger::DocumentType ProductionContractType();

// Deletes the line's Dogovori and DogMes rows, and the contract's DogovInf row when no other
// product of the contract remains; one transaction.
void EraseContractLine(data::Session& db, const std::string& customer, const std::string& contract,
                       const std::string& product);

// Registers 353 and Prod_EraseContractLine.
void RegisterProductionContractOperations(server::TServerMethods1Registry& registry);

} // namespace production
