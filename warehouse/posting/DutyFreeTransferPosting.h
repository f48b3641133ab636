// The transfer with import out of the duty-free warehouse (309) on the server: each goods line
// moves its stock from the duty-free account and warehouse into the line's own path, and the
// number's row goes to MPreVnos with the receiving person once the document is stored.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace warehouse {

inline constexpr int kDutyFreeTransferNed = 309;

// Storing it needs the right of feature 1/705/309.
ledger::DocumentType DutyFreeTransferType();

// The duty-free path of a line: the account and warehouse of the setting's text
// ("account/warehouse") and the article at level 2.
ledger::AccountPath DutyFreePath(const std::string& setting, const std::string& article);

// The head (dates and number of row 3091) and one posting per row 3092: Dt the line's path
// (Smetka, AN1-AN5), Kt the duty-free path, the value and the quantity on both sides; rows 3094
// the same as red lines. DocumentError naming the row for a missing or unknown account.
ledger::BuiltDocument BuildDutyFreeTransfer(data::Session& db,
                                            const std::vector<ledger::DocumentRow>& rows);

void RegisterDutyFreeTransferType();

} // namespace warehouse
