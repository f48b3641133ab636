// The price of an article in a price list, asked of the application server (in local mode the
// server in this process).
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace documents {

struct GoodsPrice {
    double Price = -1;  // -1: the list has no price for the article
    bool Promo = false; // the promotion price of the list applies at the date
    double ListDiscount = 0;
};

// The article's price in the list at the date, in the currency (empty: the local currency).
// Throws core::Error when the server refuses (an unknown rate, a code too long).
GoodsPrice GetGoodsListPrice(core::DateTime date, const std::string& article,
                             const std::string& priceList, const std::string& currency);

} // namespace documents
