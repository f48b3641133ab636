// The expense kinds of the material groups brought up to date over stored rows: each keeps its
// group and kind and is numbered 1, 2, ... in the order of its group.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace production {
namespace expense_kinds_migration_test {

TEST(ExpenseKindsMigration, StoredKindsKeepTheirGroupsAndAreNumbered) {
    const std::string dir =
        core::TempRoot() + "/pelva-expense-kinds-migration-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    std::vector<data::Migration> before, numbering;
    for (const data::Migration& m : data::RegisteredMigrations()) {
        if (m.Owner != "pelva_production_tables" || m.Alias != "DBProd")
            continue;
        (m.Id < "2004" ? before : numbering).push_back(m);
    }
    ASSERT_FALSE(numbering.empty());
    {
        data::Session session(dir);
        data::ApplyMigrations(session, before);
        session.Db().ExecuteScript(
            "INSERT INTO DBProd.UkazMS (GrMat, StatID) VALUES ('20', '4'), ('10', '2')");
        data::ApplyMigrations(session, numbering);
        EXPECT_EQ(session.Db()
                      .QueryValue("SELECT group_concat(ID || ':' || GrMat || ':' || StatID || ':' "
                                  "|| MatText, ' ') FROM (SELECT * FROM DBProd.UkazMS ORDER BY "
                                  "ID)")
                      .AsString(),
                  "1:10:2: 2:20:4:");
    }
    std::filesystem::remove_all(dir);
}

} // namespace expense_kinds_migration_test
} // namespace production
