// The currency cash orders on the server: the postings of a receipt order (7072) or a payment
// order (7076) built from their rows, and the order registers S_ValPKO and S_ValRKO written
// when an order is stored.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace cash {

inline constexpr int kCurrencyReceiptNed = 7072;
inline constexpr int kCurrencyPaymentNed = 7076;

// The document type of 7072 or 7076: posting it needs the right of feature 1/707/ned; its
// register row stays when its postings are reversed.
ledger::DocumentType CurrencyCashOrderType(int ned);

// Each row posts its debit path (lines 1-6) against its credit path (lines 7-12) with the leva
// amount of line 16; a currency cash path keeps the currency amount as its quantity (receipt:
// debit line 13, credit line 14; payment: lines 13 and 14). The intermediate accounts of the
// cash mode (line 21) and of the direction (line 22) are posted through when set, each next to
// its own side. DocumentError (nothing stored) for a missing head, number or date, an unknown
// row kind or account.
ledger::BuiltDocument BuildCurrencyCashOrder(data::Session& db,
                                             const std::vector<ledger::DocumentRow>& rows);

// The register row of the stored order: number, year and month of the document date, archive
// numbers, ADate and the head's total. A number taken in that year refuses the save.
void StoreCurrencyCashOrder(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                            const ledger::BuiltDocument& built,
                            const ledger::StoredDocument& stored);

} // namespace cash
