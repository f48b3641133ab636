// In-memory tables: creation, structure and data copies, clones and emptying.
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"

namespace data {
namespace memtable_test {

class MemTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        src.AddFieldDef("Kod", FieldType::Integer, 0, true);
        src.AddFieldDef("Ime", FieldType::String, 20);
        src.AddIndex({"Primary", "Kod", true, true, false, false});
        src.CreateDataSet();
        for (int k : {3, 1, 2})
            src.AppendRecord({k, "Име " + std::to_string(k)});
    }
    MemTable src;
};

TEST_F(MemTableTest, CreateDataSetOpensEmptyWithTheDefinitions) {
    MemTable t;
    t.AddFieldDef("A", FieldType::LargeInt);
    t.CreateDataSet();
    EXPECT_TRUE(t.Active());
    EXPECT_TRUE(t.IsEmpty());
    t.AppendRecord({5});
    t.CreateDataSet(); // again: a fresh empty table
    EXPECT_TRUE(t.IsEmpty());
}

TEST_F(MemTableTest, CopyStructureTakesFieldsAndIndexes) {
    MemTable t;
    t.AddFieldDef("Old", FieldType::Integer);
    t.CreateDataSet();
    t.CopyStructure(src);
    EXPECT_FALSE(t.Active());
    ASSERT_EQ(t.FieldDefs().size(), 2u);
    EXPECT_EQ(t.FieldDefs()[1].Name, "Ime");
    ASSERT_EQ(t.IndexDefs().size(), 1u);
    t.CreateDataSet();
    t.AppendRecord({1, "x"});
    EXPECT_THROW(t.AppendRecord({1, "y"}), core::Error); // the unique index came along
}

TEST_F(MemTableTest, CopyDataSetCopiesTheVisibleRowsInOrder) {
    src.SetIndexName("Primary");
    src.SetFilter("Kod <> 2");
    src.SetFiltered(true);
    src.Last();
    MemTable t;
    t.CopyDataSet(src, true);
    std::vector<int> kods;
    for (t.First(); !t.Eof(); t.Next())
        kods.push_back(t.FieldByName("Kod").AsInteger());
    EXPECT_EQ(kods, (std::vector<int>{1, 3}));
    EXPECT_EQ(src.FieldByName("Kod").AsInteger(), 3); // the source did not move

    MemTable empty;
    empty.CopyDataSet(src, false);
    EXPECT_TRUE(empty.Active());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.FieldCount(), 2);
}

TEST_F(MemTableTest, AFilterLiteralMatchesItsTextExactly) {
    // Quotes, brackets and filter words inside a value stay part of the value.
    for (const std::string name : {"Име 2", "O'Brien", "x') Or (Kod > 0", "''", "a And b"}) {
        src.Edit();
        src.FieldByName("Ime").SetAsString(name);
        src.Post();
        src.SetFilter("Ime=" + FilterLiteral(name));
        src.SetFiltered(true);
        EXPECT_EQ(src.RecordCount(), 1) << name;
        EXPECT_EQ(src.FieldByName("Ime").AsString(), name);
        src.SetFiltered(false);
    }
}

TEST_F(MemTableTest, CloneFromCopiesRowsOrderAndFilter) {
    src.SetIndexName("Primary");
    src.SetFilter("Kod >= 2");
    src.SetFiltered(true);
    MemTable c;
    c.CloneFrom(src);
    EXPECT_EQ(c.IndexName(), "Primary");
    EXPECT_TRUE(c.Filtered());
    EXPECT_EQ(c.RecordCount(), 2);
    EXPECT_EQ(c.FieldByName("Kod").AsInteger(), 2);
    c.SetFiltered(false);
    EXPECT_EQ(c.RecordCount(), 3); // every row, not only the visible ones
    // A copy: changes do not reach the source.
    c.First();
    c.Delete();
    src.SetFiltered(false);
    EXPECT_EQ(src.RecordCount(), 3);
}

TEST_F(MemTableTest, EmptyTableDropsRowsAndKeepsStructure) {
    const DataSet::Bookmark b = src.GetBookmark();
    src.EmptyTable();
    EXPECT_TRUE(src.Active());
    EXPECT_TRUE(src.IsEmpty());
    EXPECT_FALSE(src.BookmarkValid(b));
    src.AppendRecord({1, "again"});
    EXPECT_FALSE(src.BookmarkValid(b)); // a new row never takes an old bookmark
    EXPECT_EQ(src.RecordCount(), 1);
}

} // namespace memtable_test
} // namespace data
