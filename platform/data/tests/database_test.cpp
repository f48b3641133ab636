// SQLite connection: bound values, double-quote rule, transactions, text rules, stored types.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>

#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/data/Collation.h"
#include "platform/data/Database.h"

using data::Database;
using data::FieldType;
using data::Transaction;
using data::Value;

namespace database_test {

// Steps through one query and collects its first column as text; a query with no rows gives an
// empty vector. The row order is whatever the SQL yields, so callers that compare whole lists ask
// for an ORDER BY.
std::vector<std::string> Column(Database& db, const std::string& sql) {
    std::vector<std::string> out;
    auto st = db.Prepare(sql);
    while (st.Step())
        out.push_back(st.ColumnText(0));
    return out;
}

// gtest builds a new fixture object for each test, so each one starts with its own in-memory
// database and an empty table x.
class DatabaseTest : public ::testing::Test {
protected:
    Database db{":memory:"};
    void SetUp() override { db.ExecuteScript("CREATE TABLE x(id INTEGER, name VARCHAR(40))"); }
    std::int64_t Count() { return db.QueryValue("SELECT count(*) FROM x").AsLargeInt(); }
};

TEST_F(DatabaseTest, HostileTextIsStoredVerbatimAndDropsNothing) {
    // The quote would end a string literal and the rest would run as SQL if this text were pasted
    // into a statement. Bound to a placeholder it is plain data and must come back character for
    // character.
    const std::string evil = "O'Brien \"x\"'; DROP TABLE x; --";
    db.Execute("INSERT INTO x(id, name) VALUES (?, ?)", {1, evil});
    EXPECT_TRUE(db.TableExists("main", "x"));
    EXPECT_EQ(db.QueryValue("SELECT name FROM x WHERE id = ?", {1}).AsString(), evil);
    // The same text bound in a WHERE clause has to match the stored row, so binding works alike
    // for reading and writing.
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM x WHERE name = ?", {evil}).AsLargeInt(), 1);
}

// SQLite by default may read an unknown double-quoted name as a string, which turns a misspelt
// column into a constant. This connection must refuse that in queries, in inserts and in schema
// SQL, which SQLite switches separately.
TEST_F(DatabaseTest, DoubleQuotedStringLiteralFails) {
    EXPECT_THROW(db.Execute("SELECT \"abc\" FROM x"), data::DatabaseError);
    EXPECT_THROW(db.Execute("INSERT INTO x(id, name) VALUES (1, \"abc\")"), data::DatabaseError);
    EXPECT_THROW(db.ExecuteScript("CREATE INDEX ix ON x(id) WHERE name = \"abc\""),
                 data::DatabaseError);
    // Double quotes still name columns.
    db.Execute("INSERT INTO x(\"id\", \"name\") VALUES (2, 'abc')");
    // No WHERE is needed: the refused INSERT left nothing behind, so the row just added is the
    // only one.
    EXPECT_EQ(db.QueryValue("SELECT \"name\" FROM x").AsString(), "abc");
}

TEST_F(DatabaseTest, ErrorCarriesSqliteMessageAndSql) {
    try {
        db.Execute("SELECT nosuch FROM x");
        // FAIL leaves the test at once, so a statement that wrongly succeeds cannot slip past the
        // catch block unnoticed.
        FAIL() << "no error";
    } catch (const data::DatabaseError& e) {
        const std::string m = e.Message();
        EXPECT_NE(m.find("no such column: nosuch"), std::string::npos) << m;
        EXPECT_NE(m.find("SELECT nosuch FROM x"), std::string::npos) << m;
    }
    // Execute takes one statement, and the values must match the placeholders in number. SQLite
    // itself would leave an unbound second placeholder as NULL; here the shortfall is an error.
    EXPECT_THROW(db.Execute("SELECT 1; SELECT 2"), data::DatabaseError);
    EXPECT_THROW(db.Execute("INSERT INTO x VALUES (?, ?)", {1}), data::DatabaseError);
}

TEST_F(DatabaseTest, SameStatementTextUsedTwiceAtOnce) {
    for (int i = 1; i <= 3; ++i)
        db.Execute("INSERT INTO x(id) VALUES (?)", {i});
    const std::string sql = "SELECT id FROM x ORDER BY id";
    auto outer = db.Prepare(sql);
    // Three outer rows times three inner rows give 9. If both loops shared one SQLite statement,
    // the inner loop would move the outer one's cursor and the count would come out different.
    int pairs = 0;
    while (outer.Step()) {
        auto inner = db.Prepare(sql); // the cached copy is busy: a second one is prepared
        while (inner.Step())
            ++pairs;
    }
    EXPECT_EQ(pairs, 9);
}

// An access policy that reads the column "name" as null.
int HideNames(void*, int action, const char*, const char* column, const char*, const char*) {
    // SQLITE_IGNORE on a read makes SQLite compile the column as NULL instead of refusing the
    // statement. The null test comes before strcmp because the meaning of the text arguments, and
    // whether they are set, depends on the action.
    return action == SQLITE_READ && column && std::strcmp(column, "name") == 0 ? SQLITE_IGNORE
                                                                               : SQLITE_OK;
}
const data::AccessPolicy kHideNames{&HideNames, nullptr};

// SQLite asks its authorizer while compiling a statement, so the policy's answer is built into the
// compiled form. The same SQL text therefore needs separate cache entries with and without a
// policy, or one would show what the other hides.
TEST_F(DatabaseTest, StatementsAreCachedApartByAccessPolicy) {
    db.Execute("INSERT INTO x(id, name) VALUES (1, 'a')");
    const std::string sql = "SELECT name FROM x";
    EXPECT_EQ(db.QueryValue(sql).AsString(), "a"); // cached without a policy
    // SetAccessPolicy hands back the policy it replaces, here the empty one, so a caller can
    // restore it afterwards.
    const auto none = db.SetAccessPolicy(kHideNames);
    EXPECT_TRUE(db.QueryValue(sql).IsNull());
    db.SetAccessPolicy(none);
    EXPECT_EQ(db.QueryValue(sql).AsString(), "a");
    // Back under the policy: its own statement comes from the cache, not prepared again.
    db.SetAccessPolicy(kHideNames);
    auto st = db.Prepare(sql);
    ASSERT_TRUE(st.Step());
    EXPECT_TRUE(st.ColumnIsNull(0));
    // The counter holds SQLite's automatic recompilations of this statement. Zero means it ran in
    // the form compiled under the policy; the last argument leaves the counter unreset.
    EXPECT_EQ(sqlite3_stmt_status(st.Handle(), SQLITE_STMTSTATUS_REPREPARE, 0), 0);
}

TEST_F(DatabaseTest, AStatementBorrowedWhileThePolicyChangedIsNotCached) {
    db.Execute("INSERT INTO x(id, name) VALUES (1, 'a')");
    const std::string sql = "SELECT name FROM x";
    db.SetAccessPolicy(kHideNames);
    {
        auto st = db.Prepare(sql);
        // The policy is lifted while st is still out. The schema change that follows makes SQLite
        // compile st again at its next step, now with no policy, and so the real name "a" is read.
        db.SetAccessPolicy({});
        db.ExecuteScript("CREATE TABLE y(id INTEGER)"); // SQLite prepares it again, unchecked
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.ColumnText(0), "a");
        // The policy is back before st is given up at the end of the block. Comparing the policy
        // at borrowing with the one at return would show no difference, although st was compiled
        // without it in between.
        db.SetAccessPolicy(kHideNames);
    }
    // Had st gone into the cache under the hiding policy, this query would reuse it and return "a"
    // instead of null.
    EXPECT_TRUE(db.QueryValue(sql).IsNull());
}

