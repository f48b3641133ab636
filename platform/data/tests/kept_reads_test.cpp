// Values kept from a table until a commit of the process changes it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/KeptReads.h"
#include "platform/data/tests/TestDir.h"

using data::Database;
using data::KeptRead;

namespace {

// Two connections of one process on one file, as the server's pool has them; the reader keeps
// the sum of table s, counting how often it really reads.
class KeptReads : public ::testing::Test {
protected:
    KeptReads() : file_(dir_.Path() + "/k.db"), writer_(file_), reader_(file_) {
        writer_.ExecuteScript("CREATE TABLE s(k INTEGER, v INTEGER);"
                              "CREATE TABLE other(v INTEGER);"
                              "INSERT INTO s VALUES (1, 10), (2, 20);");
    }
    std::int64_t Sum(Database& db) {
        return *KeptRead<std::int64_t>(db, "main", "s", "sum", [&] {
            ++reads_;
            return db.QueryValue("SELECT COALESCE(SUM(v), 0) FROM s").AsLargeInt();
        });
    }
    testutil::TestDir dir_;
    std::string file_;
    Database writer_;
    Database reader_;
    int reads_ = 0;
};

TEST_F(KeptReads, KeptUntilACommitChangesTheTable) {
    EXPECT_EQ(Sum(reader_), 30);
    EXPECT_EQ(Sum(reader_), 30);
    EXPECT_EQ(reads_, 1);
    writer_.Execute("INSERT INTO other VALUES (1)");
    EXPECT_EQ(Sum(reader_), 30);
    EXPECT_EQ(reads_, 1) << "another table changed";

    // Every way of changing the table is seen, each by the other connection.
    const char* changes[] = {
        "INSERT INTO s VALUES (3, 5)",
        "UPDATE s SET v = v + 1 WHERE k = 1",
        "DELETE FROM s WHERE k = 2",
        "DELETE FROM s", // emptied whole, which SQLite does without a row hook unless told
        "INSERT INTO s VALUES (4, 7)",
        "INSERT OR REPLACE INTO s(rowid, k, v) VALUES (1, 4, 9)",
        "ALTER TABLE s RENAME TO s_old; CREATE TABLE s(k INTEGER, v INTEGER); "
        "INSERT INTO s VALUES (9, 99)",
        "DROP TABLE s; CREATE TABLE s(k INTEGER, v INTEGER)",
    };
    for (const char* change : changes) {
        SCOPED_TRACE(change);
        const int before = reads_;
        writer_.ExecuteScript(change);
        const auto expected = writer_.QueryValue("SELECT COALESCE(SUM(v), 0) FROM s").AsLargeInt();
        EXPECT_EQ(Sum(reader_), expected);
        EXPECT_EQ(reads_, before + 1);
        EXPECT_EQ(Sum(reader_), expected);
        EXPECT_EQ(reads_, before + 1);
    }
}

TEST_F(KeptReads, AValueReadBeforeACommitIsReadAgainAfterIt) {
    {
        data::Transaction t(writer_, data::Transaction::Mode::Immediate);
        writer_.Execute("UPDATE s SET v = 100 WHERE k = 1");
        EXPECT_EQ(Sum(reader_), 30) << "not committed yet";
        t.Commit();
    }
    EXPECT_EQ(Sum(reader_), 120);
    {
        data::Transaction t(writer_);
        writer_.Execute("UPDATE s SET v = 0");
        t.Rollback();
    }
    EXPECT_EQ(Sum(reader_), 120);
}

TEST_F(KeptReads, ReadEachTimeWhereChangesCannotBeFollowed) {
    EXPECT_EQ(Sum(reader_), 30);
    {
        // The connection's own transaction: its snapshot and its own changes come first.
        data::Transaction t(reader_);
        reader_.Execute("UPDATE s SET v = 1");
        EXPECT_EQ(Sum(reader_), 2);
        EXPECT_EQ(Sum(reader_), 2);
    }
    EXPECT_EQ(Sum(reader_), 30) << "rolled back";
    const int afterTransaction = reads_;
    EXPECT_EQ(afterTransaction, 3) << "the value kept before still stands";

    // Under an access policy.
    const auto allowAll = [](void*, int, const char*, const char*, const char*, const char*) {
        return SQLITE_OK;
    };
    const auto previous = reader_.SetAccessPolicy({+allowAll, nullptr});
    Sum(reader_);
    Sum(reader_);
    reader_.SetAccessPolicy(previous);
    EXPECT_EQ(reads_, afterTransaction + 2);

    // A database in memory has no log to follow.
    Database memory(":memory:");
    memory.ExecuteScript("CREATE TABLE s(k INTEGER, v INTEGER); INSERT INTO s VALUES (1, 5)");
    EXPECT_EQ(Sum(memory), 5);
    memory.Execute("UPDATE s SET v = 6");
    EXPECT_EQ(Sum(memory), 6);
    EXPECT_EQ(reads_, afterTransaction + 4);
}

// Another program's commits reach the file without any Database of this process: a repair tool
// or a second workstation on the same data directory.
TEST_F(KeptReads, ACommitOfAnotherProgramIsSeen) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const auto commit = [&](const char* sql) {
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
    };
    EXPECT_EQ(Sum(reader_), 30);
    EXPECT_EQ(Sum(reader_), 30);
    ASSERT_EQ(reads_, 1);

