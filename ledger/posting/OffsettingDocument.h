// The offsetting document 7081: open balances of one account closed against those of another
// account or path. Its rows are those of the manual posting document (kind 1 the head, kind 2 one
// posting each, the amounts already signed); it has no VAT row.
#pragma once
#include "ledger/posting/ManualPosting.h"

namespace ledger {

inline constexpr int kOffsettingNed = 7081;

// Posting it needs the right of feature 1/707/7081.
DocumentType OffsettingDocumentType();

// The builder: each posting row is one line; the checks are those of the manual posting (every
// account in the chart, every value a number, debit equal to credit); any other row kind refuses
// the document.
BuiltDocument BuildOffsettingDocument(data::Session& db, const std::vector<DocumentRow>& rows);

} // namespace ledger
