// The sales invoice 789 on the server: its postings built from its rows, and its register row
// (F_PROD) written in the same transaction once the invoice is stored.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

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

// What sets the invoices that share these posting rules apart.
struct InvoicePostingRules {
    // Lines of kind 70621 are goods lines.
    bool markedGoods = false;
    // The cash row's amount is in the document's currency, posted at the header's rate.
    bool cashInDocumentCurrency = false;
    // The customer's debit includes the header's excise total (value 41).
    bool exciseInTotal = false;
};

// The builder of BuildSalesInvoice under the given rules.
ledger::BuiltDocument BuildInvoiceWithRules(data::Session& db,
                                            const std::vector<ledger::DocumentRow>& rows,
                                            const InvoicePostingRules& rules);

// The invoice's row in F_PROD, with the header's due date (none when it gives no valid date);
// its number read into the counter's spelling and confirmed (InvoiceNumbers.h). The invoices that
// share it keep the customer, the totals and the due date at the same header positions.
void StoreSalesInvoice(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

} // namespace sales
