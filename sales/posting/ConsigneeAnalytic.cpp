// The consignee analytic and the reading of its length setting.
#include "sales/posting/ConsigneeAnalytic.h"

#include <cmath>

#include "platform/core/Amount.h"
#include "platform/core/Text.h"

namespace sales {

int ConsigneeLengthFromSetting(const std::string& setting) {
    const std::string text = core::Trim(setting);
    if (text.empty())
        return kDefaultConsigneeLength;
    const double n = std::round(core::ParseAmountDef(text, 0));
    // The negated test also turns down NaN, and the range is checked before the cast to int. "0.4"
    // rounds to 0 and gives 9.
    if (!(n >= 1) || n > kMaxConsigneeLength)
        return kDefaultConsigneeLength;
    return static_cast<int>(n);
}

std::string MakeConsigneeAnalytic(const std::string& custNo, int length) {
    // With length 9 a nine-character number is still doubled, to 19 characters; a ten-character
    // one stays alone.
    if (core::Length(custNo) > length)
        return custNo;
    return custNo + "-" + custNo;
}

} // namespace sales
