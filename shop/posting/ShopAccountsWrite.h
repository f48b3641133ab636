// The write of the shop's accounts (DBSys.Mag_params), the row the "Магазин" page of the system
// settings keeps.
#pragma once
#include <string>

#include "shop/posting/ShopAnalytics.h"

namespace data {
class Session;
}

namespace shop {

// Inserts the row when the table is empty, else updates its one row. Every account given must
// be in the chart ("Не съществува такава сметка!"), the layout 1 to 4. Empty when written, else
// the refusal, nothing written. Runs in the caller's transaction.
std::string WriteShopAccounts(data::Session& db, const ShopAccounts& accounts);

} // namespace shop
