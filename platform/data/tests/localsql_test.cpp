// SQL over in-memory tables: typed aggregates, Bulgarian order, live rows.
#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"

using data::FieldType;
using data::LocalSql;
using data::MemTable;
using data::Query;
using data::Value;

namespace localsql_test {

class LocalSqlTest : public ::testing::Test {
protected:
    MemTable t;
    // Declared after t, so it is destroyed first, while the table registered in it still exists.
    LocalSql sql;

    void SetUp() override {
        t.AddFieldDef("Gr", FieldType::String, 20);
        t.AddFieldDef("Name", FieldType::String, 30);
        t.AddFieldDef("Kol", FieldType::Integer);
        t.AddFieldDef("DataDoc", FieldType::Date);
        t.CreateDataSet();
        const auto d = [](int y, int m, int day) { return core::EncodeDate(y, m, day); };
        // The rows mix capital and small letters, Cyrillic and Latin, and one has no date, so the
        // same five serve the tests of grouping, order and nulls.
        t.AppendRecord({"a", "ябълка", 2, d(2019, 5, 2)});
        t.AppendRecord({"a", "Банан", 3, d(2019, 5, 1)});
        t.AppendRecord({"b", "Ваня", 1, d(2019, 6, 1)});
        t.AppendRecord({"b", "банан", 4, d(2019, 4, 9)});
        t.AppendRecord({"b", "apple", 5, Value()});
        sql.Register("T", t);
    }

    // Returns the first column of every row. Each call opens a new query, so it shows the tables
    // as they are at that moment.
    std::vector<std::string> Names(const std::string& text) {
        Query q(sql);
        q.SetSQL(text);
        q.Open();
        std::vector<std::string> out;
        for (q.First(); !q.Eof(); q.Next())
            out.push_back(q.Fields(0).AsString());
        return out;
    }
};

TEST_F(LocalSqlTest, GroupedAggregatesAreTyped) {
    Query q(sql);
    q.SetSQL("SELECT Gr, SUM(Kol) AS S, COUNT(*) AS N, MIN(DataDoc) AS D FROM T GROUP BY Gr");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("Gr").DataType(), FieldType::String);
    // The result types do not simply follow the column: the sum of an Integer field is Float and a
    // count is LargeInt, while MIN keeps Date. Code that reads these fields by type depends on it.
    EXPECT_EQ(q.FieldByName("S").DataType(), FieldType::Float);
    EXPECT_EQ(q.FieldByName("N").DataType(), FieldType::LargeInt);
    EXPECT_EQ(q.FieldByName("D").DataType(), FieldType::Date);
    q.First();
    EXPECT_EQ(q.FieldByName("Gr").AsString(), "a");
    // Group a has Kol 2 and 3, and the earlier of its two dates is 1 May.
    EXPECT_DOUBLE_EQ(q.FieldByName("S").AsFloat(), 5.0);
    EXPECT_EQ(q.FieldByName("N").AsLargeInt(), 2);
    EXPECT_EQ(q.FieldByName("D").AsDateTime(), core::EncodeDate(2019, 5, 1));
    q.Next();
    EXPECT_EQ(q.FieldByName("D").AsDateTime(), core::EncodeDate(2019, 4, 9)); // null skipped
}

TEST_F(LocalSqlTest, OrderByNameIsBulgarian) {
    // Latin comes before Cyrillic, and case decides only between equal words, capital first. By
    // plain character codes "Ваня" would come before "банан", as all Cyrillic capitals precede the
    // small letters.
    EXPECT_EQ(Names("SELECT Name FROM T ORDER BY Name"),
              (std::vector<std::string>{"apple", "Банан", "банан", "Ваня", "ябълка"}));
    // LIKE ignores case for Cyrillic too, so the pattern in capitals finds both spellings; DESC
    // also turns round the order of the two.
    EXPECT_EQ(Names("SELECT Name FROM T WHERE Name LIKE 'БАН%' ORDER BY Name DESC"),
              (std::vector<std::string>{"банан", "Банан"}));
}

