// Registers the sales settings only administrators write.
#include "sales/posting/SalesSettings.h"

#include "server/api/ProtectedSettings.h"

namespace sales {

void RegisterSalesSettings(server::ProtectedSettings& settings) {
    settings.Protect({
        // The users for whom the invoice's copy (1/703/789/723) is on.
        {550, 5, 5, 0},
        // The users who may change the account of a distribution protocol.
        {4, 802, 880, 858},
        // The users the lock of the sales prices (1/703/789/3001) does not hold.
        {1, 703, 789, 3002},
    });
}

} // namespace sales
