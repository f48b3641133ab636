// Table helpers: messages, locks, structure templates, table <-> in-memory copies, borrowed
// server tables and their index lists, the RowId conversion.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataStream.h"
#include "platform/data/Session.h"
#include "platform/data/TableHelpers.h"
#include "platform/data/tests/TestDir.h"

using data::FieldType;
using data::HelperMessageKind;
using data::IndexDef;
using data::MemTable;
using data::Session;
using data::Table;
using data::Value;

namespace table_helpers_test {

// One message as the helpers passed it to the hook.
struct Shown {
    std::string text;
    HelperMessageKind kind;
};

// Each test gets its own directory, session and message list. The hook collects in shown what the
// helpers would tell the user, so a test can check both the text and that nothing was said.
class HelpersTest : public ::testing::Test {
protected:
    // Declared before the session, which is built from its path. Members are destroyed in reverse
    // order, so the session goes before the directory object.
    testutil::TestDir dir;
    Session s{dir.Path()};
    std::vector<Shown> shown;

    void SetUp() override {
        data::SetHelperMessageHook([this](const std::string& t, HelperMessageKind k) {
            shown.push_back({t, k});
        });
    }
    // The hook holds a pointer to this fixture and must be removed before the fixture is
    // destroyed, or a later message would write into a dead object.
    void TearDown() override { data::SetHelperMessageHook(nullptr); }

    // The template DBStruct.SPrintFakt: a key on Red, an index on Name.
    void CreateTemplate() {
        Table t(s, "DBStruct", "SPrintFakt");
        t.AddFieldDef("Red", FieldType::Integer, 0, true);
        t.AddFieldDef("Name", FieldType::String, 30);
        t.AddFieldDef("Suma", FieldType::Currency);
        t.AddFieldDef("Data", FieldType::Date);
        // The flags are Primary, Unique, CaseInsensitive and Descending.
        // WorkingTablesFromTemplates expects both indexes, in this order, in the tables made from
        // the template.
        t.AddIndex({"", "Red", true, true, false, false});
        t.AddIndex({"ByName", "Name", false, false, true, false});
        t.CreateTable();
    }

    // Asks the database directly through SQL, so the answer is what is stored and not what some
    // open Table object holds.
    std::int64_t Stored(const std::string& sql) { return s.Db().QueryValue(sql).AsLargeInt(); }
};

// Puts a manual clock in place for the life of the guard. The destructor body removes it while the
// clock member is still alive, so no pointer to a destroyed clock is left behind.
struct ClockGuard {
    core::ManualClock clock;
    explicit ClockGuard(core::DateTime start) : clock(start) { core::SetClock(&clock); }
    ~ClockGuard() { core::SetClock(nullptr); }
};

// Stands in for the server: it hands out the rows and the index list a test has set, or refuses
// when answer is false.
class FakeServer : public data::RemoteTableSource {
public:
    bool answer = true;
    std::string index;
    data::Bytes rows;
    std::string asked;

