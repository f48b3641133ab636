// The consignment protocols (9716 and 9711) on the server: the goods handed over to the customer
// posted from the stock to the customer's consignee analytic at their book value, without
// revenue or VAT, and the protocol's row in S_ProtVal written once it is stored.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace sales {

// The protocol with discounts and the plainer protocol.
inline constexpr int kProtocolNed = 9716;
inline constexpr int kPlainProtocolNed = 9711;

// Storing it needs the right of feature 1/971/<type>; nullopt for any other type.
std::optional<ledger::DocumentType> ProtocolDocumentType(int ned);

// The head (number, dates, currency, rate) and the postings of a protocol of type ned: goods rows
// Dt the stock path with its first level replaced by the customer's consignee analytic and its
// levels 3 to 5 by the protocol number, the currency and the row's unit price, Kt the stock
// path; rows taken from a protocol Dt their second path, Kt their first; the book value and the
// quantity on both sides. Throws DocumentError naming the row for a missing header or customer,
// an account missing or not in the chart, a value that is not a number, or a row kind the type
// does not have.
ledger::BuiltDocument BuildProtocol(int ned, data::Session& db,
                                    const std::vector<ledger::DocumentRow>& rows);

// The protocol's row in S_ProtVal; DocumentError when its number is there already.
void StoreProtocol(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// Registers both types with the ledger's document store.
void RegisterProtocolDocumentTypes();

} // namespace sales