TEST_F(DatabaseTest, TransactionsAndSavepoints) {
    {
        Transaction outer(db);
        db.Execute("INSERT INTO x(id) VALUES (1)");
        {
            // Inside an open transaction a second one works as a savepoint: leaving the block
            // without Commit undoes row 2 and leaves row 1 alone.
            Transaction inner(db);
            db.Execute("INSERT INTO x(id) VALUES (2)");
        } // rolled back: not committed
        {
            Transaction inner(db);
            db.Execute("INSERT INTO x(id) VALUES (3)");
            // This commit passes row 3 to the outer transaction; it becomes lasting when the outer
            // one commits.
            inner.Commit();
        }
        outer.Commit();
    }
    EXPECT_EQ(Column(db, "SELECT id FROM x ORDER BY id"), (std::vector<std::string>{"1", "3"}));
    {
        // Leaving the block uncommitted rolls back in this mode too, so the two deleted rows are
        // there again afterwards.
        Transaction t(db, Transaction::Mode::Immediate);
        db.Execute("DELETE FROM x");
        EXPECT_TRUE(db.InTransaction());
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Count(), 2);

    Transaction outer(db);
    Transaction inner(db);
    // Commits go from the inside out. The refused call does no harm to the outer transaction,
    // which commits normally once the inner one has; a further Commit on the finished transaction
    // throws again.
    EXPECT_THROW(outer.Commit(), core::Error); // inner still open
    inner.Commit();
    outer.Commit();
    EXPECT_THROW(outer.Commit(), core::Error);
}

