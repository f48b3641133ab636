// The test server's data directory: a copy of the ready one, the demo firm as the first start
// makes it, and each test's writes its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "appserver/AppServer.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/ReadyDataDir.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace ready_data_dir_test {

// The firm's name as the seed writes it; each of the two tests below renames the firm and
// must find the seeded name first, whichever runs first and in whichever process.
constexpr const char* kFirmText = "SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = 'F_Text'";

std::string FirmText(testkit::TestServer& server) {
    return server.OpenFirm()->Db().QueryValue(kFirmText).AsString();
}

void RenameAndCheck(const std::string& name) {
    testkit::TestServer server("ready-dir-writer");
    EXPECT_EQ(FirmText(server), appserver::kDemoFirmName);
    server.FirmExec("UPDATE DBPelva.Firma SET ST_Value = '" + name + "' WHERE ST_Name = 'F_Text'");
    EXPECT_EQ(FirmText(server), name);
    testkit::TestServer other("ready-dir-other");
    EXPECT_EQ(FirmText(other), appserver::kDemoFirmName);
}

TEST(ReadyDataDir, FirstWriterSeesOnlyItsOwnRow) {
    RenameAndCheck("Първа тестова фирма");
}

TEST(ReadyDataDir, SecondWriterSeesOnlyItsOwnRow) {
    RenameAndCheck("Втора тестова фирма");
}

TEST(ReadyDataDir, CopyIsTheFirstStartsFirmAndLogsIn) {
    testkit::TestServer server("ready-dir-login");
    for (auto mode : {testkit::Mode::Local, testkit::Mode::Server}) {
        testkit::Workstation ws(server, mode);
        EXPECT_EQ(ws.Session().CurrentUserNo, appserver::kAdminUserId) << ModeName(mode);
    }
    // The copied log is not the test's: it starts with this server's own lines.
    const auto log = core::ReadWholeFile(server.Dir() + "/data/logs/server.log").value_or("");
    EXPECT_EQ(log.find("Първо стартиране"), std::string::npos);
}

TEST(ReadyDataDir, GeneratedPasswordStartsFromNothing) {
    appserver::ServerOptions o;
    o.DataDir = core::TempRoot() + "/pelva-ready-dir-generated";
    std::filesystem::remove_all(o.DataDir);
    EXPECT_FALSE(testkit::CopyReadyDataDir(o));
    EXPECT_FALSE(std::filesystem::exists(o.DataDir));
}

} // namespace ready_data_dir_test
