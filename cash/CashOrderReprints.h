// The reprints of posted cash orders in leva and in currency: the year and the order's number
// asked, the order found in its register by number and year, and its print called.
#pragma once
#include <string>

namespace cash {

void ReprintCurrencyReceiptOrder(const std::string& Caption);
void ReprintCurrencyPaymentOrder(const std::string& Caption);
void ReprintReceiptOrderLv(const std::string& Caption);
// Preliminary: the payment orders of the two-pass mode (PreRKOLv) instead of the posted ones.
void ReprintPaymentOrderLv(const std::string& Caption, bool Preliminary);

void RegisterCashOrderReprints();

} // namespace cash
