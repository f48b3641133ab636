// The balances of a shop's accounts at its levels to a month: what the shop documents' row
// editors derive the unit sale price, markup and VAT from.
#pragma once
#include "shop/posting/ShopAnalytics.h"

namespace data {
class Session;
}

namespace shop {

// Value and quantity balances of the shop, markup and VAT accounts; the markup and VAT ones as
// absolute values (they are kept on the credit side).
struct ShopBalanceFigures {
    double ShopValue = 0, ShopQty = 0;
    double MarkupValue = 0, MarkupQty = 0;
    double VatValue = 0, VatQty = 0;
};

// The balances to `month` of `year` (the opening and months 1 to month) at the same levels on
// the three accounts of Mag_params; all 0 for an account not set.
ShopBalanceFigures ReadShopBalances(data::Session& db, const ShopAccounts& accounts, int year,
                                    int month, const ShopLevels& levels);

// The levels sent to the server: the five joined by tabs, and back.
std::string JoinShopLevels(const ShopLevels& levels);
ShopLevels SplitShopLevels(const std::string& text);

} // namespace shop