TEST_F(LocalSqlTest, SeesEditsMadeAfterRegistration) {
    EXPECT_EQ(Names("SELECT Name FROM T WHERE Kol = 1"), (std::vector<std::string>{"Ваня"}));
    // Locate makes the found row current, and Edit, Post and Delete act on the current row.
    // Without it another row would be changed.
    ASSERT_TRUE(t.Locate("Name", {"Ваня"}));
    t.Edit();
    t.FieldByName("Kol").SetAsInteger(10);
    t.Post();
    t.AppendRecord({"c", "Дюля", 1, Value()});
    EXPECT_EQ(Names("SELECT Name FROM T WHERE Kol = 1"), (std::vector<std::string>{"Дюля"}));
    ASSERT_TRUE(t.Locate("Name", {"Дюля"}));
    t.Delete();
    EXPECT_TRUE(Names("SELECT Name FROM T WHERE Kol = 1").empty());

    // A filter on the table does not hide rows from SQL: the query reads the whole table.
    t.SetFilter("Gr = 'a'");
    t.SetFiltered(true);
    Query n(sql);
    n.SetSQL("SELECT COUNT(*) AS N FROM T");
    n.Open();
    // Five rows, one added and one deleted make five again; if the filter applied, only the two of
    // group a would be counted.
    EXPECT_EQ(n.FieldByName("N").AsInteger(), 5);
}

TEST_F(LocalSqlTest, JoinsTwoTablesWithParametersAndFollowsStructureChanges) {
    MemTable g;
    g.AddFieldDef("Gr", FieldType::String, 20);
    g.AddFieldDef("Title", FieldType::String, 40);
    g.CreateDataSet();
    g.AppendRecord({"a", "Плодове"});
    sql.Register("Groups", g);
    Query q(sql);
    q.SetSQL("SELECT t.Name, g.Title FROM T t JOIN Groups g ON g.Gr = t.Gr "
             "WHERE t.Kol >= :MinKol ORDER BY t.Name");
    q.ParamByName("MinKol") = 3;
    q.Open();
    // Kol >= 3 leaves three rows, but two of them are in group b, which has no row in Groups yet,
    // so the join keeps only "Банан".
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("Name").AsString(), "Банан");
    EXPECT_EQ(q.FieldByName("Title").AsString(), "Плодове");
    q.Close();

    // The dataset is rebuilt with another structure: the next query sees the new columns.
    g.Close();
    // Closing the table leaves its field definitions in place, so they are cleared before the new
    // ones are added.
    g.FieldDefs().clear();
    g.AddFieldDef("Gr", FieldType::String, 20);
    g.AddFieldDef("Rank", FieldType::Integer);
    g.CreateDataSet();
    g.AppendRecord({"b", 1});
    // Groups is not registered again: the existing registration serves the new structure. Now only
    // group b matches, which gives its three rows.
    EXPECT_EQ(Names("SELECT t.Name FROM T t JOIN Groups g ON g.Gr = t.Gr WHERE g.Rank = 1 "
                    "ORDER BY t.Name"),
              (std::vector<std::string>{"apple", "банан", "Ваня"}));

    g.Close();
    Query closed(sql);
    closed.SetSQL("SELECT * FROM Groups");
    // A registered table that is closed cannot be queried; the error comes at Open, not at SetSQL.
    EXPECT_THROW(closed.Open(), core::Error);
    // g is local to this test and is destroyed before sql, so its entry is taken out while g still
    // exists.
    sql.Unregister("Groups");
    EXPECT_FALSE(sql.IsRegistered("groups"));
    EXPECT_THROW(closed.Open(), core::Error);
    EXPECT_THROW(sql.Register("bad name", g), core::Error);
}

TEST_F(LocalSqlTest, TablesAreReadOnly) {
    Query q(sql);
    q.SetSQL("DELETE FROM T");
    EXPECT_THROW(q.ExecSQL(), core::Error);
    // The count is taken from the table itself, to show that the refused statement removed nothing
    // before it threw.
    EXPECT_EQ(t.RecordCount(), 5);
}

} // namespace localsql_test