// SQLite's own upper, lower and LIKE fold case for ASCII letters alone, so these results depend on
// the functions the connection puts in their place.
TEST_F(DatabaseTest, CyrillicUpperLowerAndLike) {
    EXPECT_EQ(db.QueryValue("SELECT upper('щастие Ябълка')").AsString(), "ЩАСТИЕ ЯБЪЛКА");
    EXPECT_EQ(db.QueryValue("SELECT lower('ЩАСТИЕ Ябълка')").AsString(), "щастие ябълка");
    EXPECT_TRUE(db.QueryValue("SELECT upper(NULL) IS NULL").AsBoolean());
    EXPECT_EQ(db.QueryValue("SELECT 'Главен склад' LIKE '%СКЛАД'").AsLargeInt(), 1);
    // The underscore stands for one character, here the blank between the words.
    EXPECT_EQ(db.QueryValue("SELECT 'Главен склад' LIKE 'главен_склад'").AsLargeInt(), 1);
    EXPECT_EQ(db.QueryValue("SELECT 'Главен склад' LIKE '%склaд'").AsLargeInt(), 0); // Latin a
    // With '!' as the escape, '!%' is a literal percent sign and the last '%' is the wildcard.
    // '50% off' has that sign after 50, while '50 off' in the next check does not.
    EXPECT_EQ(db.QueryValue("SELECT '50% off' LIKE '50!%%' ESCAPE '!'").AsLargeInt(), 1);
    EXPECT_EQ(db.QueryValue("SELECT '50 off' LIKE '50!%%' ESCAPE '!'").AsLargeInt(), 0);
}

// The matcher is called directly, without a database. The table covers empty text, which '%'
// accepts and '_' does not, and characters of more than one byte: 'щ_т' fits the three letters of
// "Щит", 'щ__т' would need four. "abcabd" with '%abd' has to give up its first "ab" and try again
// further on.
TEST(LikeMatch, Cases) {
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        {"Main office", "%OFF%", true},
        {"", "%", true},
        {"", "_", false},
        {"abc", "a%c", true},
        {"abc", "a%b", false},
        {"aXbXc", "%x%x%", true},
        {"ааа", "%а", true},
        {"Ёж", "ёж", true},
        {"Щит", "щ_т", true},
        {"Щит", "щ__т", false},
        {"abcabd", "%abd", true},
        {"mississippi", "%iss%ppi", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::LikeMatch(c.text, c.pattern), c.match) << c.text << " LIKE " << c.pattern;
}

