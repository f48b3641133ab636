// The list price of an article through the server.
#include "documents/GoodsPrices.h"

#include <cstdio>

#include "common/ServerAccess.h"
#include "server/TServerMethods1Client.h"

namespace documents {

GoodsPrice GetGoodsListPrice(core::DateTime date, const std::string& article,
                             const std::string& priceList, const std::string& currency) {
    GoodsPrice r;
    const auto p = core::DecodeDate(date);
    // Ten characters and the closing null fit easily: 5 March 2024 becomes "05.03.2024".
    char day[16];
    std::snprintf(day, sizeof day, "%02d.%02d.%04d", p.day, p.month, p.year);
    // The price is the call's result, while the promotion mark and list discount are handed over
    // as r's own fields for the call to fill.
    r.Price = common::ConnectedServer().GetPrice_Stoka(day, article, priceList, r.Promo,
                                                       r.ListDiscount, currency, "", "", "");
    return r;
}

} // namespace documents
