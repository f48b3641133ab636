// The quick payment of liabilities (7080) on the server: the postings built from its customer
// and supplier rows, and the register row MQuickPay written when it is stored.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace cash {

inline constexpr int kQuickPaymentNed = 7080;

// The document type of 7080: posting it needs the right of feature 1/707/7080.
ledger::DocumentType QuickPaymentType();

// A customer row debits the receiving path and credits the customers' account for the customer,
// the invoice and analytic 3 (none when "0"); a supplier row debits the suppliers' account for
// the supplier and the invoice and credits the paying path; each with the row's amount.
// DocumentError (nothing stored) for a missing head, number or date, an unknown row kind or
// account.
ledger::BuiltDocument BuildQuickPayment(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows);

// Writes the register row (number, year and month of the store, archive numbers, document date);
// a number already taken in that year refuses the save.
void StoreQuickPayment(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

} // namespace cash
