// Who sees stock values, and the zero test under a display mask.
#include "reports/stock/posting/StockListRules.h"

#include <cmath>

#include "platform/core/Text.h"

namespace stock {

bool HideStockValues(bool firmHides, const std::string& exemptUsers, int userNo) {
    if (!firmHides)
        return false;
    const std::string user = std::to_string(userNo);
    for (const std::string& item : core::Split(exemptUsers, ','))
        if (core::Trim(item) == user)
            return false;
    return true;
}

bool IsZeroUnderMask(const std::string& mask, double value) {
    return ZeroUnderMask(mask)(value);
}

ZeroUnderMask::ZeroUnderMask(const std::string& mask) {
    int decimals = 0;
    const auto dot = mask.find('.');
    if (dot != std::string::npos)
        for (std::size_t i = dot + 1; i < mask.size() && (mask[i] == '0' || mask[i] == '#'); ++i)
            ++decimals;
    half_ = 0.5 * std::pow(10.0, -decimals);
}

bool ZeroUnderMask::operator()(double value) const {
    return std::fabs(value) < half_;
}

} // namespace stock
