// Who sees stock values, and the zero test under a display mask.
#include "reports/stock/operations/StockListRules.h"

#include "platform/core/Format.h"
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
    std::string text = core::FormatFloat(mask, value);
    if (!text.empty() && text.front() == '-')
        text.erase(0, 1);
    return text == core::FormatFloat(mask, 0.0);
}

} // namespace stock
