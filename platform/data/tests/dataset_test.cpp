// Datasets: cursor, fields, indexes with keys and ranges, filters, edits with their checks,
// bookmarks, Locate, events and observers.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"

namespace data {
namespace dataset_test {

// Walks the rows the data set currently shows, in its current order, so index, range and filter
// all affect the result. The cursor is left at the end; a test that cares about the position has
// to set it again afterwards.
std::vector<std::string> Column(DataSet& ds, const std::string& field) {
    std::vector<std::string> out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out.push_back(ds.FieldByName(field).AsString());
    return out;
}

// Servers with three analytic ids, a kind of work and a sub-kind, as the grids use them.
class ServersTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.AddFieldDef("Sviral1_id", FieldType::Integer);
        t.AddFieldDef("Sviral2_id", FieldType::Integer);
        t.AddFieldDef("Sviral3_id", FieldType::Integer);
        t.AddFieldDef("SrvName", FieldType::String, 40);
        t.AddFieldDef("VidRab", FieldType::Integer);
        t.AddFieldDef("SUBRAB", FieldType::Integer);
        t.AddFieldDef("Datum", FieldType::Date);
        t.AddFieldDef("Suma", FieldType::Currency);
        // The key is compared field by field from the left, which lets searches and ranges give
        // just the leading fields.
        t.AddIndex({"BySviral", "Sviral1_id;Sviral2_id;Sviral3_id", false, false, false, false});
        t.CreateDataSet();
        // The rows are added out of key order on purpose: with no index chosen they keep this
        // order, and "Магазин", with its null sum, stays last. The null and row number checks
        // below rely on that.
        Add(1, 703, 790, "Склад Север", 2, 811, "10.01.2019", 5.5);
        Add(1, 703, 789, "Main office", 2, 810, "05.01.2019", 10);
        Add(2, 10, 1, "Branch OFFICE", 1, 810, "20.02.2019", 2.25);
        Add(1, 700, 5, "Магазин", 2, 810, "31.12.2018", Value());
    }
    void Add(int a, int b, int c, const char* name, int vid, int sub, const char* date, Value sum) {
        // Values go to the fields by position, and each takes its field's type: the date arrives
        // as day.month.year text and the whole number 10 becomes a Currency.
        t.AppendRecord({a, b, c, name, vid, sub, date, sum});
    }
    MemTable t;
};

TEST_F(ServersTest, FieldsByNameWithoutRegardToCase) {
    t.First();
    EXPECT_EQ(t.FieldByName("srvname").AsString(), "Склад Север");
    // The addresses are compared, so both ways of asking give the same field object. Fields counts
    // from 0, which makes SrvName number 3.
    EXPECT_EQ(&t.FieldByName("SRVNAME"), &t.Fields(3));
    // FindField answers null for an unknown name, while FieldByName throws and quotes the name as
    // the caller wrote it.
    EXPECT_EQ(t.FindField("nope"), nullptr);
    try {
        t.FieldByName("Nope");
        FAIL();
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("'Nope'"), std::string::npos);
    }
}

TEST_F(ServersTest, CursorMovesAndReportsEnds) {
    t.First();
    EXPECT_TRUE(t.Bof());
    EXPECT_FALSE(t.Eof());
    EXPECT_EQ(t.RecNo(), 1);
    // Prior on the first row leaves the cursor there and is no error.
    t.Prior();
    EXPECT_TRUE(t.Bof());
    // MoveBy returns how many rows it really moved: 2 from row 1 to row 3, then 1 of the 5 asked
    // for, as row 4 is the last.
    EXPECT_EQ(t.MoveBy(2), 2);
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_EQ(t.MoveBy(5), 1); // stops on the last row
    EXPECT_TRUE(t.Eof());
    // Eof does not mean that there is no row: after running past the end the cursor still rests on
    // the last one and its fields can be read.
    EXPECT_EQ(t.FieldByName("SrvName").AsString(), "Магазин");
    t.Last();
    EXPECT_TRUE(t.Eof());
    t.SetRecNo(2);
    EXPECT_EQ(t.FieldByName("SrvName").AsString(), "Main office");
    EXPECT_EQ(t.RecordCount(), 4);

    // With no rows both ends are true at once, fields read as null and RecNo is 0, which can't be
    // mistaken for a row since rows count from 1.
    MemTable empty;
    empty.AddFieldDef("A", FieldType::Integer);
    empty.CreateDataSet();
    EXPECT_TRUE(empty.Eof() && empty.Bof() && empty.IsEmpty());
    EXPECT_TRUE(empty.FieldByName("A").IsNull());
    EXPECT_EQ(empty.RecNo(), 0);
}