    bool RemoteBorrowTable(const std::string& name, std::string& idx,
                           std::unique_ptr<data::Stream>& res, std::int64_t& size,
                           std::int64_t& resIdx) override {
        // Noted before the refusal check, so a refused request is recorded as well. On refusal the
        // output arguments stay as they were.
        asked = name;
        if (!answer)
            return false;
        idx = index;
        size = static_cast<std::int64_t>(rows.size());
        // A new stream on each call, so one server can answer several requests from the start of
        // its rows.
        res = std::make_unique<data::MemoryStream>(rows);
        resIdx = 0;
        return true;
    }
};

TEST_F(HelpersTest, TryOpenDataSetNamesTheMissingTable) {
    // This table has not been created, so opening it must fail, and the message must give the
    // table's name without its alias.
    Table t(s, "Temp", "RPrintFakt");
    EXPECT_FALSE(data::TryOpenDataSet(t));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Грешка при опит за достъп до таблицата RPrintFakt");
    EXPECT_EQ(data::LastHelperMessage(), shown[0].text);

    CreateTemplate();
    Table ok(s, "DBStruct", "SPrintFakt");
    EXPECT_TRUE(data::TryOpenDataSet(ok));
    // Still the one message from before: a successful open reports nothing.
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(HelpersTest, LockUnlockAndTheirMessages) {
    CreateTemplate();
    // Waiting for a lock runs on the installed clock, so the 2000 ms that b waits below need not
    // pass in real time.
    ClockGuard guard(core::EncodeDateTime(2019, 6, 5, 10, 0, 0));
    Table a(s, "DBStruct", "SPrintFakt");
    Table b(s, "DBStruct", "SPrintFakt");
    ASSERT_TRUE(data::OpenAndLockTable(a, 2000));
    EXPECT_TRUE(a.Active());
    EXPECT_FALSE(data::OpenAndLockTable(b, 2000)); // held by a: gives up after its wait
    EXPECT_FALSE(b.TableLocked());
    EXPECT_TRUE(shown.empty()); // nothing shown
    EXPECT_TRUE(data::UnlockTableSafe(a, true));
    // Shows that the unlock above really released the table, and that the failed attempt did not
    // spoil b for later use.
    EXPECT_TRUE(data::OpenAndLockTable(b, 2000));
    EXPECT_TRUE(data::UnlockTableSafe(b, true));

    // The second argument decides only whether the failure is shown. The result is false either
    // way for a table that is not locked.
    EXPECT_FALSE(data::UnlockTableSafe(b, false));
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(data::UnlockTableSafe(b, true));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Опит за отключване на таблицата SPrintFakt, която не е заключена!?");
    EXPECT_EQ(shown[0].kind, HelperMessageKind::Error);
}

TEST_F(HelpersTest, RandomWaitLastsItsSecondsAcrossMidnight) {
    // Starts three seconds before midnight, so the waits soon cross into the next day. A wait
    // measured by the time of day alone would end wrongly there.
    ClockGuard guard(core::EncodeDateTime(2019, 6, 5, 23, 59, 57));
    std::vector<int> seen(10, 0);
    for (int i = 0; i < 60; ++i) {
        const auto before = guard.clock.TickMs();
        const int n = data::WaitRandomSeconds();
        // These bounds must be checked before n is used as an index into the ten counters.
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 9);
        EXPECT_EQ(guard.clock.TickMs() - before, n * 1000);
        ++seen[n];
    }
    // At least four different lengths in 60 waits, which a constant or nearly constant wait would
    // not give.
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](int c) { return c > 0; }), 3);
}

