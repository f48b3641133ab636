// The display masks the login leaves in the session: amounts, currency amounts and prices with
// two decimals, quantities with three.
#pragma once
#include "common/ClientSession.h"

namespace testkit {

inline common::ClientSession& MaskedSession() {
    auto& s = common::CurrentSession();
    s.AmountMask = s.CurrencyAmountMask = s.PriceMask = "#,##0.00";
    s.QuantityMask = "#,##0.000";
    return s;
}

} // namespace testkit
