// The packing list by customer order (615) on the server: its packaging materials posted onto
// the packed reels, and in the same transaction its row in F_PackList.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace warehouse {

inline constexpr int kPackingListNed = 615;

// Saving it needs the right of feature 1/703/615.
ledger::DocumentType PackingListType();

// The head from the header row (20) and the postings of the materials (31) onto the reels (30):
// each material is credited on its path (account / warehouse / material) and each reel debited
// on 611 / its warehouse / its code with its share of the packaging cost. Materials and reels
// are paired in order, a line split where one side runs out, the material's quantity split in
// proportion to the amount. The header, the pallets (21) and the packed rows of the ordinary
// mode (22) post nothing.
ledger::BuiltDocument BuildPackingList(data::Session& db,
                                       const std::vector<ledger::DocumentRow>& rows);

// The F_PackList row of the stored list (number, customer, date, packer, archive numbers,
// order); DocumentError when the number is empty or already stored.
void StorePackingList(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                      const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

void RegisterPackingListType();

} // namespace warehouse
