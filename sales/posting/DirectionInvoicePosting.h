// The direction-based invoice (727), its proforma (728) and the invoice of consigned goods (9712)
// on the server. The two invoices post by the sales invoice's rules, their VAT to the firm's VAT
// account (parameter account 1) since their VAT-ledger row names none, and keep their F_PROD
// row; the proforma posts nothing and keeps its F_Proformi row.
#pragma once
#include <optional>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace sales {

inline constexpr int kDirectionInvoiceNed = 727;
inline constexpr int kDirectionProformaNed = 728;
inline constexpr int kConsignedGoodsInvoiceNed = 9712;

// Storing it needs the right of feature 1/703/727, 1/703/728 or 1/971/9712; nullopt for any
// other type.
std::optional<ledger::DocumentType> DirectionInvoiceDocumentType(int ned);

// The postings of 727 and 9712. Throws DocumentError as BuildSalesInvoice does; a VAT amount
// without the firm's VAT account is refused as a missing account.
ledger::BuiltDocument BuildDirectionInvoice(data::Session& db,
                                            const std::vector<ledger::DocumentRow>& rows);

// The head of the proforma (number, dates, kind, currency, rate) and no postings. Throws
// DocumentError without a header row or a number, or for a rate that is no number.
ledger::BuiltDocument BuildDirectionProforma(data::Session& db,
                                             const std::vector<ledger::DocumentRow>& rows);

// The proforma's row in F_Proformi; DocumentError when its number is there already.
void StoreDirectionProforma(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                            const ledger::BuiltDocument& built,
                            const ledger::StoredDocument& stored);

// Registers the three types with the ledger's document store.
void RegisterDirectionInvoiceDocumentTypes();

} // namespace sales
