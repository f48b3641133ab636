// Writes wait for the disk unless the server is told otherwise (tests' temporary folders).
#include <gtest/gtest.h>

#include "appserver/AppServer.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace sync_writes_test {

int Synchronous(testkit::TestServer& server) {
    auto firm = server.OpenFirm();
    return static_cast<int>(firm->Db().QueryValue("PRAGMA DBSys.synchronous").AsLargeInt());
}

TEST(SyncWrites, TheProgramsDefaultWaitsForTheDisk) {
    EXPECT_TRUE(appserver::ServerOptions{}.SyncWrites);
    testkit::TestServer server("sync-default",
                               [](appserver::ServerOptions& o) { o.SyncWrites = true; });
    EXPECT_EQ(Synchronous(server), 2); // FULL: the write-ahead log is synced at every commit
}

TEST(SyncWrites, TestFoldersSkipIt) {
    testkit::TestServer server("sync-off");
    EXPECT_EQ(Synchronous(server), 0); // OFF
}

} // namespace sync_writes_test