TEST_F(ServersTest, FindKeyOnThreeFieldIndex) {
    t.SetIndexName("BySviral");
    // The keys in order are (1,700,5), (1,703,789), (1,703,790) and (2,10,1), so the third field
    // reads 5, 789, 790, 1.
    EXPECT_EQ(Column(t, "Sviral3_id"), (std::vector<std::string>{"5", "789", "790", "1"}));
    ASSERT_TRUE(t.FindKey({1, 703, 789}));
    EXPECT_EQ(t.FieldByName("SrvName").AsString(), "Main office");
    // Absent: false and the cursor stays.
    EXPECT_FALSE(t.FindKey({1, 703, 788}));
    EXPECT_EQ(t.FieldByName("SrvName").AsString(), "Main office");
    // Leading fields only, and key values given as text.
    ASSERT_TRUE(t.FindKey({"2"}));
    EXPECT_EQ(t.FieldByName("SrvName").AsString(), "Branch OFFICE");
}

TEST_F(ServersTest, FindNearestGoesToTheNextKeyOrEof) {
    t.SetIndexFieldNames("Sviral1_id;Sviral2_id;Sviral3_id");
    t.FindNearest({1, 703, 789});
    EXPECT_EQ(t.FieldByName("Sviral3_id").AsInteger(), 789);
    EXPECT_THROW(t.FindNearest({1, 703, 789, 1}), core::Error); // more values than fields
    // Two values are compared with the first two fields. (1,701) lies between (1,700,5) and
    // (1,703,789), so the cursor goes to the latter.
    t.FindNearest({1, 701});
    EXPECT_EQ(t.FieldByName("Sviral3_id").AsInteger(), 789);
    EXPECT_FALSE(t.Eof());
    // No key is as high as 3. Unlike FindKey, which stays where it was when it fails, FindNearest
    // then moves to the end.
    t.FindNearest({3});
    EXPECT_TRUE(t.Eof());
}

TEST_F(ServersTest, KeySearchNeedsAnIndex) {
    // No index is chosen after SetUp, so there is no key to search by, even though one is defined.
    EXPECT_THROW(t.FindKey({1}), core::Error);
    // Ordering by field names works without a defined index on exactly these fields. The key then
    // has one field, so two search values are refused.
    t.SetIndexFieldNames("Sviral1_id");
    EXPECT_THROW(t.FindKey({1, 2}), core::Error);
    EXPECT_THROW(t.SetIndexName("Missing"), core::Error);
    EXPECT_EQ(t.IndexFieldNames(), "Sviral1_id"); // the failed change left the order alone
    EXPECT_THROW(t.SetIndexFieldNames("Sviral1_id;Nope"), core::Error);
}

TEST_F(ServersTest, RangesOnTheCurrentIndex) {
    t.SetIndexName("BySviral");
    // Both bounds belong to the range, and given as leading fields they take in each row that
    // starts with them: both (1,703,...) rows.
    t.SetRange({1, 703}, {1, 703});
    EXPECT_EQ(Column(t, "Sviral3_id"), (std::vector<std::string>{"789", "790"}));
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_FALSE(t.FindKey({1, 700, 5})); // outside the range
    // The bounds may differ in length. The lower one leaves out (1,700,5), and the upper one, just
    // {2}, still admits (2,10,1).
    t.SetRange({1, 701}, {2});
    EXPECT_EQ(Column(t, "Sviral3_id"), (std::vector<std::string>{"789", "790", "1"}));
    // FindKey puts the cursor on a row inside the range, to show below that lifting the range
    // brings the hidden rows back without moving it.
    t.FindKey({1, 703, 790});
    t.CancelRange();
    EXPECT_EQ(t.RecordCount(), 4);
    EXPECT_EQ(t.FieldByName("Sviral3_id").AsInteger(), 790); // still on the same row
}

