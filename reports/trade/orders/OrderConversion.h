// The customers' orders of a number range made into sales documents, each through the sales
// invoice window's own road and saved as one document.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace trade {

// The numbers of the stored orders (F_Zaiavki) that read as whole numbers from `from` to `to`,
// in their numeric order.
std::vector<std::string> OrdersInRange(std::int64_t from, std::int64_t to);

// Menu 2/810/603 (Vid 1, invoices) and 2/810/604 (Vid 0, sales documents): asks the range and
// the kind (the start preset from the setting 2/810/Feature key 1), then makes each order of
// the range into a sales invoice. An order that cannot be made is named with its reason in the
// closing message; the others go on.
void ConvertOrdersToInvoices(int Vid, std::int64_t Feature);

} // namespace trade