    commit("UPDATE s SET v = 11 WHERE k = 1");
    EXPECT_EQ(Sum(reader_), 31);
    EXPECT_EQ(Sum(reader_), 31);
    EXPECT_EQ(reads_, 2);

    // Among this process's own commits, and inside one transaction of several statements.
    writer_.Execute("INSERT INTO other VALUES (1)");
    commit("BEGIN; UPDATE s SET v = 12 WHERE k = 1; INSERT INTO other VALUES (2); COMMIT");
    writer_.Execute("INSERT INTO other VALUES (3)");
    EXPECT_EQ(Sum(reader_), 32);
    EXPECT_EQ(reads_, 3);

    // The process's own commits alone still change only their tables.
    writer_.Execute("INSERT INTO other VALUES (4)");
    EXPECT_EQ(Sum(reader_), 32);
    EXPECT_EQ(reads_, 3);
    sqlite3_close(other);
}

TEST_F(KeptReads, AnErrorKeepsNothing) {
    const auto read = [&](bool fail) {
        return *KeptRead<int>(reader_, "main", "s", "failing", [&] {
            ++reads_;
            if (fail)
                throw core::Error("no");
            return 7;
        });
    };
    EXPECT_THROW(read(true), core::Error);
    EXPECT_EQ(read(false), 7);
    EXPECT_EQ(read(false), 7);
    EXPECT_EQ(reads_, 2);
}

TEST(KeptReadsFiles, AFileReplacedAndOpenedAgainIsReadAgain) {
    testutil::TestDir dir;
    const std::string a = dir.Path() + "/a.db", b = dir.Path() + "/b.db";
    int reads = 0;
    const auto value = [&](Database& db) {
        return *KeptRead<std::int64_t>(db, "main", "t", "v", [&] {
            ++reads;
            return db.QueryValue("SELECT v FROM t").AsLargeInt();
        });
    };
    for (const auto& [file, v] : {std::pair{a, 1}, std::pair{b, 2}}) {
        Database db(file);
        db.ExecuteScript("CREATE TABLE t(v INTEGER); INSERT INTO t VALUES (" + std::to_string(v) +
                         ")");
    }
    {
        Database db(a);
        EXPECT_EQ(value(db), 1);
        EXPECT_EQ(value(db), 1);
    }
    // b's bytes copied over a in place (same file), as a restore might.
    std::filesystem::copy_file(b, a, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(a + "-wal");
    std::filesystem::remove(a + "-shm");
    Database db(a);
    EXPECT_EQ(value(db), 2);
    EXPECT_EQ(reads, 2);
}

} // namespace
