// The workstation procedure DeleteOrders of 2/810/602 (all orders, after the service access code)
// and 2/810/610 (the orders up to a year and month).
#pragma once

namespace admin {

// Mode 0 all orders, 1 up to the year and month asked; any other mode only says it is done.
void RunDeleteOrders(int mode);

void RegisterOrderDeletionRun();

} // namespace admin
