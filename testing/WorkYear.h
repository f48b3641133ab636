// The session a document window's test works in: the firm's display masks, the work year and the
// open period, set in one place.
#pragma once
#include <string>

#include "common/ClientSession.h"
#include "platform/core/DateTime.h"

namespace testkit {

struct WorkYear {
    int Year = 0;                   // the work year; 0 leaves it as it is
    int FirstYear = 0;              // the period opens on 1 January of it; 0: Year
    int LastYear = 0;               // and closes on 31 December of it; 0: Year
    std::string Amount = "0.00";    // the amounts' mask; empty leaves the masks as they are
    bool CurrencyAmounts = true;    // the currency amounts take the amounts' mask
    bool Prices = true;             // the prices take the amounts' mask
    std::string Quantity = "0.000"; // empty leaves the quantities' mask as it is
};

// Sets the current session as `w` says and returns it.
inline common::ClientSession& UseWorkYear(const WorkYear& w) {
    auto& s = common::CurrentSession();
    if (!w.Amount.empty()) {
        s.AmountMask = w.Amount;
        if (w.CurrencyAmounts)
            s.CurrencyAmountMask = w.Amount;
        if (w.Prices)
            s.PriceMask = w.Amount;
    }
    if (!w.Quantity.empty())
        s.QuantityMask = w.Quantity;
    if (w.Year != 0)
        s.WorkYear = w.Year;
    const int first = w.FirstYear != 0 ? w.FirstYear : w.Year;
    const int last = w.LastYear != 0 ? w.LastYear : w.Year;
    if (first != 0)
        s.WorkPeriodStart = core::EncodeDate(first, 1, 1);
    if (last != 0)
        s.WorkPeriodEnd = core::EncodeDate(last, 12, 31);
    return s;
}

} // namespace testkit
