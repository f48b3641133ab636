// The application server's budget operations: adding a row under the next free code, deleting
// a row with everything under it, taking over the previous year and recalculating a year; and
// the budget tables the workstation writes.
#pragma once
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace bank {

// Registers the operations (each checks the right of 4/950/951 or 3/955/9551, the
// recalculation also 3/955/9552) and the write rights of BUJET and BUJLang.
void RegisterBudgetOperations(server::TServerMethods1Registry& registry,
                              server::TableWriteRights& writes);

} // namespace bank
