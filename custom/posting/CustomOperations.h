// The customer-specific features' half on the server: their operations and the tables they let
// workstations write.
#pragma once
#include "server/api/TServerMethods1Ops.h"

namespace server {
class TableWriteRights;
}

namespace custom {

// The article-code generators' serials, packaging indexes and tape recipes; the tape table of
// 4/540/542; the partner mapping of 4/701/789.
void RegisterCustomOperations(server::TServerMethods1Registry& methods,
                              server::TableWriteRights& tableWrites);

} // namespace custom