TEST_F(ServersTest, TextFilters) {
    // LIKE ignores case but '=' does not, so 'main office' finds nothing. The null sum counts as
    // different from 10, so "Suma <> 10" keeps "Магазин", where SQL would drop it. A fraction
    // compared with an integer field is not rounded: 700 < 700.5 holds. Cyrillic names sort after
    // Latin ones, which keeps them out of "<= 'Main office'".
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"SrvName like '%OFF%'", {"Main office", "Branch OFFICE"}},
        {"(VidRab=2)And(SUBRAB=810)", {"Main office", "Магазин"}},
        {"VidRab=2 and not (SUBRAB=810)", {"Склад Север"}},
        {"VidRab = 1 OR Sviral3_id >= 790", {"Склад Север", "Branch OFFICE"}},
        {"SrvName like 'склад%'", {"Склад Север"}},
        {"SrvName like '_ain%'", {"Main office"}},
        {"SrvName not like '%СКЛ%'", {"Main office", "Branch OFFICE", "Магазин"}},
        {"Datum >= '01.01.2019' and Datum < '01.02.2019'", {"Склад Север", "Main office"}},
        {"Datum > '20.02.2019'", {}},
        {"Suma is null", {"Магазин"}},
        {"Suma is not null and Suma > 5", {"Склад Север", "Main office"}},
        {"Suma <> 10", {"Склад Север", "Branch OFFICE", "Магазин"}},
        {"[SrvName] = 'Main office'", {"Main office"}},
        {"SrvName = 'main office'", {}},
        {"SrvName <= 'Main office'", {"Main office", "Branch OFFICE"}},
        {"Sviral2_id < 700.5", {"Branch OFFICE", "Магазин"}},
        {"Suma = 2.25", {"Branch OFFICE"}},
        {"", {"Склад Север", "Main office", "Branch OFFICE", "Магазин"}},
    };
    // Filtering is switched on once and each SetFilter then takes effect at once; the empty filter
    // lets all rows through.
    t.SetFiltered(true);
    for (const auto& [filter, names] : cases) {
        SCOPED_TRACE(filter);
        t.SetFilter(filter);
        EXPECT_EQ(Column(t, "SrvName"), names);
        EXPECT_EQ(t.RecordCount(), static_cast<int>(names.size()));
    }
    // Two quotes inside a literal stand for one. No row matches at first, so Append starts from an
    // empty view, and the posted row is the one that shows.
    t.SetFilter("SrvName = 'It''s'");
    t.Append();
    t.FieldByName("SrvName").SetAsString("It's");
    t.Post();
    EXPECT_EQ(Column(t, "SrvName"), std::vector<std::string>{"It's"});
}

TEST_F(ServersTest, MalformedFiltersThrowNamingTheFilter) {
    // The list mixes broken syntax, an unknown field and values the field's type cannot take, such
    // as 'x' for an integer or an impossible date. All of them must be refused by SetFilter
    // itself, not later when the cursor moves.
    const std::vector<std::string> bad = {
        "(VidRab=2",      "VidRab=",      "VidRab 2",     "SrvName like",
        "Suma is 5",      "VidRab=2 and", "'abc",         "VidRab=2)",
        "VidRab=2 # 3",   "Nope = 1",     "VidRab = 'x'", "Datum = '45.45.2019'",
        "and VidRab = 2", "VidRab == 2",
    };
    t.SetFiltered(true);
    for (const std::string& f : bad) {
        SCOPED_TRACE(f);
        try {
            t.SetFilter(f);
            ADD_FAILURE() << "accepted";
        } catch (const core::Error& e) {
            EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
        }
    }
    // A bad filter changes nothing.
    EXPECT_EQ(t.RecordCount(), 4);
}

TEST_F(ServersTest, FilterWithEventAndPostedRowsLeavingTheFilter) {
    t.SetFilter("VidRab=2");
    // The text filter and the event both have to accept a row. VidRab=2 admits three rows, and the
    // event then drops "Склад Север", whose SUBRAB is 811.
    t.OnFilterRecord = [](DataSet& ds) { return ds.FieldByName("SUBRAB").AsInteger() == 810; };
    t.SetFiltered(true);
    EXPECT_EQ(Column(t, "SrvName"), (std::vector<std::string>{"Main office", "Магазин"}));
    t.First();
    t.Edit();
    t.FieldByName("VidRab").SetAsInteger(3);
    // With VidRab at 3 the posted row no longer passes the filter. It leaves the view but not the
    // table, and the cursor goes on to the next visible row.
    t.Post();
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("SrvName").AsString(), "Магазин");
    t.SetFiltered(false);
    // The count of four includes the edited row, which the filter had merely hidden.
    EXPECT_EQ(t.RecordCount(), 4);
}

