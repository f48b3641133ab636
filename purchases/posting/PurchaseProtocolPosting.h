// The purchase protocols on the server: goods received before the supplier's invoice (9713) and
// goods returned (9714). Their postings are built from the rows, the protocol's register row
// (PrtDost) is written once stored, and the orders it delivers are marked delivered; a
// reversal undoes both, so the number may be used again.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace purchases {

inline constexpr int kReceivedProtocolNed = 9713;
inline constexpr int kReturnedProtocolNed = 9714;

// The scope in which a protocol's number must be unique, by the deal code: "" for 11 and 19
// (every protocol), the supplier for 12 to 14, "@VOP" for 15 and 23 to 26, "CHL163A" for 21 and
// 22. Other deals test no number: nullopt.
std::optional<std::string> ProtocolNumberScope(int deal, const std::string& supplier);

// The rate is the header's (1 when 0). With T = the account of parameter 3000 / supplier /
// number and P = the account of parameter 20 / supplier / material / number / currency / unit
// price (the path the protocol goods chooser reads):
//   received goods (97132): Dt the stock path Kt P, the value times the rate, the quantity on
//     both sides;
//   returned goods (97142): Dt the protocol path the line took Kt Smetka_Pr / the header's
//     warehouse / material / An3_Pr, the book value (CenaSch);
//   services and assets (23, 27): Dt their path Kt T, the amount times the rate;
//   the cooperative lines of an imported delivery (97133) are read and post nothing;
//   the first VAT ledger row: Dt the purchase VAT account (parameter 3) Kt its sales VAT
//     account, its VAT times the rate. The self-assessment row, free text and the deal-19
//     withheld tax post nothing.
ledger::BuiltDocument BuildPurchaseProtocol(data::Session& db,
                                            const std::vector<ledger::DocumentRow>& rows);

// Posted with the right of 1/973/ned. After the store: the PrtDost row (a number the supplier
// has used already refuses the save) and, for 9713, the delivered quantities of the orders the
// lines name (D3); after a reversal both are taken back.
ledger::DocumentType PurchaseProtocolType(int ned);

void RegisterPurchaseProtocolTypes();

} // namespace purchases
