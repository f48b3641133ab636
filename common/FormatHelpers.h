// Small text helpers: the amount mask for a currency and the group code of a dotted code.
#pragma once
#include <string>

namespace common {

// AmountMask for the local currency (Nastr_4_802_700_5), CurrencyAmountMask for any other.
void AmountMaskForCurrency(const std::string& Currency, std::string& Res);
// The characters of S before its first "."; all of S when it has none.
void PrefixBeforeDot(const std::string& S, std::string& Res);

} // namespace common