TEST_F(ServersTest, SumSkipsNullsAndFollowsTheFilter) {
    // 5.5 + 10 + 2.25 = 17.75; the null sum adds nothing and does not make the total null.
    EXPECT_DOUBLE_EQ(t.Sum("Suma"), 17.75);
    t.SetFilter("SUBRAB=810");
    t.SetFiltered(true);
    // The filter leaves 10, 2.25 and the null, so the sum is 12.25. The field name is found
    // whatever its case.
    EXPECT_DOUBLE_EQ(t.Sum("suma"), 12.25);
    EXPECT_THROW(t.Sum("Nope"), core::Error);
}

TEST_F(ServersTest, LocateAndLookup) {
    // The first flag ignores case and the second accepts a value that is just the beginning of the
    // field. They are independent: with the second alone "Маг" is found and "маг" is not.
    LocateOptions ci{true, false}, partial{false, true}, both{true, true};
    EXPECT_TRUE(t.Locate("SrvName", {"склад север"}, ci));
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_FALSE(t.Locate("SrvName", {"склад север"}));
    EXPECT_EQ(t.RecNo(), 1); // not found: the cursor stays
    EXPECT_TRUE(t.Locate("SrvName", {"Маг"}, partial));
    EXPECT_EQ(t.RecNo(), 4);
    EXPECT_FALSE(t.Locate("SrvName", {"маг"}, partial));
    EXPECT_TRUE(t.Locate("SrvName", {"маг"}, both));
    // Fields and values are paired in order, and the text "810" is matched against an integer
    // field. "Склад Север" also has VidRab 2 but SUBRAB 811, so the first full match is "Main
    // office".
    EXPECT_TRUE(t.Locate("VidRab;SUBRAB", {2, "810"}));
    EXPECT_EQ(t.FieldByName("SrvName").AsString(), "Main office");
    // A null value finds a row whose field is null.
    EXPECT_TRUE(t.Locate("Suma", {Value()}));
    EXPECT_EQ(t.FieldByName("SrvName").AsString(), "Магазин");
    // Two fields with one value is an error, not a search by the first field.
    EXPECT_THROW(t.Locate("VidRab;SUBRAB", {2}), core::Error);
    t.First();
    // Lookup reads a field of the matching row and leaves the cursor alone: RecNo is still 1 at
    // the end. With no match it returns null, which looks the same as a null stored in a row that
    // was found.
    EXPECT_EQ(t.Lookup("Sviral1_id;Sviral3_id", {2, 1}, "SrvName").AsString(), "Branch OFFICE");
    EXPECT_TRUE(t.Lookup("Sviral1_id", {9}, "SrvName").IsNull());
    EXPECT_EQ(t.RecNo(), 1);
}

TEST_F(ServersTest, EditPostCancelAndDelete) {
    t.First();
    // A field can be set after Edit, Insert or Append has opened a record for change; in plain
    // browsing it throws.
    EXPECT_THROW(t.FieldByName("VidRab").SetAsInteger(5), core::Error); // not editing
    t.Edit();
    EXPECT_EQ(t.State(), DataSetState::Edit);
    t.FieldByName("VidRab").SetAsInteger(5);
    EXPECT_EQ(t.FieldByName("VidRab").AsInteger(), 5); // the edit buffer
    // Cancel drops the edit buffer, so the field shows the stored 2 again.
    t.Cancel();
    EXPECT_EQ(t.FieldByName("VidRab").AsInteger(), 2);
    t.Edit();
    t.FieldByName("VidRab").SetAsString("7");
    t.Next(); // moving posts the change
    t.First();
    EXPECT_EQ(t.FieldByName("VidRab").AsInteger(), 7);

    t.SetRecNo(2);
    // Inserted before row 2, the new record becomes row 2 itself and "Main office" moves to 3.
    t.Insert(); // before the current row
    t.FieldByName("SrvName").SetAsString("Нов");
    t.Post();
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_EQ(Column(t, "SrvName"), (std::vector<std::string>{"Склад Север", "Нов", "Main office",
                                                              "Branch OFFICE", "Магазин"}));
    t.Append();
    t.Cancel();
    EXPECT_EQ(t.RecordCount(), 5);
    t.Append();
    // Moving away treats the two cases differently: a changed record is posted, as above, but a
    // new one with no field set is dropped, so the count stays at 5.
    t.Next(); // nothing set: the new row is dropped
    EXPECT_EQ(t.RecordCount(), 5);

    t.SetRecNo(2);
    // After a delete the cursor is on the row that followed. When the last row goes, as below,
    // there is none: the cursor falls back to the row before and Eof is true.
    t.Delete();
    EXPECT_EQ(t.FieldByName("SrvName").AsString(), "Main office");
    t.Last();
    t.Delete();
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.FieldByName("SrvName").AsString(), "Branch OFFICE");
}

