// The server's print data of stored sales documents.
#pragma once

namespace server {
class TableWriteRights;
class TServerMethods1Registry;
} // namespace server

namespace printing {

// The print data operations, and the chains' order-data tables whose value (Zip) the holders of
// the prints that ask for it may change.
void RegisterSalesPrintOperations(server::TServerMethods1Registry& registry,
                                  server::TableWriteRights& writes);

} // namespace printing
