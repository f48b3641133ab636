// The server's monthly procedures that sit beside the VAT ones.
#pragma once
#include "server/api/TServerMethods1Ops.h"

namespace vat {

// ClearMonthPostings and TronvelaSeb.
void RegisterVatMonthOperations(server::TServerMethods1Registry& registry);

} // namespace vat
