// Currency masks and dotted-code prefixes.
#include "common/FormatHelpers.h"

#include "common/ClientSession.h"

namespace common {

void AmountMaskForCurrency(const std::string& Currency, std::string& Res) {
    Res = Currency == CurrentSession().Nastr_4_802_700_5 ? CurrentSession().AmountMask
                                                         : CurrentSession().CurrencyAmountMask;
}

void PrefixBeforeDot(const std::string& S, std::string& Res) {
    Res = S.substr(0, S.find('.'));
}

} // namespace common
