// The sales invoice 789 on the server: its postings built from its rows, and its register row
// (F_PROD) written in the same transaction once the invoice is stored.
#pragma once
#include <vector>

#include "ledger/PostingTypes.h"

namespace sales {

inline constexpr int kSalesInvoiceNed = 789;

// Posting it needs the right of feature 1/703/789.
ledger::DocumentType SalesInvoiceType();

// The head (number, dates, kind, currency and rate) and the postings of an invoice. The customer
// side is the header's account path; amounts in a foreign currency are posted at the header's
// rate, rounded to the firm's amount decimals. Throws DocumentError naming the row when a needed
// account is missing or not in the chart, a value is not a number, or the customer's debit does
// not match the header's totals.
ledger::BuiltDocument BuildSalesInvoice(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows);

// The invoice's row in F_PROD; DocumentError when its number is there already.
void StoreSalesInvoice(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// Registers the sales documents with the ledger's document store. The server calls it once at
// its start, in either mode.
void RegisterSalesDocumentTypes();

} // namespace sales
