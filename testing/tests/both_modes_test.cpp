// The test support itself: both roads log in and reach the same server, and a refused login is
// refused the same way.
#include <gtest/gtest.h>

#include "platform/data/MemTable.h"
#include "platform/net/NetErrors.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

namespace testkit {
namespace both_modes_test {

class TestKit : public BothModes {};

TEST_P(TestKit, LoggedInWithRightsOnTheRoadOfTheMode) {
    EXPECT_EQ(Ws().Module().ClientSQLCon.IsLocal(), Local());
    EXPECT_EQ(::LocalMode(), Local());
    ASSERT_TRUE(Ws().Module().CDSPrava);
    EXPECT_GT(Ws().Module().CDSPrava->RecordCount(), 0);
    EXPECT_FALSE(Ws().Proxy().GetServerTime().empty());
    // One firm store behind both roads.
    Server().FirmExec(
        "CREATE TABLE DBKart.Probe(Id INTEGER); INSERT INTO DBKart.Probe VALUES (7);");
    std::string res;
    EXPECT_TRUE(Ws().Proxy().GetSQLResultFields("SELECT Id FROM DBKart.Probe", "Id", res, 1));
    EXPECT_EQ(res, "7");
}

TEST_P(TestKit, WrongPasswordIsRefused) {
    Server().AddUser(12, "Иван Петров", "x1234", false);
    EXPECT_THROW(Workstation(Server(), GetParam(), {12, "грешна", 1}), net::AuthenticationError);
    Relogin({12, "x1234", 1});
    EXPECT_EQ(Ws().Proxy().GetServerTime().empty(), false);
}

PELVA_BOTH_MODES(TestKit);

} // namespace both_modes_test
} // namespace testkit
