// The additional costs on a delivery (730) on the server: the shares of an amount collected on a
// distribution account, moved onto the accounts of the goods they were spread over.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace purchases {

inline constexpr int kDeliveryExtraCostsNed = 730;

// Every share (7301) posts Dt its goods path, Kt the account of the row at its two levels, its
// amount, with the row's text; no quantity moves. The head (7300) gives the number and dates.
ledger::BuiltDocument BuildDeliveryExtraCosts(data::Session& db,
                                              const std::vector<ledger::DocumentRow>& rows);

// Posted with the right of 1/704/730.
ledger::DocumentType DeliveryExtraCostsType();

} // namespace purchases
