// The server's builders of the packing order (346), which registers its lines in F_PackOrders
// and keeps its planned materials with the document, and of the packing correction (616), which
// changes the pallets of a stored packing list (615). Neither posts.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace production {

inline constexpr int kPackingOrderNed = 346;
inline constexpr int kPackingCorrectionNed = 616;

// The head of a packing order from its 3461 row. Throws ledger::DocumentError for a row of
// another kind or an order without lines.
ledger::BuiltDocument BuildPackingOrder(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows);
ledger::BuiltDocument BuildPackingCorrection(data::Session& db,
                                             const std::vector<ledger::DocumentRow>& rows);

ledger::DocumentType PackingOrderType();
ledger::DocumentType PackingCorrectionType();

// Registers 346 and 616.
void RegisterPackingOrderTypes();

} // namespace production
