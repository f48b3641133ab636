// Migrations: embedded at build time, applied once in order, recorded, and never losing rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/Paths.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/data/tests/TestDir.h"

using data::Migration;
using data::Session;

namespace migrations_test {

std::int64_t Count(Session& s, const std::string& sql) {
    return s.Db().QueryValue(sql).AsLargeInt();
}

std::vector<Migration> Embedded() {
    std::vector<Migration> out;
    for (const auto& m : data::RegisteredMigrations())
        if (m.Owner == "pelva_data_tests")
            out.push_back(m);
    return out;
}

TEST(Migrations, EmbeddedFilesAreRegisteredInOrder) {
    const auto list = Embedded();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Id, "0001_create_kart");
    EXPECT_EQ(list[1].Id, "0002_kart_add_mqrka");
    EXPECT_EQ(list[0].Alias, "DBKart");
    EXPECT_NE(list[1].Sql.find("'бр.'"), std::string::npos); // UTF-8 kept byte for byte
}

TEST(Migrations, AppliedOnceRecordedAndUserRowsKept) {
    testutil::TestDir dir;
    Session s(dir.Path());
    // Given in reverse order: they still run by Id.
    auto list = Embedded();
    std::reverse(list.begin(), list.end());
    EXPECT_EQ(data::ApplyMigrations(s, list), 2);
    EXPECT_EQ(Count(s, "SELECT count(*) FROM DBKart._migrations WHERE Owner = 'pelva_data_tests'"),
              2);
    s.Db().Execute("INSERT INTO DBKart.Kart(Kod, Name, Cena) VALUES (?, ?, ?)", {1, "Ябълки", 2.5});

    EXPECT_EQ(data::ApplyMigrations(s, list), 0);
    EXPECT_EQ(data::ApplyMigrations(s, Embedded()), 0);
    EXPECT_EQ(Count(s, "SELECT count(*) FROM DBKart.Kart"), 1);

    // A later migration runs alone, on the rows already there.
    list.push_back({"pelva_data_tests", "DBKart", "0003_kart_add_grupa",
                    "ALTER TABLE Kart ADD COLUMN Grupa INTEGER NOT NULL DEFAULT 0;"
                    "UPDATE Kart SET Grupa = 5"});
    EXPECT_EQ(data::ApplyMigrations(s, list), 1);
    EXPECT_EQ(s.Db().QueryValue("SELECT Mqrka || '/' || Grupa FROM DBKart.Kart").AsString(),
              "бр./5");

    // Another process (a new session) sees everything as applied.
    Session other(dir.Path());
    EXPECT_EQ(data::ApplyMigrations(other, list), 0);
}

TEST(Migrations, OneThatLosesDataOrFailsIsRolledBackAndNotRecorded) {
    testutil::TestDir dir;
    Session s(dir.Path());
    data::ApplyMigrations(s, Embedded());
    s.Db().Execute("INSERT INTO DBKart.Kart(Kod, Name) VALUES (1, 'a'), (2, 'b')");

    const std::vector<Migration> bad = {
        {"x", "DBKart", "0001_drop", "CREATE TABLE Other(a INTEGER); DROP TABLE Kart"},
        {"x", "DBKart", "0001_delete", "DELETE FROM Kart WHERE Kod = 2"},
        {"x", "DBKart", "0001_drop_column", "ALTER TABLE Kart DROP COLUMN Cena"},
        {"x", "DBKart", "0001_broken", "CREATE TABLE Other(a INTEGER); CREATE TABLE Kart(a)"},
        // Rows lost where no statement names the table: through a trigger, or the replacing of a
        // row that two others conflict with.
        {"x", "DBKart", "0001_trigger",
         "CREATE TABLE Other(a INTEGER); CREATE TRIGGER OtherIn AFTER INSERT ON Other BEGIN "
         "DELETE FROM Kart WHERE Kod = NEW.a; END; INSERT INTO Other VALUES (2)"},
        {"x", "DBKart", "0001_replace",
         "CREATE TABLE Other(a INTEGER); CREATE UNIQUE INDEX KartName ON Kart(Name);"
         "INSERT OR REPLACE INTO Kart(Kod, Name) VALUES (1, 'b')"},
        // Lost by a later statement than the first to name the table, or by a table made anew.
        {"x", "DBKart", "0001_later",
         "CREATE TABLE Other(a INTEGER); INSERT INTO Kart(Kod, Name) VALUES (3, 'c');"
         "DELETE FROM Kart WHERE Kod < 3"},
        {"x", "DBKart", "0001_anew",
         "CREATE TABLE Other(a INTEGER); DROP TABLE Kart; CREATE TABLE Kart(Kod INTEGER PRIMARY "
         "KEY, Name TEXT, Cena REAL, Mqrka TEXT)"},
        {"x", "DBKart", "0001_rename_column", "ALTER TABLE Kart RENAME COLUMN Cena TO Price"},
        {"x", "DBKart", "0001_rename", "CREATE TABLE Other(a); ALTER TABLE Kart RENAME TO Kart3"},
    };
    for (const auto& m : bad) {
        EXPECT_THROW(data::ApplyMigrations(s, {m}), core::Error) << m.Id;
        EXPECT_EQ(Count(s, "SELECT count(*) FROM DBKart.Kart"), 2) << m.Id;
        EXPECT_FALSE(s.TableExists("DBKart", "Other")) << m.Id;
    }
    EXPECT_EQ(Count(s, "SELECT count(*) FROM DBKart._migrations WHERE Owner = 'x'"), 0);
    EXPECT_EQ(Count(s, "SELECT count(*) FROM pragma_table_info('Kart', 'DBKart')"), 4);

    // Rebuilding a table with all its rows and columns is allowed.
    const Migration rebuild{"x", "DBKart", "0002_rebuild",
                            "CREATE TABLE Kart2(Kod INTEGER PRIMARY KEY, Name VARCHAR(80) COLLATE "
                            "BG NOT NULL, Cena CURRENCY, Mqrka VARCHAR(10), Belejka TEXT);"
                            "INSERT INTO Kart2(Kod, Name, Cena, Mqrka) "
                            "SELECT Kod, Name, Cena, Mqrka FROM Kart;"
                            "DROP TABLE Kart; ALTER TABLE Kart2 RENAME TO Kart"};
    EXPECT_EQ(data::ApplyMigrations(s, {rebuild}), 1);
    EXPECT_EQ(Count(s, "SELECT count(*) FROM DBKart.Kart"), 2);
    EXPECT_THROW(data::ApplyMigrations(s, {{"x", "Temp", "0001_t", "CREATE TABLE T(a)"}}),
                 core::Error);
}

