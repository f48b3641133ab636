// The packaging customer's operations on the server: the import of technology operations into
// recipe '9999', the packing-lists and printing-cylinders reports, and the production reports
// whose computation is not available.
#pragma once
#include "server/api/TServerMethods1Ops.h"

namespace custom {

void RegisterPackagingOperations(server::TServerMethods1Registry& methods);

} // namespace custom