TEST_F(ServersTest, DeletingInALoopVisitsEveryRow) {
    t.First();
    // Delete already brings the next row under the cursor, so Next belongs in the other branch
    // alone; calling it after Delete would skip a row. Deleting the last row sets Eof, which ends
    // the loop even though "Склад Север" remains.
    while (!t.Eof()) {
        if (t.FieldByName("SUBRAB").AsInteger() == 810)
            t.Delete();
        else
            t.Next();
    }
    EXPECT_EQ(Column(t, "SrvName"), std::vector<std::string>{"Склад Север"});
    t.First();
    t.Delete();
    EXPECT_TRUE(t.IsEmpty());
    // With no row under the cursor Delete throws instead of doing nothing.
    EXPECT_THROW(t.Delete(), core::Error);
}

TEST_F(ServersTest, FieldValuesTakeTheFieldType) {
    t.Append();
    t.FieldByName("Datum").SetAsString("15.03.2019");
    t.FieldByName("Suma").SetAsString("12.3456");
    // An integer field rounds a fraction rather than cutting it off: 2.6 is stored as 3.
    t.FieldByName("VidRab").SetAsFloat(2.6);
    // Empty text given to a number field means null, not zero.
    t.FieldByName("SUBRAB").SetAsString("");
    // A value that cannot be converted is refused at the assignment. The record stays open for
    // editing, and the Post below still stores the other fields.
    EXPECT_THROW(t.FieldByName("Sviral1_id").SetAsString("abc"), core::ConversionError);
    t.Post();
    EXPECT_EQ(t.FieldByName("Datum").AsDateTime(), core::EncodeDate(2019, 3, 15));
    EXPECT_EQ(t.FieldByName("Datum").AsString(), "15.03.2019");
    // Four decimals are kept exactly: 12.3456 is 123456 ten-thousandths.
    EXPECT_EQ(t.FieldByName("Suma").AsCurrency().Raw(), 123456);
    EXPECT_EQ(t.FieldByName("VidRab").AsInteger(), 3);
    EXPECT_TRUE(t.FieldByName("SUBRAB").IsNull());
}

TEST(DataSetTest, EditingAnEmptyDataSetInserts) {
    MemTable t;
    t.AddFieldDef("A", FieldType::Integer);
    t.CreateDataSet();
    // There is no row to edit, so Edit starts a new one and the state is Insert. Calling code can
    // begin with Edit without testing for an empty table.
    t.Edit();
    EXPECT_EQ(t.State(), DataSetState::Insert);
    t.FieldByName("A").SetAsInteger(1);
    t.Post();
    EXPECT_EQ(t.RecordCount(), 1);
}

TEST(DataSetTest, IntegerRangesOfSmallTypes) {
    MemTable t;
    t.AddFieldDef("S", FieldType::SmallInt);
    t.AddFieldDef("W", FieldType::Word);
    t.CreateDataSet();
    t.Append();
    // SmallInt holds -32768 to 32767 and Word 0 to 65535. A value outside is refused when it is
    // set instead of being wrapped, and the outermost values are accepted below.
    EXPECT_THROW(t.FieldByName("S").SetAsInteger(40000), core::ConversionError);
    EXPECT_THROW(t.FieldByName("W").SetAsInteger(-1), core::ConversionError);
    t.FieldByName("S").SetAsInteger(-32768);
    t.FieldByName("W").SetAsInteger(65535);
    t.Post();
    EXPECT_EQ(t.FieldByName("S").AsInteger(), -32768);
}

class KeyedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name is not decoration: error messages quote it, and a test below compares such a
        // message in full.
        t.Name = "Partners";
        // The last argument makes the field required; Town goes without it and may stay null.
        t.AddFieldDef("Kod", FieldType::Integer, 0, true);
        t.AddFieldDef("Name", FieldType::String, 30, true);
        t.AddFieldDef("Town", FieldType::String, 30);
        t.AddIndex({"Primary", "Kod", true, true, false, false});
        // ByName is unique and ignores case, so two names that differ in case alone cannot both be
        // stored.
        t.AddIndex({"ByName", "Name", false, true, true, false});
        t.CreateDataSet();
        // Key 3 is added before key 1, so key order and order of entry differ.
        t.AppendRecord({3, "Петров", "София"});
        t.AppendRecord({1, "Иванов", "Варна"});
    }
    MemTable t;
};

TEST_F(KeyedTest, RequiredFieldsMustHaveValues) {
    t.Append();
    t.FieldByName("Kod").SetAsInteger(9);
    try {
        t.Post();
        FAIL();
    } catch (const core::Error& e) {
        // The whole message is compared, so changing its wording means changing this test too.
        EXPECT_STREQ(e.what(), "Полето 'Name' трябва да има стойност");
    }
    EXPECT_EQ(t.State(), DataSetState::Insert); // still editing, nothing lost
    t.FieldByName("Name").SetAsString("Георгиев");
    // The same record is posted again once the missing name is filled in; Kod need not be entered
    // a second time.
    t.Post();
    EXPECT_EQ(t.RecordCount(), 3);
}

TEST_F(KeyedTest, ARecordWithMoreValuesThanFieldsIsRefusedWhole) {
    try {
        t.AppendRecord({4, "Георгиев", "Русе", "излишна"});
        FAIL();
    } catch (const core::Error& e) {
        // The message gives both counts, 4 values against 3 fields, and the name of the table.
        EXPECT_STREQ(e.what(), "Записът има повече стойности (4) от полетата 'Partners' (3)");
    }
    // The refusal leaves no half-filled record open and no row behind, so the caller has nothing
    // to cancel.
    EXPECT_EQ(t.State(), DataSetState::Browse);
    EXPECT_EQ(t.RecordCount(), 2);
    t.AppendRecord({4, "Георгиев"}); // fewer values leave the rest null
    EXPECT_TRUE(t.FieldByName("Town").IsNull());
}

TEST_F(KeyedTest, UniqueIndexesRefuseDuplicates) {
    EXPECT_THROW(t.AppendRecord({3, "Друг", ""}), core::Error);
    // When AppendRecord fails on a duplicate it gives up its own new record and the table is back
    // in Browse. A failed Post, further down, leaves the edit open instead.
    EXPECT_EQ(t.State(), DataSetState::Browse);
    // The case-insensitive unique index counts "ИВАНОВ" as "Иванов".
    EXPECT_THROW(t.AppendRecord({4, "ИВАНОВ", ""}), core::Error);
    EXPECT_EQ(t.RecordCount(), 2);
    // Editing a row may keep its own key, but not take another's.
    t.Locate("Kod", {3});
    // A row is checked against the others, not against itself: posting with Kod still 3 succeeds,
    // while changing it to 1 meets the key of "Иванов".
    t.Edit();
    t.FieldByName("Town").SetAsString("Русе");
    t.Post();
    t.Edit();
    t.FieldByName("Kod").SetAsInteger(1);
    EXPECT_THROW(t.Post(), core::Error);
    // The refused record is still being edited and holds Kod 1; Cancel brings back the stored 3.
    t.Cancel();
    EXPECT_EQ(t.FieldByName("Kod").AsInteger(), 3);
    // An index added to an open table with duplicate rows is refused.
    t.AppendRecord({5, "Петрова", "Русе"});
    // Two rows now have the town "Русе", the one edited above and the one just added, so a unique
    // index on Town cannot be built.
    EXPECT_THROW(t.AddIndex({"ByTown", "Town", false, true, false, false}), core::Error);
}

