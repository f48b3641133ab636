// Stored tables: structure from the database, write-through edits, indexes, structure changes.
#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/data/tests/TestDir.h"

using data::FieldType;
using data::IndexDef;
using data::Session;
using data::Table;
using data::Value;

namespace table_test {

// Sets tables up through Table objects or plain SQL and then checks them from the other side, so
// that what a dataset holds and what the store holds are compared independently. gtest builds a
// new fixture for every test, so a test that needs the sample table calls CreateKart itself, and
// the tests do not depend on one another's rows. A second Table opened on the same rows plays the
// part of a later reader or of another user.
class TableTest : public ::testing::Test {
protected:
    // Declared before the session because members are built in this order and the session takes
    // its path; on the way out the session is destroyed first.
    testutil::TestDir dir;
    Session s{dir.Path()};

    // Kart(Kod key, Name case-insensitive index, Cena, Data, Aktiven) in DBKart.
    void CreateKart() {
        Table t(s, "DBKart", "Kart");
        t.AddFieldDef("Kod", FieldType::Integer, 0, true);
        t.AddFieldDef("Name", FieldType::String, 40, true);
        t.AddFieldDef("Cena", FieldType::Currency);
        t.AddFieldDef("Data", FieldType::Date);
        t.AddFieldDef("Aktiven", FieldType::Boolean);
        // The four flags are primary, unique, case-insensitive and descending. The primary index
        // is given no name here and reads back as "Primary".
        t.AddIndex({"", "Kod", true, true, false, false});
        t.AddIndex({"ByName", "Name", false, false, true, false});
        t.AddIndex({"ByData", "Data;Kod", false, true, false, true});
        t.CreateTable();
    }