TEST_F(DatabaseTest, BulgarianCollations) {
    db.ExecuteScript("CREATE TABLE n(name VARCHAR(20) COLLATE BG)");
    for (const char* s : {"ябълка", "Банан", "apple", "Ваня", "банан", "12", "Ъгъл"})
        db.Execute("INSERT INTO n VALUES (?)", {s});
    // Digits come first, then Latin, then Cyrillic, and case matters on a tie: both spellings of
    // "банан" stand together before "Ваня". By plain character codes the lower-case one would fall
    // after "Ъгъл".
    EXPECT_EQ(
        Column(db, "SELECT name FROM n ORDER BY name"),
        (std::vector<std::string>{"12", "apple", "Банан", "банан", "Ваня", "Ъгъл", "ябълка"}));
    // BG keeps equality exact; BG_NOCASE does not see case.
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM n WHERE name = 'банан'").AsLargeInt(), 1);
    // The COLLATE written in the comparison takes precedence over the column's own BG, so 'БАНАН'
    // finds both "Банан" and "банан".
    EXPECT_EQ(
        db.QueryValue("SELECT count(*) FROM n WHERE name = 'БАНАН' COLLATE BG_NOCASE").AsLargeInt(),
        2);
}

TEST_F(DatabaseTest, CollationFilesAccentedLettersWithTheirLettersAndNoBreakSpaceAsBlank) {
    db.ExecuteScript("CREATE TABLE w(name VARCHAR(20) COLLATE BG)");
    for (const char* s : {"й", "ерген", "ирелевантно", "ѐ", "ѝ", "и", "е", "Ѝ", "Е"})
        db.Execute("INSERT INTO w VALUES (?)", {s});
    // An accent weighs less than the letters that follow: "ѐ" stands before "ерген", whereas as a
    // separate letter it would come after it. "й" is a letter of its own and follows every word in
    // "и".
    EXPECT_EQ(
        Column(db, "SELECT name FROM w ORDER BY name"),
        (std::vector<std::string>{"Е", "е", "ѐ", "ерген", "и", "Ѝ", "ѝ", "ирелевантно", "й"}));

    // The stored text has a no-break space between its letters. The checks below look for it with
    // an ordinary blank, through both collations and LIKE.
    db.Execute("INSERT INTO w VALUES (?)", {std::string("а\u00A0б")});
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM w WHERE name = 'а б'").AsLargeInt(), 1);
    EXPECT_EQ(
        db.QueryValue("SELECT count(*) FROM w WHERE name = 'А Б' COLLATE BG_NOCASE").AsLargeInt(),
        1);
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM w WHERE name LIKE 'а б%'").AsLargeInt(), 1);
    // The result is exactly 0, so the kind of blank does not even break a tie, as case does in the
    // next line.
    EXPECT_EQ(data::CompareBg("а б", "а\u00A0б"), 0);
    EXPECT_LT(data::CompareBg("Ѝ", "ѝ"), 0); // upper case first on a tie
}

TEST(DatabaseFile, WalModeAndTwoConnections) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const std::string dir = core::TempRoot() + "/pelva-db-test-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    {
        Database a(dir + "/a.db");
        // Write-ahead logging needs a real file, which is why this test does not use ":memory:".
        // It lets b read while a holds an open write transaction.
        EXPECT_EQ(a.QueryValue("PRAGMA journal_mode").AsString(), "wal");
        a.ExecuteScript("CREATE TABLE t(v INTEGER)");
        Database b(dir + "/a.db");
        Transaction ta(a);
        a.Execute("INSERT INTO t VALUES (1)");
        EXPECT_EQ(b.QueryValue("SELECT count(*) FROM t").AsLargeInt(), 0); // not committed yet
        ta.Commit();
        // Each query on b starts a new read and sees the latest commit, so the count goes from 0
        // to 1 without reopening b.
        EXPECT_EQ(b.QueryValue("SELECT count(*) FROM t").AsLargeInt(), 1);
    }
    std::filesystem::remove_all(dir);
}