TEST_F(KeyedTest, BookmarksSurviveInsertsAndOrderChanges) {
    t.SetIndexName("Primary");
    ASSERT_TRUE(t.FindKey({3}));
    // A bookmark stands for the row, not its position. In key order the row with Kod 3 is second
    // now and fifth after the inserts: -5, 0, 1, 2, 3, 10.
    const DataSet::Bookmark b = t.GetBookmark();
    for (int k : {2, 0, 10, -5})
        t.AppendRecord({k, "Име " + std::to_string(k), ""});
    t.First();
    ASSERT_TRUE(t.BookmarkValid(b));
    t.GotoBookmark(b);
    EXPECT_EQ(t.FieldByName("Name").AsString(), "Петров");
    t.SetIndexName("ByName");
    EXPECT_EQ(t.FieldByName("Name").AsString(), "Петров"); // the order changed, the row did not
    t.GotoBookmark(b);
    t.Delete();
    // Once its row is deleted the bookmark is invalid and does not slide to a neighbour.
    // BookmarkValid lets a caller ask first, as GotoBookmark throws.
    EXPECT_FALSE(t.BookmarkValid(b));
    EXPECT_THROW(t.GotoBookmark(b), core::Error);
}

TEST_F(KeyedTest, CaseInsensitiveIndexInBulgarianOrder) {
    t.AppendRecord({7, "атанасов", ""});
    t.AppendRecord({8, "Ярков", ""});
    t.AppendRecord({9, "Adams", ""});
    t.SetIndexName("ByName");
    // Case has no part in the order: "атанасов" stands before "Иванов" although it begins with a
    // small letter. Latin names come before Cyrillic ones.
    EXPECT_EQ(Column(t, "Name"),
              (std::vector<std::string>{"Adams", "атанасов", "Иванов", "Петров", "Ярков"}));
    // The search follows the index's own rule on case, so capitals find "Петров".
    EXPECT_TRUE(t.FindKey({"ПЕТРОВ"}));
    EXPECT_EQ(t.FieldByName("Kod").AsInteger(), 3);
}

TEST_F(KeyedTest, DescendingIndex) {
    t.Close();
    // An index can be defined and chosen while the table is closed; the order applies to the rows
    // added after Open.
    t.AddIndex({"Desc", "Kod", false, false, false, true});
    t.SetIndexName("Desc");
    t.Open(); // rows of a MemTable go with Close
    for (int k : {4, 9, 1})
        t.AppendRecord({k, "N" + std::to_string(k), ""});
    EXPECT_EQ(Column(t, "Kod"), (std::vector<std::string>{"9", "4", "1"}));
    // "Nearest" follows the direction of the index. In 9, 4, 1 the first key at or after 5 is 4,
    // not the larger 9.
    t.FindNearest({5});
    EXPECT_EQ(t.FieldByName("Kod").AsInteger(), 4);
}

// Random inserts, edits and deletes keep every index in order (binary insertion, no re-sort).
TEST(DataSetTest, IndexOrderHoldsUnderRandomChanges) {
    MemTable t;
    t.AddFieldDef("K", FieldType::Integer);
    t.AddFieldDef("Id", FieldType::Integer);
    t.AddIndex({"PK", "Id", true, true, false, false});
    t.CreateDataSet();
    t.SetIndexFieldNames("K");
    // A fixed seed gives the same sequence of operations in each run, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    int nextId = 0;
    for (int step = 0; step < 3000; ++step) {
        // Of ten outcomes, 0 to 5 append, 6 and 7 edit, and 8 and 9 delete. Appends outnumber
        // deletes three to one, so the table grows to roughly 1,200 rows.
        const int op = static_cast<int>(rng() % 10);
        // An empty table always appends. This also keeps the remainder by RecordCount below from
        // dividing by zero.
        if (op < 6 || t.IsEmpty()) {
            // K has just 100 possible values and so repeats often, while nextId never repeats,
            // which keeps the unique index on Id satisfied.
            t.AppendRecord({static_cast<int>(rng() % 100), nextId++});
        } else if (op < 8) {
            t.SetRecNo(1 + static_cast<int>(rng() % static_cast<unsigned>(t.RecordCount())));
            t.Edit();
            // Changing K while the table is ordered by K means the posted row has to move to a new
            // place in the index.
            t.FieldByName("K").SetAsInteger(rng() % 100);
            t.Post();
        } else {
            t.SetRecNo(1 + static_cast<int>(rng() % static_cast<unsigned>(t.RecordCount())));
            t.Delete();
        }
    }
    std::vector<std::pair<int, int>> seen; // (K, Id) in index order
    for (t.First(); !t.Eof(); t.Next())
        seen.emplace_back(t.FieldByName("K").AsInteger(), t.FieldByName("Id").AsInteger());
    // Only K is compared, since the order of rows with an equal K is not part of what is tested.
    EXPECT_TRUE(
        std::is_sorted(seen.begin(), seen.end(), [](auto a, auto b) { return a.first < b.first; }));
    // Walking the index must meet as many rows as are stored; a lost or doubled entry could still
    // leave the list sorted.
    EXPECT_EQ(static_cast<int>(seen.size()), t.StoredRowCount());
    // PK was not the current index during the changes, so this shows that the other indexes are
    // kept up as well.
    t.SetIndexName("PK");
    std::vector<int> ids;
    for (t.First(); !t.Eof(); t.Next())
        ids.push_back(t.FieldByName("Id").AsInteger());
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // Each surviving Id is also searched for, as a key search depends on the order being right all
    // the way through.
    for (const auto& [k, id] : seen)
        ASSERT_TRUE(t.FindKey({id})) << id;
}