TEST_F(HelpersTest, WorkingTablesFromTemplates) {
    CreateTemplate();
    // An older table under the target name, with another column and a row, which the helper has to
    // replace and not extend.
    s.Db().ExecuteScript("CREATE TABLE Temp.RPrintFakt(Old INTEGER); "
                         "INSERT INTO Temp.RPrintFakt VALUES (1)");
    ASSERT_TRUE(data::CreateTempTableFromStruct(s, "RPrintFakt", "SPrintFakt"));
    Table w(s, "Temp", "RPrintFakt");
    w.Open();
    EXPECT_EQ(w.RecordCount(), 0); // the old table was replaced
    ASSERT_EQ(w.FieldCount(), 4);
    EXPECT_EQ(w.Fields(1).FieldName(), "Name");
    EXPECT_EQ(w.Fields(1).Size(), 30);
    EXPECT_EQ(w.Fields(2).DataType(), FieldType::Currency);
    ASSERT_EQ(w.IndexDefs().size(), 2u);
    EXPECT_TRUE(w.IndexDefs()[0].Primary);
    EXPECT_EQ(w.IndexDefs()[1].Name, "ByName");
    EXPECT_TRUE(w.IndexDefs()[1].CaseInsensitive);

    // The same template can go to an alias of the caller's choice. Neither success has shown a
    // message.
    ASSERT_TRUE(data::CreateTableFromStruct(s, "DBSys", "RPrintFakt", "SPrintFakt"));
    EXPECT_TRUE(s.TableExists("DBSys", "RPrintFakt"));
    EXPECT_TRUE(shown.empty());

    // With no template to copy, the call reports the template's name, not the target's, and leaves
    // no half-made table X behind.
    EXPECT_FALSE(data::CreateTempTableFromStruct(s, "X", "NoSuch"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Грешка при опит за достъп до таблицата NoSuch");
    EXPECT_FALSE(s.TableExists("Temp", "X"));
    // A name with a space is refused and also reported, which makes the second message.
    EXPECT_FALSE(data::CreateTempTableFromStruct(s, "bad name", "SPrintFakt"));
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(HelpersTest, TableFromInMemoryDatasetAndBackWithFilter) {
    MemTable src;
    src.AddFieldDef("Kod", FieldType::Integer);
    src.AddFieldDef("Name", FieldType::String, 20);
    src.AddFieldDef("Suma", FieldType::Currency);
    src.AddFieldDef("Data", FieldType::Date);
    src.CreateDataSet();
    // The keys come in the order 3, 1, 2 and one date is unset, so neither sorted input nor
    // complete rows are taken for granted.
    src.AppendRecord({3, "трети", core::Currency::FromInt(30), core::EncodeDate(2019, 1, 3)});
    src.AppendRecord({1, "първи", core::Currency::FromInt(5), core::EncodeDate(2019, 1, 1)});
    src.AppendRecord({2, "втори", core::Currency::FromInt(20), Value()});

    std::unique_ptr<Table> table;
    // The index spec reads name, fields and options, separated by @: here PIdx on Kod, primary and
    // unique.
    ASSERT_TRUE(data::CreateTableFromClientDataSet(s, table, "SM_5_1", src, false, "PIdx@Kod@PU",
                                                   true, false));
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->Active());
    EXPECT_EQ(table->DatabaseName(), "Temp");
    EXPECT_EQ(table->RecordCount(), 3);
    EXPECT_EQ(Stored("SELECT count(*) FROM Temp.SM_5_1"), 3);
    // Checks the stored form of a date, which must be year-month-day text for SQL to compare it
    // properly.
    EXPECT_EQ(s.Db().QueryValue("SELECT Data FROM Temp.SM_5_1 WHERE Kod = 3").AsString(),
              "2019-01-03");
    ASSERT_EQ(table->IndexDefs().size(), 1u);
    EXPECT_TRUE(table->IndexDefs()[0].Primary);

    // The same object again, into another alias, then closed and freed.
    ASSERT_TRUE(
        data::CreateTableFromClientDataSet(s, table, "Kopie", src, true, "", true, true, "DBSys"));
    EXPECT_FALSE(table);
    EXPECT_EQ(Stored("SELECT count(*) FROM DBSys.Kopie"), 3);

    // A duplicate under a unique index fails loudly.
    src.AppendRecord({2, "пак втори", Value(), Value()});
    // Kod 2 is now in src twice, so the unique index cannot be built. This is an exception, while
    // a missing source table, at the end of this test, gives only false.
    std::unique_ptr<Table> dup;
    EXPECT_THROW(
        data::CreateTableFromClientDataSet(s, dup, "Dup", src, true, "U1@Kod@U", true, false),
        core::Error);

    std::unique_ptr<MemTable> back;
    ASSERT_TRUE(
        data::CreateClientDataSetFromTable(s, back, "SM_5_1", true, "Temp", true, "Suma > 10"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->RecordCount(), 2); // only the rows that pass the filter
    // The text field declared with 20 comes back as 21, while Kod keeps the size 0. Code that
    // compares sizes after such a copy has to allow for this.
    EXPECT_EQ(back->FieldByName("Name").Size(), 21);
    EXPECT_EQ(back->FieldByName("Suma").DataType(), FieldType::Currency);
    EXPECT_EQ(back->FieldByName("Data").DataType(), FieldType::Date);
    EXPECT_EQ(back->FieldByName("Kod").Size(), 0);
    ASSERT_EQ(back->IndexDefs().size(), 1u);
    // The amounts were 30, 5 and 20. The filter drops the 5, which leaves 30 + 20 = 50.
    EXPECT_DOUBLE_EQ(back->Sum("Suma"), 50.0);

    // The object already holds two rows. Afterwards it is open with the table's structure and no
    // rows.
    ASSERT_TRUE(data::CreateClientDataSetFromTable(s, back, "SM_5_1", false, "Temp", false));
    EXPECT_TRUE(back->Active());
    EXPECT_EQ(back->RecordCount(), 0);
    EXPECT_FALSE(data::CreateClientDataSetFromTable(s, back, "NoSuch", true));
}

TEST_F(HelpersTest, BorrowRemoteTableWithItsIndexes) {
    MemTable rows;
    rows.AddFieldDef("Kod", FieldType::Integer);
    rows.AddFieldDef("Name", FieldType::String, 20);
    rows.CreateDataSet();
    // Sent with Kod 2 before Kod 1, so finding 1 after First below proves that the key index
    // orders the rows.
    rows.AppendRecord({2, "Бета"});
    rows.AppendRecord({1, "алфа"});
    FakeServer server;
    server.rows = data::SaveDataSetToBytes(rows);
    // Entries are separated by #. The first has no name but is marked P, and so gets the name
    // Primary; the second has only the option C.
    server.index = "@Kod@PU#ByName@Name@C";

    std::unique_ptr<MemTable> ds;
    ASSERT_TRUE(data::BorrowRemoteTable(server, ds, "Valuti", true, 0));
    EXPECT_EQ(server.asked, "Valuti");
    ASSERT_TRUE(ds && ds->Active());
    ASSERT_EQ(ds->IndexDefs().size(), 2u);
    const IndexDef& key = ds->IndexDefs()[0];
    EXPECT_EQ(key.Name, "Primary");
    EXPECT_TRUE(key.Primary && key.Unique);
    const IndexDef& plain = ds->IndexDefs()[1];
    EXPECT_EQ(plain.Name, "ByName");
    EXPECT_EQ(plain.Fields, "Name");
    EXPECT_FALSE(plain.Primary);
    EXPECT_FALSE(plain.Unique);
    EXPECT_TRUE(plain.CaseInsensitive);
    EXPECT_EQ(ds->IndexName(), "Primary");
    ds->First();
    EXPECT_EQ(ds->FieldByName("Kod").AsInteger(), 1);

    server.index = "";
    std::unique_ptr<MemTable> bare;
    ASSERT_TRUE(data::BorrowRemoteTable(server, bare, "Valuti", true, 0));
    EXPECT_TRUE(bare->IndexDefs().empty());
    EXPECT_EQ(bare->RecordCount(), 2);

    server.answer = false;
    // The refusal must come before the caller's dataset is replaced, so bare keeps the two rows of
    // the earlier call.
    EXPECT_FALSE(data::BorrowRemoteTable(server, bare, "Valuti", false, 0));
    EXPECT_EQ(bare->RecordCount(), 2); // untouched
}

TEST_F(HelpersTest, ConvertTableAddRowIdNumbersRowsInOrder) {
    // The names are inserted out of alphabetical order and one Kol is null, so numbering by
    // insertion can be told from numbering by name.
    s.Db().ExecuteScript("CREATE TABLE DBSys.Stari(Name VARCHAR(10) COLLATE BG, Kol INTEGER);"
                         "INSERT INTO DBSys.Stari VALUES ('в', 30), ('а', 10), ('б', NULL)");
    ASSERT_TRUE(data::ConvertTableAddRowId(s, "Stari"));
    // The conversion must not leave its working table behind, neither here nor after the refusal
    // further down.
    EXPECT_FALSE(s.TableExists("DBSys", "Stari_convert"));
    Table t(s, "DBSys", "Stari");
    t.Open();
    // The new RowId comes first, followed by the two old fields with their sizes kept.
    ASSERT_EQ(t.FieldCount(), 3);
    EXPECT_EQ(t.Fields(0).FieldName(), "RowId");
    EXPECT_TRUE(t.Fields(0).Required());
    EXPECT_EQ(t.Fields(1).Size(), 10);
    ASSERT_EQ(t.IndexDefs().size(), 1u);
    EXPECT_TRUE(t.IndexDefs()[0].Primary);
    std::vector<std::string> got;
    for (t.First(); !t.Eof(); t.Next())
        got.push_back(t.Fields(0).AsString() + t.Fields(1).AsString() + t.Fields(2).AsString());
    // Each text is the row number, the name and Kol joined together. The null Kol adds nothing,
    // hence "3б".
    EXPECT_EQ(got, (std::vector<std::string>{"1в30", "2а10", "3б"}));

    // A table that cannot be converted stays as it was.
    EXPECT_FALSE(data::ConvertTableAddRowId(s, "Stari")); // it has a RowId field now
    EXPECT_FALSE(s.TableExists("DBSys", "Stari_convert"));
    EXPECT_EQ(Stored("SELECT count(*) FROM DBSys.Stari"), 3);
    EXPECT_FALSE(data::ConvertTableAddRowId(s, "NoSuch"));
}

TEST(IndexSpec, Parsing) {
    // P does not imply U: "@Kod;Red@P" is primary but not unique. In "XuZ" the small u counts as U
    // and the other letters are ignored. An entry without a name becomes Primary only if it is
    // marked P, so "@A@" stays unnamed.
    struct Case {
        const char* text;
        const char* name;
        const char* fields;
        bool primary, unique, caseless;
    } cases[] = {
        {"PIdx@Kod@PU", "PIdx", "Kod", true, true, false},
        {"@Kod;Red@P", "Primary", "Kod;Red", true, false, false},
        {"ByName@Name@C", "ByName", "Name", false, false, true},
        {"ByName@Name@XuZ", "ByName", "Name", false, true, false},
        {"Plain@A", "Plain", "A", false, false, false},
        {"@A@", "", "A", false, false, false},
    };
    for (const auto& c : cases) {
        const IndexDef i = data::ParseIndexSpec(c.text);
        EXPECT_EQ(i.Name, c.name) << c.text;
        EXPECT_EQ(i.Fields, c.fields) << c.text;
        EXPECT_EQ(i.Primary, c.primary) << c.text;
        EXPECT_EQ(i.Unique, c.unique) << c.text;
        EXPECT_EQ(i.CaseInsensitive, c.caseless) << c.text;
    }
    // The # at the end adds no third entry.
    const auto list = data::ParseIndexSpecList("K@A@PU#N@B@#");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[1].Primary || list[1].Unique); // options belong to their own entry
    EXPECT_TRUE(data::ParseIndexSpecList("").empty());
}

} // namespace table_helpers_test
