// The transfer from code to code (304) on the server: its postings built from its rows, and in
// the same transaction its registers (MpreCode, Prem_Code) and the batch articles it made.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace warehouse {

inline constexpr int kCodeTransferNed = 304;

// Posting it needs the right of feature 1/705/304. A reversal takes the postings off and keeps
// the register rows and the batch cards.
ledger::DocumentType CodeTransferType();

// The head (from the first row) and one posting per row: Dt the received article's path, Kt the
// incoming article's path, the value on both sides, the received quantity on the debit and the
// incoming one on the credit; 3041 books the credit as a red debit.
ledger::BuiltDocument BuildCodeTransfer(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows);

// The register rows of the stored transfer and the cards of its new batches, after the user's
// right to the rows' warehouses is checked; DocumentError when one is refused or the number is
// used.
void StoreCodeTransfer(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// Registers the type with the document store.
void RegisterCodeTransferType();

} // namespace warehouse
