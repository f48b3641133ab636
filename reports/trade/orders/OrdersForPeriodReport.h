// The customers' orders of a period (3/313/817): all of them by number, by customer, by customer
// group, or the closed ones with their averages; printed on TfmRepVavFakt.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace trade {

// 1 summary, 2 by customer, 3 by customer group, 4 closed orders.
enum class OrdersKind { Summary = 1, ByCustomer = 2, ByGroup = 3, Closed = 4 };

struct OrdersParams {
    core::DateTime From{}, To{};
    OrdersKind Kind = OrdersKind::Summary;
    std::string Customer; // kind 2; empty: all
    std::string Group;    // kind 3; empty: all
    bool Detailed = true; // kinds 3 and 4: "Подробна" prints every order
    std::string Title;
};

// The closed orders' line: how many, the average unit price of their lines and the average
// value of an order, both from the totals of all the closed orders.
std::string ClosedOrdersText(int orders, double priceSum, int priceLines, double valueSum);

void ReportOrdersForPeriod(const std::string& Title);
// The orders under the layout; false after "Нямa данни!!!" when there are none.
bool BuildOrdersForPeriod(const OrdersParams& P);

} // namespace trade