// A connection that defers its checkpoints leaves the log growing past SQLite's own limit,
// names it once per growth, and another connection copies it into the file.
TEST(DatabaseFile, DeferredCheckpointsAreLeftToAnotherConnection) {
    const std::string dir = core::TempRoot() + "/pelva-db-ckpt-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/a.db";
    // This measures the main database file without its log. In WAL mode commits go to the log, so
    // the file grows when a checkpoint copies pages into it.
    const auto fileSize = [&] { return std::filesystem::file_size(file); };
    const auto fill = [](Database& db, int rows) {
        // One transaction around all the rows makes one commit, so an automatic checkpoint has a
        // single occasion to run.
        Transaction t(db);
        for (int i = 0; i < rows; ++i)
            db.Execute("INSERT INTO t VALUES (zeroblob(3000))");
        t.Commit();
    };
    {
        Database own(file);
        own.ExecuteScript("CREATE TABLE t(v BLOB)");
        Database writer(file);
        writer.DeferCheckpoints();
        EXPECT_TRUE(writer.DueCheckpoints(1).empty()) << "nothing committed yet";
        const auto before = fileSize();
        fill(writer, 1500); // about 1,500 pages, past the 1,000 at which commits checkpoint
        EXPECT_EQ(fileSize(), before) << "the commit left the log alone";
        const auto due = writer.DueCheckpoints(1000);
        ASSERT_EQ(due.size(), 1u);
        EXPECT_EQ(due[0].Schema, "main");
        // Each 3,000-byte blob takes about a page of its own, and each changed page is a frame in
        // the log, hence at least 1,500 frames.
        EXPECT_GE(due[0].Frames, 1500);
        EXPECT_TRUE(writer.DueCheckpoints(1000).empty()) << "named once per growth";
        // The connection that did not write the rows copies them: the log belongs to the file, not
        // to the writer. The file must then grow by more than 1,500 * 3,000 = 4,500,000 bytes.
        EXPECT_TRUE(own.Checkpoint("main"));
        EXPECT_GT(fileSize(), before + 1500 * 3000);
        // An unknown schema is reported as false, not as an exception.
        EXPECT_FALSE(own.Checkpoint("nosuch"));

        // Without deferring, the commit checkpoints as SQLite does by default.
        const auto mid = fileSize();
        fill(own, 1500);
        EXPECT_GT(fileSize(), mid + 1000 * 3000);
        // 1,500 rows from each connection, all visible to the one that still defers its
        // checkpoints.
        EXPECT_EQ(writer.QueryValue("SELECT count(*) FROM t").AsLargeInt(), 3000);
    }
    std::filesystem::remove_all(dir);
}

TEST(DeclaredTypes, MapToFieldTypes) {
    struct Case {
        const char* decl;
        FieldType type;
        int size;
    } cases[] = {
        {"VARCHAR(40)", FieldType::String, 40},
        {"varchar (12)", FieldType::String, 12},
        {"TEXT(8)", FieldType::String, 8},
        {"TEXT", FieldType::Memo, 0},
        {"MEMO", FieldType::Memo, 0},
        {"INTEGER", FieldType::Integer, 0},
        {"BIGINT", FieldType::LargeInt, 0},
        {"SMALLINT", FieldType::SmallInt, 0},
        {"REAL", FieldType::Float, 0},
        {"FLOAT", FieldType::Float, 0},
        {"NUMERIC(18,4)", FieldType::Float, 0},
        {"CURRENCY", FieldType::Currency, 0},
        {"DATE", FieldType::Date, 0},
        {"DATETIME", FieldType::DateTime, 0},
        {"TIMESTAMP", FieldType::DateTime, 0},
        {"TIME", FieldType::Time, 0},
        {"BOOLEAN", FieldType::Boolean, 0},
        {"BLOB", FieldType::Blob, 0},
        {"AUTOINC", FieldType::AutoInc, 0},
        {"", FieldType::Unknown, 0},
        {"UNSIGNED BIG INT", FieldType::LargeInt, 0},
    };
    // The length can decide the type: TEXT(8) is a String of 8, bare TEXT is a Memo. The digits in
    // NUMERIC(18,4) are not a length, so its size is 0.
    for (const auto& c : cases) {
        // Starting from -1 shows that the function writes 0 itself for types without a length.
        int size = -1;
        EXPECT_EQ(data::FieldTypeFromDeclared(c.decl, &size), c.type) << c.decl;
        EXPECT_EQ(size, c.size) << c.decl;
    }
    // Every field type survives its declared form.
    for (FieldType t :
         {FieldType::String, FieldType::Memo, FieldType::Blob, FieldType::Graphic,
          FieldType::SmallInt, FieldType::Integer, FieldType::Word, FieldType::LargeInt,
          FieldType::AutoInc, FieldType::Boolean, FieldType::Float, FieldType::Currency,
          FieldType::Date, FieldType::Time, FieldType::DateTime})
        EXPECT_EQ(data::FieldTypeFromDeclared(data::DeclaredType(t, 10)), t)
            << data::DeclaredType(t, 10);
}

