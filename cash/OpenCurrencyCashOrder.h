// Opens the currency cash order windows from the menu features 7072 and 7076.
#pragma once
#include <string>

namespace cash {

class CashOrderWindow;

// The receipt (payment false) or payment order window captioned by the menu, its Tag the
// feature; nullptr after the message when the rows' structure cannot be read.
CashOrderWindow* OpenCurrencyCashOrder(bool payment, const std::string& caption, int menu1,
                                       int menu2, int feature);

// Registers the openers under OpenCurrencyCashReceiptOrder and OpenCurrencyCashPaymentOrder.
void RegisterCurrencyCashOrders();

} // namespace cash
