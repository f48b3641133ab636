// The question whether a fiscal cash receipt is printed after a sale or a cash receipt is saved,
// and the change calculator that may follow it.
#pragma once
#include <functional>
#include <string>

namespace printing {

// The change calculator "Изчисляване на ресто" of the retail shop: shows the amount due with the
// caption of its top panel; true with the cash paid when the cashier accepted one.
using ChangeCalculator =
    std::function<bool(double amountDue, const std::string& caption, double& cashPaid)>;
// An empty function uninstalls.
void SetChangeCalculator(ChangeCalculator calculator);

// True when the receipt is to be printed: asks "Отпечатване на КБ?" where the firm's settings
// (1, 703, 788, 88 and 800, 8) say so; with Kind below 2 and setting (1, 703, 789, 887) on, the
// change calculator follows a True answer.
bool AskPrintFiscalReceipt(int Kind, double Amount);

} // namespace printing
