// Stock moved in tests through the server as the manual posting saves it: one posting between
// two account paths with an amount and a quantity on a date.
#pragma once
#include <array>
#include <string>

class TServerMethods1Client;

namespace testkit {

// An account and its first two analytic levels ("304", "1", "100"); empty levels stay empty.
using StockPath = std::array<std::string, 3>;

// Dt `debit` Kt `credit`, `amount` with `quantity` on the stock side (the side whose path has
// an article level), dated `date` ("dd.MM.yyyy"). True when stored, otherwise false with the
// server's reason in `why`.
bool PostStockMovement(TServerMethods1Client& proxy, const StockPath& debit,
                       const StockPath& credit, double amount, double quantity,
                       const std::string& date, std::string* why = nullptr);

} // namespace testkit
