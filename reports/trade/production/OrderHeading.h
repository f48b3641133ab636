// The heading of the reports of one customer order: the order asked, its header, its customer
// and its first line, as the templates' variables.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace trade {

struct OrderHeading {
    std::string Order, Date, Customer, CustomerName;
    std::string Item, ItemName, Quantity, Unit; // the first order line
};

// Asks the order number; false when the ask was left. An empty number or one F_Zaiavki does not
// hold says "Няма заявка с този номер!" and answers false.
bool AskOrderHeading(OrderHeading& h);

// NZaqvka, Data, N_Kl, Ime_Kl, N_Mat, Ime_Mat, Kol_Mat, Mqrka.
std::vector<std::pair<std::string, std::string>> OrderHeadingVariables(const OrderHeading& h);

} // namespace trade