TEST(Migrations, RowsLostThroughAForeignKeyAreCaught) {
    testutil::TestDir dir;
    Session s(dir.Path());
    const Migration tables{"x", "DBKart", "0001_tables",
                           "CREATE TABLE Grupi(Kod INTEGER PRIMARY KEY);"
                           "CREATE TABLE Stoki(Kod INTEGER PRIMARY KEY, Grupa INTEGER "
                           "REFERENCES Grupi(Kod) ON DELETE CASCADE);"
                           "INSERT INTO Grupi VALUES (1); INSERT INTO Stoki VALUES (10, 1)"};
    ASSERT_EQ(data::ApplyMigrations(s, {tables}), 1);
    // The group comes back, its goods do not.
    const Migration again{"x", "DBKart", "0002_again",
                          "DELETE FROM Grupi WHERE Kod = 1; INSERT INTO Grupi VALUES (1)"};
    try {
        data::ApplyMigrations(s, {tables, again});
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("редове от таблицата STOKI"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Count(s, "SELECT count(*) FROM DBKart.Stoki"), 1);
    // Rows of a table the migration makes and empties are its own.
    const Migration work{"x", "DBKart", "0002_work",
                         "CREATE TABLE Work(a); INSERT INTO Work VALUES (1); DELETE FROM Work;"
                         "DROP TABLE Work; UPDATE Stoki SET Grupa = 1"};
    EXPECT_EQ(data::ApplyMigrations(s, {tables, work}), 1);
}

TEST(Migrations, OneOwnerMayUseTheSameIdInSeveralAliases) {
    testutil::TestDir dir;
    Session s(dir.Path());
    const std::vector<Migration> list = {
        {"o", "DBSys", "0001_init", "CREATE TABLE Settings(K INTEGER)"},
        {"o", "DBPelva", "0001_init", "CREATE TABLE Users(U INTEGER)"},
        {"o", "DBPelva", "0002_more", "CREATE TABLE Rights(R INTEGER)"},
    };
    EXPECT_EQ(data::ApplyMigrations(s, list), 3);
    EXPECT_TRUE(s.TableExists("DBSys", "Settings"));
    EXPECT_TRUE(s.TableExists("DBPelva", "Users"));
    EXPECT_EQ(data::ApplyMigrations(s, list), 0);
    // The same owner, alias and Id with another text is a mistake.
    EXPECT_THROW(data::ApplyMigrations(s, {list[0], {"o", "dbsys", "0001_init", "SELECT 1"}}),
                 core::Error);
}

TEST(Migrations, TheDeclaredSchemaIsWhatTheyLeaveInEmptyFiles) {
    // Another owner's table in another alias, dropped again by a later migration of its own.
    auto list = Embedded();
    list.push_back({"other", "DBSys", "0001_a",
                    "CREATE TABLE Ostatak (Id INTEGER, Gone TEXT);"
                    "CREATE TABLE Temp1 (X INTEGER)"});
    list.push_back({"other", "DBSys", "0002_b",
                    "ALTER TABLE Ostatak DROP COLUMN Gone;"
                    "DROP TABLE Temp1"});
    const data::DeclaredSchema schema = data::DeclareSchema(list);
    ASSERT_EQ(schema.Tables().size(), 2u);
    const data::DeclaredTable* kart = schema.Find("dbkart", "KART");
    ASSERT_NE(kart, nullptr);
    EXPECT_EQ(kart->Alias, "DBKart");
    EXPECT_EQ(kart->Name, "Kart");
    EXPECT_EQ(kart->Columns, (std::vector<std::string>{"Kod", "Name", "Cena", "Mqrka"}));
    ASSERT_NE(schema.Find("DBSys", "Ostatak"), nullptr);
    EXPECT_EQ(schema.Find("DBSys", "Ostatak")->Columns, std::vector<std::string>{"Id"});
    EXPECT_EQ(schema.Find("DBSys", "Temp1"), nullptr);
    EXPECT_EQ(schema.Find("DBSys", "Kart"), nullptr); // another alias's
    // A migration that fails is named.
    list.push_back({"other", "DBSys", "0003_c", "ALTER TABLE Nowhere ADD COLUMN X"});
    try {
        data::DeclareSchema(list);
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("other/0003_c"), std::string::npos) << e.what();
    }
    // The registered migrations' schema is made once.
    EXPECT_EQ(&data::RegisteredSchema(), &data::RegisteredSchema());
    EXPECT_NE(data::RegisteredSchema().Find("DBKart", "Kart"), nullptr);
}

