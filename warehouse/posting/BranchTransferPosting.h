// The transfers between branches (305) and by contract and unit (3059) on the server: each line
// moves its stock from the source path to the destination path, and the number's row goes to
// MPreKlon, resp. MPreDZ, once the document is stored.
#pragma once
#include <optional>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace warehouse {

inline constexpr int kBranchTransferNed = 305;
inline constexpr int kContractTransferNed = 3059;

// Storing it needs the right of feature 1/705/<type>; nullopt for any other type.
std::optional<ledger::DocumentType> BranchTransferType(int ned);

// The head (dates and number of row 3051) and one posting per row 3052: Dt Smetka with the
// destination levels (ToAN1-ToAN5), Kt Smetka with the source levels (AN1-AN5), the value and
// the quantity on both sides. DocumentError naming the row for a missing or unknown account.
ledger::BuiltDocument BuildBranchTransfer(int ned, data::Session& db,
                                          const std::vector<ledger::DocumentRow>& rows);

// Registers both types with the ledger's document store.
void RegisterBranchTransferTypes();

} // namespace warehouse
