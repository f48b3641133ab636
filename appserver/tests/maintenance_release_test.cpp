// A firm the store's maintenance held when the server ended is free again at the next start:
// only a running maintenance holds a firm, and nothing else would release it.
#include <gtest/gtest.h>

#include "appserver/AppServer.h"
#include "appserver/ServerStore.h"
#include "testing/TestServer.h"

namespace appserver {
namespace maintenance_release_test {

TEST(MaintenanceRelease, AFirmLeftInMaintenanceIsFreeAfterARestart) {
    testkit::TestServer server("maintenance-release");
    ASSERT_TRUE(server.Server().Store().SetFirmMaintenance(kDemoFirmId, true));
    ASSERT_TRUE(server.Server().Store().FindFirm(kDemoFirmId)->Maintenance);
    server.Restart();
    EXPECT_FALSE(server.Server().Store().FindFirm(kDemoFirmId)->Maintenance);
    EXPECT_TRUE(server.Server().Store().ReleaseFirmsInMaintenance().empty());
}

} // namespace maintenance_release_test
} // namespace appserver