struct CountingObserver : DataSetObserver {
    int changes = 0;
    void DataSetChanged(DataSet&) override { ++changes; }
};

TEST(DataSetTest, EventsAndObservers) {
    MemTable t;
    t.AddFieldDef("No", FieldType::Integer, 0, true);
    t.AddFieldDef("Text", FieldType::String, 10);
    std::vector<std::string> log;
    t.AfterOpen = [&](DataSet&) { log.push_back("AfterOpen"); };
    // Runs for each new record and can fill in defaults before the caller sets anything.
    t.OnNewRecord = [&](DataSet& ds) {
        log.push_back("OnNewRecord");
        ds.FieldByName("Text").SetAsString("нов");
    };
    t.BeforePost = [&](DataSet& ds) {
        log.push_back("BeforePost");
        // No is a required field and nobody sets it before Post. The post succeeds because this
        // handler runs ahead of the check. The record being posted is not counted yet, so the
        // first one gets 0 + 1 = 1.
        if (ds.FieldByName("No").IsNull())
            ds.FieldByName("No").SetAsInteger(ds.RecordCount() + 1);
    };
    t.AfterPost = [&](DataSet&) { log.push_back("AfterPost"); };
    t.BeforeDelete = [&](DataSet&) { log.push_back("BeforeDelete"); };
    t.AfterDelete = [&](DataSet&) { log.push_back("AfterDelete"); };
    t.BeforeClose = [&](DataSet&) { log.push_back("BeforeClose"); };
    CountingObserver obs;
    t.AddObserver(&obs);
    t.CreateDataSet();
    t.Append();
    t.Post();
    EXPECT_EQ(t.FieldByName("No").AsInteger(), 1);
    EXPECT_EQ(t.FieldByName("Text").AsString(), "нов");
    t.Delete();
    t.Close();
    // The log fixes the order of the events: CreateDataSet raises AfterOpen as Open would, and
    // each Before event comes ahead of its After event.
    EXPECT_EQ(log, (std::vector<std::string>{"AfterOpen", "OnNewRecord", "BeforePost", "AfterPost",
                                             "BeforeDelete", "AfterDelete", "BeforeClose"}));
    EXPECT_GT(obs.changes, 0);

    t.Open();
    obs.changes = 0;
    // Observers hear nothing until EnableControls, which then sends one notice for all ten rows.
    // This spares an attached view from redrawing once per row.
    t.DisableControls();
    for (int i = 0; i < 10; ++i)
        t.AppendRecord({i, "x"});
    EXPECT_EQ(obs.changes, 0);
    t.EnableControls();
    EXPECT_EQ(obs.changes, 1);
    t.RemoveObserver(&obs);
    t.First();
    // First moves the cursor, but the removed observer is no longer told.
    EXPECT_EQ(obs.changes, 1);
}

TEST(DataSetTest, ClosedDataSetsRefuseWork) {
    MemTable t;
    t.AddFieldDef("A", FieldType::Integer);
    // Defining fields does not open the table; rows can be added after CreateDataSet or Open.
    EXPECT_THROW(t.Append(), core::Error);
    EXPECT_THROW(t.FieldByName("A").AsInteger(), core::Error);
    // A closed table reports its end and no rows, so a loop over it simply does nothing, whereas
    // reading a field throws.
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.RecordCount(), 0);
    t.CreateDataSet();
    // The set of fields is fixed while the table is open, so definitions have to come before
    // CreateDataSet.
    EXPECT_THROW(t.AddFieldDef("B", FieldType::Integer), core::Error);
}

} // namespace dataset_test
} // namespace data