// The statements of one table as its alias's migrations leave it: the table, its indexes, its
// triggers; another alias's migrations and other tables are not in them.
TEST(Migrations, TheStatementsOfADeclaredTable) {
    const std::vector<data::Migration> list = {
        {"a", "DBSys", "0001_a",
         "CREATE TABLE Ostatak (Id INTEGER, Kol REAL); CREATE TABLE Log (Id INTEGER);"
         "CREATE TRIGGER Ostatak_Gone AFTER DELETE ON Ostatak BEGIN DELETE FROM Log; END;"},
        {"b", "DBSys", "0001_b", "CREATE INDEX Ostatak_Id ON Ostatak (Id)"},
        {"a", "DBSys", "0002_a", "ALTER TABLE Ostatak ADD COLUMN Cena REAL"},
        {"c", "DBKart", "0001_c", "CREATE TABLE Ostatak (Other TEXT)"},
    };
    const auto statements = data::DeclaredTableStatements(list, "dbsys", "OSTATAK");
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[0], "CREATE TABLE Ostatak (Id INTEGER, Kol REAL, Cena REAL)");
    EXPECT_EQ(statements[1], "CREATE INDEX Ostatak_Id ON Ostatak (Id)");
    EXPECT_EQ(statements[2].rfind("CREATE TRIGGER Ostatak_Gone", 0), 0u) << statements[2];
    EXPECT_TRUE(data::DeclaredTableStatements(list, "DBSys", "Nowhere").empty());
    EXPECT_TRUE(data::DeclaredTableStatements(list, "DbSysA", "Ostatak").empty());
}

TEST(Migrations, TheDeclaredSchemaIsKeptForTheSameMigrationsOnly) {
    testutil::TestDir dir;
    const std::string folder = dir.Path() + "/kept";
    auto list = Embedded();
    const auto made = data::KeptSchema(list, folder);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    const auto Columns = [](const data::DeclaredSchema& s, const char* alias, const char* table) {
        const data::DeclaredTable* t = s.Find(alias, table);
        return t ? t->Columns : std::vector<std::string>{"(none)"};
    };
    EXPECT_EQ(Columns(made, "DBKart", "Kart"),
              (std::vector<std::string>{"Kod", "Name", "Cena", "Mqrka"}));

    // Read back from the file: a table written there by hand shows it was not made again.
    const std::string kept = *core::ReadWholeFile(files[0].string());
    ASSERT_GE(kept.size(), 4u);
    std::ofstream(files[0], std::ios::trunc)
        << kept.substr(0, kept.size() - 4) << "DBSys\tMarker\tX\nend\n";
    EXPECT_EQ(Columns(data::KeptSchema(list, folder), "DBSys", "Marker"),
              std::vector<std::string>{"X"});
    // A file cut short is made again.
    std::ofstream(files[0], std::ios::trunc) << kept.substr(0, kept.size() - 4);
    const auto again = data::KeptSchema(list, folder);
    EXPECT_EQ(again.Find("DBSys", "Marker"), nullptr);
    EXPECT_EQ(Columns(again, "DBKart", "Kart"), Columns(made, "DBKart", "Kart"));

    // Another migration, or another text of one, is another schema.
    list.push_back({"other", "DBSys", "0001_a", "CREATE TABLE Ostatak (Id INTEGER)"});
    EXPECT_EQ(Columns(data::KeptSchema(list, folder), "DBSys", "Ostatak"),
              std::vector<std::string>{"Id"});
    list.back().Sql = "CREATE TABLE Ostatak (Id INTEGER, Ime TEXT)";
    EXPECT_EQ(Columns(data::KeptSchema(list, folder), "DBSys", "Ostatak"),
              (std::vector<std::string>{"Id", "Ime"}));
}

} // namespace migrations_test
