// Aliases of a data directory on one connection: cross-alias joins, Temp per session, names.
#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/data/Session.h"
#include "platform/data/tests/TestDir.h"

using data::Session;
using data::Value;

TEST(Session, JoinsTablesOfTwoAliasesWithBoundDate) {
    testutil::TestDir dir;
    Session s(dir.Path());
    auto& db = s.Db();
    // Both aliases are reached through one connection, which is what lets a single statement join
    // their tables.
    db.ExecuteScript("CREATE TABLE DBSysA.S_MST_A(Nom INTEGER, DataDoc DATE, Kont INTEGER);"
                     "CREATE TABLE DBKart.Kont(Kod INTEGER, Name VARCHAR(40) COLLATE BG);");
    db.Execute("INSERT INTO DBKart.Kont VALUES (?, ?)", {7, "Иванов ЕООД"});
    db.Execute("INSERT INTO DBKart.Kont VALUES (?, ?)", {8, "Петров ООД"});
    db.Execute("INSERT INTO DBSysA.S_MST_A VALUES (?, ?, ?)", {1, core::EncodeDate(2019, 3, 1), 7});
    db.Execute("INSERT INTO DBSysA.S_MST_A VALUES (?, ?, ?)",
               {2, core::EncodeDate(2019, 3, 20), 8});
    db.Execute("INSERT INTO DBSysA.S_MST_A VALUES (?, ?, ?)", {3, core::EncodeDate(2019, 4, 2), 7});

    auto st = db.Prepare("SELECT m.Nom, k.Name FROM DBSysA.S_MST_A m "
                         "JOIN DBKart.Kont k ON k.Kod = m.Kont "
                         "WHERE m.DataDoc >= :From AND m.DataDoc < :To ORDER BY m.Nom");
    // Parameters are numbered from 1 in the order they appear, while the result columns below are
    // counted from 0.
    st.Bind(1, core::EncodeDate(2019, 3, 15));
    st.Bind(2, core::EncodeDate(2019, 5, 1));
    std::vector<std::string> got;
    while (st.Step())
        got.push_back(st.ColumnText(0) + " " + st.ColumnText(1));
    // The range includes From and excludes To. Document 1 of 1 March falls before 15 March and is
    // left out; 2 and 3 remain, in the order of Nom.
    EXPECT_EQ(got, (std::vector<std::string>{"2 Петров ООД", "3 Иванов ЕООД"}));
    // Alias and table names are matched without regard to case.
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM dbsysa.s_mst_a").AsLargeInt(), 3);
}

TEST(Session, AliasesAreFilesOfTheDataDirectory) {
    testutil::TestDir dir;
    {
        // The inner block ends this session before the next one opens, so the table and its row
        // must come from the files.
        Session s(dir.Path());
        s.Db().ExecuteScript("CREATE TABLE DBKart.Kart(Kod INTEGER)");
        s.Db().Execute("INSERT INTO DBKart.Kart VALUES (5)");
        for (const auto& a : Session::Aliases()) {
            // Temp has no file in the directory, so it is left out of the check.
            if (!Session::IsTempAlias(a)) {
                EXPECT_TRUE(core::FileExists(dir.Path() + "/" + a + ".db")) << a;
            }
        }
        // The file name takes the alias's own spelling, not the caller's.
        EXPECT_EQ(s.FilePath("dbkart"), dir.Path() + "/DBKart.db");
    }
    Session again(dir.Path());
    EXPECT_TRUE(again.TableExists("DBKART", "kart"));
    EXPECT_EQ(again.Db().QueryValue("SELECT Kod FROM DBKart.Kart").AsLargeInt(), 5);
}

TEST(Session, TempIsPrivateToTheSession) {
    testutil::TestDir dir;
    Session a(dir.Path());
    // Both sessions are open on the same directory at once, so only the Temp alias can keep the
    // table from the second.
    Session b(dir.Path());
    a.Db().ExecuteScript("CREATE TABLE " + a.QualifiedName("Temp", "RPrintFakt") + "(x INTEGER)");
    a.Db().Execute("INSERT INTO Temp.RPrintFakt VALUES (1)");
    EXPECT_TRUE(a.TableExists("temp", "RPrintFakt"));
    EXPECT_FALSE(b.TableExists("Temp", "RPrintFakt"));
    EXPECT_TRUE(a.FilePath("Temp").empty());
}

TEST(Session, NamesAreCheckedBeforeTheyReachSql) {
    testutil::TestDir dir;
    Session s(dir.Path());
    // The alias is rewritten to its registered spelling, the table name stays as given, and both
    // are quoted.
    EXPECT_EQ(s.QualifiedName("dbsysa", "S_MST_A"), "\"DbSysA\".\"S_MST_A\"");
    EXPECT_EQ(s.SchemaName("TEMP"), "temp");
    EXPECT_THROW(s.QualifiedName("NoSuchAlias", "T"), core::Error);
    // A quote inside the name would end the quoted identifier early and let the rest run as SQL,
    // so the name is refused.
    EXPECT_THROW(s.QualifiedName("DBKart", "T\"; DROP TABLE x; --"), core::Error);
    // An alias must match whole: DBKart with a character added is unknown.
    EXPECT_FALSE(Session::FindAlias("DBKart2").has_value());
    EXPECT_EQ(*Session::FindAlias("dbsysd"), "DbSysD");
}
