// The lists of a register's documents (SpisakProformi).
#include "reports/trade/operations/TradeOperations.h"

namespace trade {

void RegisterDocumentListOperations(server::TServerMethods1Registry&) {}

} // namespace trade
