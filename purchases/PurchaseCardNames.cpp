// Card names of the purchase windows through the number-to-name lookup.
#include "purchases/PurchaseCardNames.h"

#include <exception>

#include "common/KartLookup.h"
#include "platform/core/Text.h"

namespace purchases {

std::string CardName(const char* table, const char* field, const std::string& key) {
    std::string res;
    try {
        if (!common::KartNoToName("FBDATA", table, field, core::Trim(key), res, true))
            res.clear();
    } catch (const std::exception&) {
        res.clear();
    }
    return res;
}

} // namespace purchases
