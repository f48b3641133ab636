// The stock of goods received on consignment at a date (3/500/508 by article group, 509 by
// storage cell): the work table CNal from the postings of both arrays on the accounts of
// consignment settings 1 and 2, and the layout TConsiNal.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace trade {

// CNal created anew: per account path and correspondent account the debit and credit value
// and quantity of the postings up to Date, the two arrays' rows of one key summed.
void FillConsignedGoodsBalances(core::DateTime Date);

// Mode 1 by article group (508), 2 by storage cell (509).
void ReportConsignedGoodsStock(const std::string& Title, int Mode);
// Empty article: all. False when nothing was previewed.
bool BuildConsignedGoodsStock(core::DateTime Date, const std::string& Article, int Mode);

} // namespace trade
