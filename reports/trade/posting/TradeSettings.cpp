// Registers the trade analyses' settings only administrators write.
#include "reports/trade/posting/TradeSettings.h"

#include "server/api/ProtectedSettings.h"

namespace trade {

void RegisterTradeSettings(server::ProtectedSettings& settings) {
    // The users who see the sales analysis without the filter by warehouses (full access).
    settings.Protect({{3, 310, 3102, 102}});
}

} // namespace trade