    // Asks the store directly by SQL, past the rows a Table has already read, so a stale dataset
    // cannot satisfy the check.
    std::int64_t Stored(const std::string& sql) { return s.Db().QueryValue(sql).AsLargeInt(); }
};

// The reading Table is given no definitions and names its alias and table in another case, so
// everything checked below must come from the database.
TEST_F(TableTest, CreatedStructureReadsBack) {
    CreateKart();
    Table t(s, "dbkart", "KART");
    EXPECT_TRUE(t.Exists());
    t.Open();
    ASSERT_EQ(t.FieldCount(), 5);
    EXPECT_EQ(t.Fields(1).FieldName(), "Name");
    EXPECT_EQ(t.Fields(1).DataType(), FieldType::String);
    EXPECT_EQ(t.Fields(1).Size(), 40);
    EXPECT_TRUE(t.Fields(1).Required());
    EXPECT_EQ(t.Fields(2).DataType(), FieldType::Currency);
    EXPECT_EQ(t.Fields(3).DataType(), FieldType::Date);
    EXPECT_EQ(t.Fields(4).DataType(), FieldType::Boolean);

    const auto& idx = t.IndexDefs();
    ASSERT_EQ(idx.size(), 3u);
    EXPECT_EQ(idx[0].Name, "Primary");
    EXPECT_TRUE(idx[0].Primary && idx[0].Unique);
    EXPECT_EQ(idx[0].Fields, "Kod");
    // Only the primary index is expected at a fixed place, the first; the others are looked up by
    // name, so their order is free.
    const auto byName =
        std::find_if(idx.begin(), idx.end(), [](const IndexDef& i) { return i.Name == "ByName"; });
    ASSERT_NE(byName, idx.end());
    EXPECT_TRUE(byName->CaseInsensitive);
    EXPECT_FALSE(byName->Unique);
    const auto byData =
        std::find_if(idx.begin(), idx.end(), [](const IndexDef& i) { return i.Name == "ByData"; });
    ASSERT_NE(byData, idx.end());
    EXPECT_EQ(byData->Fields, "Data;Kod");
    EXPECT_TRUE(byData->Unique && byData->Descending);
}

TEST_F(TableTest, EditsWriteThroughAsTypedValues) {
    CreateKart();
    // The quote, semicolon and comment mark would end a literal and start a new statement if the
    // text were pasted into SQL. Reading it back unchanged shows that it travels as a value.
    const std::string evil = "Мляко 'прясно'; DROP TABLE Kart; --";
    {
        Table t(s, "DBKart", "Kart");
        t.Open();
        // Key 2 goes in before key 1, so the order checked at the end cannot come from the order
        // of insertion.
        t.AppendRecord(
            {2, "ябълки", core::Currency::FromRaw(12500), core::EncodeDate(2019, 3, 15), true});
        t.AppendRecord({1, evil, Value(), Value(), false});
        t.AppendRecord({3, "Банан", 1.2, Value(), Value()});
        EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.Kart"), 3);
        // A date value would read as 15.03.2019, so this form shows that the column holds ISO
        // text.
        EXPECT_EQ(s.Db().QueryValue("SELECT Data FROM DBKart.Kart WHERE Kod = 2").AsString(),
                  "2019-03-15");
        EXPECT_EQ(s.Db().QueryValue("SELECT Name FROM DBKart.Kart WHERE Kod = 1").AsString(), evil);

        ASSERT_TRUE(t.Locate("Kod", {2}));
        t.Edit();
        // Raw counts ten-thousandths: 99999 is 9.9999, and all four decimals must survive the
        // store.
        t.FieldByName("Cena").SetAsCurrency(core::Currency::FromRaw(99999));
        t.FieldByName("Data").Clear();
        t.Post();
        ASSERT_TRUE(t.Locate("Kod", {3}));
        t.Delete();
    }
    // A new Table reads what the first one left: keys 1 and 2, with 3 deleted.
    Table t(s, "DBKart", "Kart");
    t.Open();
    ASSERT_EQ(t.RecordCount(), 2);
    // An integer key is the row's identity in the store: rows come in key order.
    t.Last();
    EXPECT_EQ(t.FieldByName("Kod").AsInteger(), 2);
    EXPECT_EQ(t.FieldByName("Cena").AsCurrency(), core::Currency::FromRaw(99999));
    EXPECT_TRUE(t.FieldByName("Data").IsNull());
    EXPECT_TRUE(t.FieldByName("Aktiven").AsBoolean());
    t.First();
    EXPECT_EQ(t.FieldByName("Name").AsString(), evil);
    // The DROP TABLE inside the stored name had no effect.
    EXPECT_TRUE(s.TableExists("DBKart", "Kart"));
}

TEST_F(TableTest, StoredIndexesServeFindKeyAndOrder) {
    CreateKart();
    Table t(s, "DBKart", "Kart");
    t.Open();
    for (const auto& [kod, name] : std::vector<std::pair<int, const char*>>{
             {5, "ябълка"}, {6, "Банан"}, {7, "апорт"}, {8, "Ваня"}})
        t.AppendRecord({kod, name, Value(), Value(), Value()});
    t.SetIndexName("ByName");
    t.First();
    std::vector<std::string> names;
    for (; !t.Eof(); t.Next())
        names.push_back(t.FieldByName("Name").AsString());
    // Byte order would put the capitals first: Банан, Ваня, апорт, ябълка. The index ignores case,
    // so апорт leads.
    EXPECT_EQ(names, (std::vector<std::string>{"апорт", "Банан", "Ваня", "ябълка"}));
    // FindKey searches by the current index: under ByName the key is a name in either case, under
    // Primary it is Kod.
    EXPECT_TRUE(t.FindKey({"БАНАН"}));
    EXPECT_EQ(t.FieldByName("Kod").AsInteger(), 6);
    t.SetIndexName("Primary");
    EXPECT_TRUE(t.FindKey({8}));
    EXPECT_EQ(t.FieldByName("Name").AsString(), "Ваня");
    // The stored key rejects a duplicate, and neither the table nor the dataset keeps it.
    EXPECT_THROW(t.AppendRecord({8, "дубликат", Value(), Value(), Value()}), core::Error);
    EXPECT_EQ(t.RecordCount(), 4);
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.Kart"), 4);
}

TEST_F(TableTest, RowChangedByAnotherUserIsNotOverwritten) {
    CreateKart();
    Table a(s, "DBKart", "Kart");
    a.Open();
    a.AppendRecord({1, "Първо", 1.0, Value(), Value()});
    Table b(s, "DBKart", "Kart");
    b.Open();

    a.Edit();
    a.FieldByName("Name").SetAsString("От A");
    a.Post();

    b.First();
    b.Edit();
    b.FieldByName("Name").SetAsString("От B");
    // b read the row before a posted, so its Post must fail instead of replacing a's text.
    EXPECT_THROW(b.Post(), core::Error);
    b.Cancel();
    EXPECT_EQ(s.Db().QueryValue("SELECT Name FROM DBKart.Kart").AsString(), "От A");
    // Cancel ends the edit but does not read the row again, so Delete is refused for the same
    // reason.
    EXPECT_THROW(b.Delete(), core::Error);
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.Kart"), 1);
}

TEST_F(TableTest, IdenticalRowsWithoutKeyAndDefaultsAndAutoInc) {
    s.Db().ExecuteScript("CREATE TABLE DBSys.Log(N AUTOINC, Msg VARCHAR(20) COLLATE BG, "
                         "Kind VARCHAR(5) NOT NULL DEFAULT 'инфо')");
    Table t(s, "DBSys", "Log");
    t.Open();
    for (int i = 0; i < 3; ++i) {
        t.Append();
        t.FieldByName("Msg").SetAsString(i < 2 ? "същото" : "друго");
        t.Post();
        // N and Kind are never set here; Post must bring the values filled in by the store back
        // into the current row.
        EXPECT_EQ(t.FieldByName("N").AsInteger(), i + 1);    // numbered by the store
        EXPECT_EQ(t.FieldByName("Kind").AsString(), "инфо"); // default of the column
    }
    // Rows equal in every field except N: delete the first "same" one.
    t.First();
    t.Delete();
    EXPECT_EQ(Stored("SELECT count(*) FROM DBSys.Log WHERE Msg = 'същото'"), 1);
    // Rows 1 and 2 share their text, so the one left must be number 2.
    EXPECT_EQ(Stored("SELECT N FROM DBSys.Log WHERE Msg = 'същото'"), 2);

    s.Db().ExecuteScript("CREATE TABLE DBSys.Twins(A INTEGER, B VARCHAR(5) COLLATE BG)");
    // The first two rows agree in every column and there is no key, so Delete and Edit must still
    // touch exactly one row.
    s.Db().Execute("INSERT INTO DBSys.Twins VALUES (1, 'x'), (1, 'x'), (2, 'y')");
    Table w(s, "DBSys", "Twins");
    w.Open();
    w.First();
    w.Delete();
    EXPECT_EQ(Stored("SELECT count(*) FROM DBSys.Twins WHERE A = 1"), 1);
    w.First();
    w.Edit();
    w.FieldByName("B").SetAsString("z");
    w.Post();
    // After the delete (1, 'x') and (2, 'y') remain; x becomes z and y stays.
    EXPECT_EQ(s.Db().QueryValue("SELECT group_concat(B, '') FROM DBSys.Twins").AsString(), "zy");
}

TEST_F(TableTest, CreateReplacesEmptyRenameDelete) {
    CreateKart();
    s.Db().Execute("INSERT INTO DBKart.Kart(Kod, Name) VALUES (1, 'a'), (2, 'b')");
    Table t(s, "DBKart", "Kart");
    t.EmptyTable();
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.Kart"), 0);
    // One row is put back so that the rename can be seen to carry data along with the three
    // indexes.
    s.Db().Execute("INSERT INTO DBKart.Kart(Kod, Name) VALUES (1, 'a')");

    t.RenameTable("Kart2");
    EXPECT_FALSE(s.TableExists("DBKart", "Kart"));
    EXPECT_EQ(t.TableName(), "Kart2");
    t.Open();
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.IndexDefs().size(), 3u);
    t.SetIndexName("ByName");
    t.Close();
    // No index may keep the old table's prefix. In LIKE an underscore matches any character, so
    // without the escape a name starting with Kart2_ would be counted too.
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.sqlite_master WHERE type = 'index' AND "
                     "name LIKE 'Kart!_!_%' ESCAPE '!'"),
              0);

    // Creating a table of the same name replaces it.
    Table again(s, "DBKart", "Kart2");
    again.AddFieldDef("X", FieldType::Integer);
    again.CreateTable();
    again.Open();
    EXPECT_EQ(again.FieldCount(), 1);
    EXPECT_EQ(again.RecordCount(), 0);
    EXPECT_THROW(again.DeleteTable(), core::Error); // open
    again.Close();
    again.DeleteTable();
    EXPECT_FALSE(again.Exists());
    EXPECT_THROW(again.Open(), core::Error);
    // A name that is not a plain identifier throws even from Exists, while an unknown alias is
    // already refused by the constructor.
    EXPECT_THROW(Table(s, "DBKart", "x; DROP TABLE y").Exists(), core::Error);
    EXPECT_THROW(Table(s, "NoAlias", "Kart"), core::Error);
}

TEST_F(TableTest, TempTablesAndLockRereadsRows) {
    Table w(s, "Temp", "RPrintFakt");
    w.AddFieldDef("Red", FieldType::Integer);
    w.AddFieldDef("Text", FieldType::Memo);
    w.CreateTable();
    w.Open();
    w.AppendRecord({1, std::string(5000, 'x')});
    EXPECT_EQ(Stored("SELECT length(Text) FROM Temp.RPrintFakt"), 5000);

    CreateKart();
    Table t(s, "DBKart", "Kart");
    t.Open();
    s.Db().Execute("INSERT INTO DBKart.Kart(Kod, Name) VALUES (1, 'от друг')");
    // The row was inserted past t after it was opened, so t does not see it until LockTable reads
    // the rows again.
    EXPECT_EQ(t.RecordCount(), 0);
    t.LockTable(1000);
    EXPECT_TRUE(t.TableLocked());
    EXPECT_EQ(t.RecordCount(), 1); // read again under the lock
    t.UnlockTable();
    // The lock is already released, and unlocking without holding it is an error.
    EXPECT_THROW(t.UnlockTable(), core::Error);
}

} // namespace table_test
