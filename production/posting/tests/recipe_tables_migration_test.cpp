// The recipe tables brought up to date over stored lines: the lines keep their values and are
// numbered 1, 2, ... per recipe in the order of their resource.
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
namespace recipe_tables_migration_test {

TEST(RecipeTablesMigration, StoredLinesAreNumberedByResource) {
    const std::string dir =
        core::TempRoot() + "/pelva-recipe-migration-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    std::vector<data::Migration> before, numbering;
    for (const data::Migration& m : data::RegisteredMigrations()) {
        if (m.Owner != "pelva_production_tables" || m.Alias != "DBProd")
            continue;
        (m.Id < "2003" ? before : numbering).push_back(m);
    }
    ASSERT_FALSE(numbering.empty());
    {
        data::Session session(dir);
        data::ApplyMigrations(session, before);
        session.Db().ExecuteScript(
            "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol) VALUES ('P', '1', 2);"
            "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NeedId, Need_KolBrutto, "
            "Need_Tocki, PartFL) VALUES ('P', '1', 'B', 2, 1, 1), ('P', '1', 'A', 1.5, 0, 0), "
            "('P', '2', 'C', 3, 0, 0)");
        data::ApplyMigrations(session, numbering);
        EXPECT_EQ(session.Db()
                      .QueryValue("SELECT group_concat(ReceptaID || ':' || NoRed || ':' || NeedId "
                                  "|| ':' || Need_KolBrutto || ':' || Need_Tocki || ':' || "
                                  "PartFL || ':' || GroupNeeds, ' ') FROM (SELECT * FROM "
                                  "DBProd.RECNEEDS ORDER BY ReceptaID, NoRed)")
                      .AsString(),
                  "1:1:A:1.5:0.0:0:1 1:2:B:2.0:1.0:1:1 2:1:C:3.0:0.0:0:1");
        EXPECT_EQ(session.Db()
                      .QueryValue("SELECT Rec_Kol || '/' || SAR1 || '/' || \"DESC\" FROM "
                                  "DBProd.Recepti")
                      .AsString(),
                  "2.0/0/");
    }
    std::filesystem::remove_all(dir);
}

} // namespace recipe_tables_migration_test
} // namespace production
