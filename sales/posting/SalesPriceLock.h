// The lock of the sales prices (setting 1/703/789/3001): while it is on, a goods line of a sales
// invoice saved by a user not exempted (1/703/789/3002) keeps the price the workstation fills
// from the document's price list, as the server checks at the save.
#pragma once
#include <vector>

#include "ledger/posting/DocumentRows.h"

namespace data {
class Session;
}

namespace sales {

// Whether the lock holds the user: the lock is on and the user is not in the exempted list.
bool SalesPriceLocked(data::Session& db, int user);

// Throws ledger::DocumentError naming the article and its line when a goods line's price
// differs from the price of the document's price list at its accounting date while the lock
// holds the user. Lines of an article the list has no price for, and documents without a price
// list, keep the price typed.
void CheckSalesPriceLock(data::Session& db, const std::vector<ledger::DocumentRow>& rows, int user);

} // namespace sales
