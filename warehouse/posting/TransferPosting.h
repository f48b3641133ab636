// The transfer between warehouses (301) on the server: its postings built from its rows, and
// its registers (Prem_Skl, MPre) written in the same transaction once it is stored.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace warehouse {

inline constexpr int kTransferNed = 301;

// Posting it needs the right of feature 1/705/301. A reversal takes the postings off and keeps
// the register rows: the number stays used.
ledger::DocumentType TransferType();

// The head (number, dates) and the postings of a transfer: a stock line (3014) moves its value
// and quantity from its path to the destination warehouse on the destination account (the
// conversion account Smetka60 when given, the article at its material level), 3012 the same as
// a red line; a low-value line (3015) moves to the destination MOL. Head and free-text rows post
// nothing.
ledger::BuiltDocument BuildTransfer(data::Session& db,
                                    const std::vector<ledger::DocumentRow>& rows);

// Prem_Skl and MPre rows of the stored transfer, after the user's right to both warehouses is
// checked; DocumentError when one is refused or the number is used.
void StoreTransfer(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

} // namespace warehouse