TEST(StoredValues, DatesAsIsoTextAndBack) {
    const core::DateTime d = core::EncodeDate(2019, 3, 15);
    const core::DateTime dt = core::EncodeDateTime(2019, 3, 15, 14, 3, 7);
    EXPECT_EQ(data::ToStoredValue(d, FieldType::Date).AsString(), "2019-03-15");
    EXPECT_EQ(data::ToStoredValue(dt, FieldType::DateTime).AsString(), "2019-03-15 14:03:07");
    EXPECT_EQ(data::ToStoredValue(dt, FieldType::Time).AsString(), "14:03:07");
    // With no field type to go by, the time of day decides: a value at midnight is written as a
    // date alone, one at 14:03:07 with its time.
    EXPECT_EQ(data::ToStoredValue(d, FieldType::Unknown).AsString(), "2019-03-15");
    EXPECT_EQ(data::ToStoredValue(dt, FieldType::Unknown).AsString(), "2019-03-15 14:03:07");

    EXPECT_EQ(data::FromStoredValue(Value("2019-03-15"), FieldType::Date).AsDateTime(), d);
    EXPECT_EQ(data::FromStoredValue(Value("2019-03-15 14:03:07"), FieldType::DateTime).AsDateTime(),
              dt);
    EXPECT_EQ(data::FromStoredValue(Value("14:03:07"), FieldType::Time).AsDateTime(),
              core::EncodeTime(14, 3, 7));
    EXPECT_EQ(data::FromStoredValue(Value(std::int64_t{1}), FieldType::Boolean).kind(),
              Value::Kind::Bool);
    // The raw form counts ten-thousandths, so 12.3456 is 123456.
    EXPECT_EQ(data::FromStoredValue(Value(12.3456), FieldType::Currency).AsCurrency(),
              core::Currency::FromRaw(123456));
    // The field type settles the kind: a whole number read for a Float field becomes a Float,
    // though it arrived as an integer.
    EXPECT_EQ(data::FromStoredValue(Value(std::int64_t{5}), FieldType::Float).kind(),
              Value::Kind::Float);
    // A text that is not a date stays as stored instead of turning into a wrong date.
    EXPECT_EQ(data::FromStoredValue(Value("n/a"), FieldType::Date).kind(), Value::Kind::Text);

    Database db(":memory:");
    db.ExecuteScript("CREATE TABLE d(v DATE)");
    // Execute gets the date without a field type, and the midnight value is stored as a bare date.
    db.Execute("INSERT INTO d VALUES (?)", {d});
    EXPECT_EQ(db.QueryValue("SELECT v FROM d").AsString(), "2019-03-15");
    // ISO dates sort as text in the order of time, so '2019-03-15' >= '2019-03-01' holds as a
    // plain text comparison.
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM d WHERE v >= ?", {core::EncodeDate(2019, 3, 1)})
                  .AsLargeInt(),
              1);
}

TEST(Identifiers, PatternAndQuoting) {
    EXPECT_TRUE(data::IsValidIdentifier("S_MST_A"));
    EXPECT_TRUE(data::IsValidIdentifier("_x1"));
    // Names cannot be bound like values, so QuoteIdentifier throws on a bad one instead of
    // escaping it. Cyrillic letters and dots are refused as well, so a schema and a table have to
    // be quoted one by one.
    for (const char* bad : {"", "1abc", "a b", "x\"; DROP TABLE y; --", "таблица", "a.b"})
        EXPECT_THROW(data::QuoteIdentifier(bad), core::Error) << bad;
    EXPECT_EQ(data::QuoteIdentifier("Kart"), "\"Kart\"");
}

} // namespace database_test
