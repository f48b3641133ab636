// The Intrastat operations registered with the application server.
#pragma once
#include "server/api/TServerMethods1Ops.h"

namespace vat {

// The generation of a month, the editing of the rows and the declaration counters; the server
// calls it at start beside the other subsystems' registrations.
void RegisterIntrastatOperations(server::TServerMethods1Registry& registry);

} // namespace vat
