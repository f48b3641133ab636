// The postings of the manual posting document 888: row kind 1 the head (accounting date,
// operation code, operation text, document kind, number, date), kind 2 one posting each
// (debit account, quantity, amount, five codes; credit account, quantity, amount, five codes;
// text), kind 3 the VAT ledger row, which makes no posting.
#pragma once
#include "ledger/posting/ManualPostingRowViews.h"
#include "ledger/posting/PostingTypes.h"

namespace ledger {

inline constexpr int kManualPostingNed = 888;
inline constexpr std::int64_t kManualHeadRow = manual_posting_rows::kHead;
inline constexpr std::int64_t kManualPostingRow = manual_posting_rows::kPosting;
inline constexpr std::int64_t kManualVatRow = manual_posting_rows::kVat;

// Posting it needs the right of feature 1/805/888.
DocumentType ManualPostingType();

// The builder: every account must be in the chart of accounts, every amount and quantity a
// number, and the document's debit must equal its credit.
BuiltDocument BuildManualPosting(data::Session& db, const std::vector<DocumentRow>& rows);

} // namespace ledger
