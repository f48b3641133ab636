// The report designer's server operations: the reading of a report definition and of the
// operands and cell levels of its formulas.
#pragma once
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace designer {

// The highest report number.
constexpr int kMaxReportNumber = 999999;

void RegisterDesignerOperations(server::TServerMethods1Registry& registry,
                                server::TableWriteRights& writes);

} // namespace designer
