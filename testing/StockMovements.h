// Stock moved in tests through the server as the manual posting saves it: one posting between
// two account paths with an amount and a quantity on a date.
#pragma once
#include <array>
#include <cstdint>
#include <string>

class TServerMethods1Client;

namespace testkit {

// An account and its first two analytic levels ("304", "1", "100"); empty levels stay empty.
using StockPath = std::array<std::string, 3>;

// Dt `debit` Kt `credit`, `amount` with `quantity` on the stock side (the side whose path has
// an article level), dated `date` ("dd.MM.yyyy"). True when stored, otherwise false with the
// server's reason in `why`; the document's archive numbers in sar1 and sar2 when given.
bool PostStockMovement(TServerMethods1Client& proxy, const StockPath& debit,
                       const StockPath& credit, double amount, double quantity,
                       const std::string& date, std::string* why = nullptr,
                       std::int64_t* sar1 = nullptr, std::int64_t* sar2 = nullptr);

} // namespace testkit
