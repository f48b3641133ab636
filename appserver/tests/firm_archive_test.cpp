// The archive copy of a firm's files on the server: a consistent copy that opens and checks,
// kept inside the firm's archive folder, and refused to users without the right.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

namespace firm_archive_test {

namespace fs = std::filesystem;

class FirmArchive : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 2, 850, 817);"
                        "INSERT INTO DBPelva.Prava VALUES (13, 4, 802, 855);"
                        "INSERT INTO DBKart.EmOpak (Id, Text_Text) VALUES ('K', 'Кашон');");
        server.AddUser(13, "Мария Иванова", "y5678", false, {appserver::kDemoFirmId}, false);
    }
    fs::path ArchiveRoot() {
        return fs::path(Server().Server().Firms().FirmDir(appserver::kDemoFirmId)) / "archive";
    }
};

TEST_P(FirmArchive, TheCopyOpensPassesTheIntegrityCheckAndHoldsTheRows) {
    ASSERT_TRUE(Ws().Proxy().CreateArchive("  Копие 2024-12  "));
    const fs::path dir = ArchiveRoot() / "Копие 2024-12";
    for (const auto& alias : data::Session::Aliases()) {
        if (data::Session::IsTempAlias(alias))
            continue;
        const fs::path file = dir / (alias + ".db");
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::group_all, fs::perms::none);
        data::DatabaseOptions o;
        o.Create = false;
        o.ReadOnly = true;
        o.Wal = false;
        data::Database copy(file.string(), o);
        EXPECT_EQ(copy.QueryValue("PRAGMA integrity_check").AsString(), "ok") << alias;
    }
    data::DatabaseOptions o;
    o.Create = false;
    o.Wal = false;
    data::Database kart((dir / "DBKart.db").string(), o);
    EXPECT_EQ(kart.QueryValue("SELECT Text_Text FROM EmOpak WHERE Id = 'K'").AsString(), "Кашон");

    // An archive is never overwritten.
    EXPECT_FALSE(Ws().Proxy().CreateArchive("Копие 2024-12"));
}

TEST_P(FirmArchive, NamesThatLeaveTheArchiveFolderAreRefused) {
    const std::vector<std::string> names = {"",       "   ",  "..",      "../escape",         "a/b",
                                            "/tmp/x", "a\\b", ".hidden", std::string(65, 'x')};
    for (const auto& name : names) {
        EXPECT_FALSE(Ws().Proxy().CreateArchive(name)) << name;
    }
    EXPECT_FALSE(fs::exists(ArchiveRoot().parent_path().parent_path() / "escape"));
    EXPECT_FALSE(fs::exists("/tmp/x/DBKart.db"));
}

TEST_P(FirmArchive, OnlyTheHolderOfTheRightOrAnAdministratorMakesACopy) {
    Relogin({13, "y5678", appserver::kDemoFirmId});
    EXPECT_FALSE(Ws().Proxy().CreateArchive("m"));
    EXPECT_FALSE(fs::exists(ArchiveRoot() / "m"));
    Relogin({12, "x1234", appserver::kDemoFirmId});
    EXPECT_TRUE(Ws().Proxy().CreateArchive("i"));
    EXPECT_TRUE(fs::exists(ArchiveRoot() / "i" / "DBSys.db"));
}

PELVA_BOTH_MODES(FirmArchive);

} // namespace firm_archive_test
