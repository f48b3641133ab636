// The currency cash book: the settings checked, the currency, cashier and branch asked by the
// option, the period and filter, the server's book in the layout TQValKasKn.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace cash {

void PrintCurrencyCashBook(const std::string& Caption);

// The book of the codes for the period; false when the server had nothing.
bool BuildCurrencyCashBook(const std::string& Currency, const std::string& Cashier,
                           const std::string& Branch, core::DateTime From, core::DateTime To,
                           bool WithoutReversals);

} // namespace cash
