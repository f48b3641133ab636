// The second sales invoice (788), the excise invoice (787) and the retail-chain invoice (799) on
// the server: their postings built by the sales invoice's rules from their rows, and their F_PROD
// row written once they are stored; the retail-chain goods receipt (3039), which posts nothing
// and keeps its register row in F_stokBilla.
#pragma once
#include <optional>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace sales {

inline constexpr int kSecondInvoiceNed = 788;
inline constexpr int kExciseInvoiceNed = 787;
inline constexpr int kBillaInvoiceNed = 799;
inline constexpr int kBillaReceiptNed = 3039;

// Storing it needs the right of feature 1/703/<type> (1/705/3039 for the receipt); nullopt for
// any other type.
std::optional<ledger::DocumentType> SecondInvoiceDocumentType(int ned);

// The head of the receipt (number, dates, kind, currency, rate) and no postings. Throws
// DocumentError without a header row or a number, for a date that does not read, or for a row
// kind the receipt does not have.
ledger::BuiltDocument BuildGoodsReceipt(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows);

// The receipt's row in F_stokBilla; DocumentError when its number is there already.
void StoreGoodsReceipt(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// Registers the four types with the ledger's document store.
void RegisterSecondInvoiceDocumentTypes();

} // namespace sales
