// The receipt of finished goods into a warehouse (3818) on the server: its postings built from
// its rows, and the check that a typed number is not used by another receipt of the year.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace production {

inline constexpr int kFinishedGoodsReceiptNed = 3818;

// A product row (389) posts Dt its posting path (the product's finished-goods account, the
// receiving warehouse, the product), Kt the work-in-progress path it is taken from (account,
// handing-over warehouse, product, branch, the branch carried even when it is 0), its value
// with its quantity on both sides. The head row posts nothing.
ledger::BuiltDocument BuildFinishedGoodsReceipt(data::Session& db,
                                                const std::vector<ledger::DocumentRow>& rows);

// Every number of the rows read.
void CheckFinishedGoodsReceiptValues(std::int64_t tipRec, std::int64_t rowNo,
                                     const std::vector<std::string>& values);

// The stored receipt's number: empty, or held by another receipt of the year that is not a
// reversal, refuses the save (DocumentError).
void CheckFinishedGoodsReceiptNumber(data::Session& db,
                                     const std::vector<ledger::DocumentRow>& rows,
                                     const ledger::BuiltDocument& built,
                                     const ledger::StoredDocument& stored);

// Posting needs the right of feature 1/380/3818.
ledger::DocumentType FinishedGoodsReceiptType();

} // namespace production
