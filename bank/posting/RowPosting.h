// The posting of one bank statement row to real accounts on the server: the document of a row
// in leva (7095) or in currency (7096), its postings, and the statement row marked posted once
// it is stored and opened again when it is reversed.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace bank {

inline constexpr int kRowPostingLevaNed = 7095;
inline constexpr int kRowPostingCurrencyNed = 7096;

// The document type of 7095 or 7096: posting it needs the right of feature 1/709/ned.
ledger::DocumentType RowPostingType(int ned);

// Each line posts its debit path (values 3-8) against its credit path (14-19) with its amount;
// the quantity of each side is the side's own (values 1 and 20). A line with an intermediate
// account posts through it in two postings of the same amount. The accounting date is the
// value date. DocumentError (nothing stored) for a document without lines, an amount that is no
// number, a missing or unknown account, or a missing bank, account, number or row.
ledger::BuiltDocument BuildRowPosting(data::Session& db,
                                      const std::vector<ledger::DocumentRow>& rows);

// Marks the statement row posted ("Ц" with the archive numbers). StepRefused (nothing stored)
// when the row is not found, is posted already, or has another side or total than the document.
void MarkRowPosted(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// Opens the row of the reversed document again: no mark, archive numbers 0.
void ReopenRow(data::Session& db, const ledger::StoredDocument& original);

} // namespace bank
