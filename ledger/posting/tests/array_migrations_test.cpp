// The tables of the daily and archive arrays from their shared definitions, and the journal
// table: a fresh firm gets them with indexes named after their own tables, and a firm made by
// earlier versions is brought level without anything applied twice or lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "ledger/posting/tests/MigratedSession.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace array_migrations_test {

class ArrayMigrations : public ledger::test::MigratedSession {
protected:
    void SetUp() override { OpenMigrated("ledger-arrays"); }
    std::string Schema(const char* alias) { return session_->SchemaName(alias); }
    // "index:table" of the alias's indexes of its own making, in name order.
    std::string Indexes(const char* alias) {
        const data::Value v = Db().QueryValue(
            "SELECT group_concat(name || ':' || tbl_name, ' ') FROM (SELECT name, tbl_name FROM "
            "\"" +
            Schema(alias) +
            "\".sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name)");
        return v.IsNull() ? "" : v.AsString();
    }
};

TEST_F(ArrayMigrations, EachArrayGetsItsOwnTablesAndIndexNames) {
    EXPECT_EQ(Indexes("DbSysD"), "SYS_VD_D_Arh:SYS_VD_D SYS_VD_D_NDoc:SYS_VD_D "
                                 "SYS_VS_D_Arh:SYS_VS_D S_MST_D_Arh:S_MST_D");
    EXPECT_EQ(Indexes("DbSysA"), "ArchiveChanges_Tbl:ArchiveChanges "
                                 "SYS_VD_A_Arh:SYS_VD_A SYS_VD_A_NDoc:SYS_VD_A "
                                 "SYS_VS_A_Arh:SYS_VS_A S_MST_A_Arh:S_MST_A");
    for (const char* t :
         {"SYS_VD_A", "SYS_VR_A", "SYS_VS_A", "S_MST_A", "S_AMS_A", "S_AMK_A", "S_GK_A", "S_OV_A"})
        EXPECT_TRUE(session_->TableExists("DbSysA", t)) << t;
    for (const char* t :
         {"SYS_VD_D", "SYS_VR_D", "SYS_VS_D", "S_MST_D", "S_AMS_D", "S_AMK_D", "S_GK_D", "S_OV_D"})
        EXPECT_TRUE(session_->TableExists("DbSysD", t)) << t;
    EXPECT_FALSE(session_->TableExists("DbSysA", "SYS_VD_D"));
    EXPECT_TRUE(session_->TableExists("DBSys", "SAVAR"));
    // Applying again changes nothing.
    EXPECT_EQ(data::ApplyRegisteredMigrations(*session_), 0);
}

TEST_F(ArrayMigrations, AnOlderFirmKeepsItsRowsAndGetsTheArchiveIndexNames) {
    // As an earlier version left it: the archive's indexes under the daily names, the journal
    // table recorded by the documents library, neither the journal's nor the index fix's
    // migration recorded by the ledger.
    const std::string a = "\"" + Schema("DbSysA") + "\".";
    const std::string sys = "\"" + Schema("DBSys") + "\".";
    Db().ExecuteScript("DROP INDEX " + a + "SYS_VD_A_Arh; DROP INDEX " + a +
                       "SYS_VD_A_NDoc;"
                       "DROP INDEX " +
                       a + "SYS_VS_A_Arh; DROP INDEX " + a +
                       "S_MST_A_Arh;"
                       "CREATE INDEX " +
                       a +
                       "SYS_VD_D_Arh ON SYS_VD_A (SAR1, SAR2);"
                       "CREATE INDEX " +
                       a +
                       "SYS_VD_D_NDoc ON SYS_VD_A (NED, NDoc);"
                       "CREATE INDEX " +
                       a +
                       "SYS_VS_D_Arh ON SYS_VS_A (SAR1, SAR2);"
                       "CREATE INDEX " +
                       a +
                       "S_MST_D_Arh ON S_MST_A (SAR1, SAR2);"
                       "DELETE FROM " +
                       a +
                       "_migrations WHERE Id = '0008_archive_index_names';"
                       "DELETE FROM " +
                       sys +
                       "_migrations WHERE Id = '0007_savar_journal';"
                       "INSERT INTO " +
                       sys +
                       "_migrations VALUES ('pelva_documents', '0101_savar_journal', "
                       "'2024-01-01 10:00:00');"
                       "INSERT INTO " +
                       sys +
                       "SAVAR (STName, STAlias, Sud, SKods) VALUES ('Mat', 'DBKart', "
                       "'A', 1);"
                       "INSERT INTO " +
                       a +
                       "SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2) VALUES (2024, 3, 888, 5, 6);");
    ASSERT_EQ(Indexes("DbSysA"), "ArchiveChanges_Tbl:ArchiveChanges "
                                 "SYS_VD_D_Arh:SYS_VD_A SYS_VD_D_NDoc:SYS_VD_A "
                                 "SYS_VS_D_Arh:SYS_VS_A S_MST_D_Arh:S_MST_A");
    EXPECT_EQ(data::ApplyRegisteredMigrations(*session_), 2);
    EXPECT_EQ(Indexes("DbSysA"), "ArchiveChanges_Tbl:ArchiveChanges "
                                 "SYS_VD_A_Arh:SYS_VD_A SYS_VD_A_NDoc:SYS_VD_A "
                                 "SYS_VS_A_Arh:SYS_VS_A S_MST_A_Arh:S_MST_A");
    EXPECT_EQ(Db().QueryValue("SELECT count(*) FROM " + sys + "SAVAR").AsLargeInt(), 1);
    EXPECT_EQ(Db().QueryValue("SELECT count(*) FROM " + a + "SYS_VD_A").AsLargeInt(), 1);
    EXPECT_EQ(data::ApplyRegisteredMigrations(*session_), 0);
}

} // namespace array_migrations_test
