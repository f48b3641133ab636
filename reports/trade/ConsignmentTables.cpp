// The consigned goods tables and their picker.
#include "reports/trade/TradeServices.h"

namespace trade {

void InstallConsignmentTables() {}

} // namespace trade
