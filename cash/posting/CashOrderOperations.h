// The server's print data of the currency cash orders, built from the stored order, and the
// cash tables the workstation writes.
#pragma once

namespace server {
class TServerMethods1Registry;
class TableWriteRights;
} // namespace server

namespace cash {

// Registers the cash operations, the document types of the orders in leva (7073, 7077) and in
// currency (7072, 7076), and the currency cash accounts with the right of the system settings
// that write them; the application server calls it at start.
void RegisterCashOperations(server::TServerMethods1Registry& registry,
                            server::TableWriteRights& writes);

} // namespace cash
