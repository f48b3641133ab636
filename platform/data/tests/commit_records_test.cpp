// Commits that span alias files: a file that lost its part of a commit gets it back from the
// record in the main file when the folder is opened again, exactly as the commit left it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Error.h"
#include "platform/data/CommitRecords.h"
#include "platform/data/Session.h"
#include "platform/data/tests/TestDir.h"

using data::Session;
using data::Transaction;
using data::Value;

namespace commit_records_test {

namespace fs = std::filesystem;

// Every row of a table with its rowid, in rowid order.
std::string Dump(data::Database& db, const std::string& table) {
    std::string out;
    auto st = db.Prepare("SELECT * , rowid FROM " + table + " ORDER BY rowid");
    while (st.Step()) {
        for (int i = 0; i < st.ColumnCount(); ++i)
            out += (st.ColumnIsNull(i) ? "NULL" : st.ColumnText(i)) + "|";
        out += "\n";
    }
    return out;
}

std::int64_t Count(data::Database& db, const std::string& sql) {
    return db.QueryValue(sql).AsLargeInt();
}

class CommitRecords : public ::testing::Test {
protected:
    void SetUp() override {
        Session s(dir_.Path());
        s.Db().ExecuteScript(
            "CREATE TABLE DBKart.Kart (Id INTEGER PRIMARY KEY, Name TEXT);"
            "CREATE TABLE DbSysD.Rows (Doc INTEGER, Line INTEGER, Sum REAL, Note TEXT);"
            "CREATE UNIQUE INDEX DbSysD.RowsKey ON Rows (Doc, Line);"
            "CREATE TABLE DBSys.Totals (Acc TEXT PRIMARY KEY, Dt REAL, Kt REAL);"
            "INSERT INTO DBKart.Kart VALUES (1, 'Алфа'), (2, 'Бета');"
            "INSERT INTO DbSysD.Rows VALUES (1, 1, 10.5, 'стар'), (1, 2, 20, NULL);"
            "INSERT INTO DBSys.Totals VALUES ('304', 30.5, 0);");
    }

    std::string File(const std::string& alias) const { return dir_.Path() + "/" + alias + ".db"; }

    // Keeps the alias's file as it is now (its log written into it first).
    void KeepFile(const std::string& alias) {
        {
            Session s(dir_.Path());
            s.Db().ExecuteScript("PRAGMA " + alias + ".wal_checkpoint(TRUNCATE)");
        }
        fs::copy_file(File(alias), File(alias) + ".kept", fs::copy_options::overwrite_existing);
    }

    // The alias's file loses every commit made since KeepFile, as after a crash that cut a
    // commit between the main file and this one.
    void LoseCommits(const std::string& alias) {
        for (const char* tail : {"-wal", "-shm"})
            fs::remove(File(alias) + tail);
        fs::copy_file(File(alias) + ".kept", File(alias), fs::copy_options::overwrite_existing);
    }

    testutil::TestDir dir_;
};

TEST_F(CommitRecords, AFileThatLostItsPartOfACommitGetsItBackOnOpening) {
    KeepFile("DbSysD");
    std::string rows, kart, totals;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        Transaction t(db);
        db.Execute("INSERT INTO DBKart.Kart (Name) VALUES (?)", {Value("Гама ООД")});
        db.Execute("UPDATE DBKart.Kart SET Name = 'Алфа АД' WHERE Id = 1");
        db.Execute("INSERT INTO DbSysD.Rows VALUES (2, 1, ?, ?)", {Value(1.25), Value("нов")});
        db.Execute("INSERT INTO DbSysD.Rows VALUES (2, 2, 3, x'00ff10')");
        db.Execute("UPDATE DbSysD.Rows SET Sum = Sum * 2, Note = 'удвоен' WHERE Doc = 1");
        db.Execute("DELETE FROM DbSysD.Rows WHERE Doc = 1 AND Line = 2");
        // A key replaced and a row moved to another rowid.
        db.Execute("INSERT OR REPLACE INTO DbSysD.Rows VALUES (2, 1, 7, 'сменен')");
        db.Execute("UPDATE DbSysD.Rows SET rowid = 100 WHERE Doc = 2 AND Line = 2");
        db.Execute("INSERT INTO DBSys.Totals VALUES ('304', 9, 1) ON CONFLICT (Acc) DO UPDATE "
                   "SET Dt = Dt + excluded.Dt, Kt = Kt + excluded.Kt");
        t.Commit();
        rows = Dump(db, "DbSysD.Rows");
        kart = Dump(db, "DBKart.Kart");
        totals = Dump(db, "DBSys.Totals");
    }
    LoseCommits("DbSysD");
    {
        data::DatabaseOptions o;
        o.ReadOnly = true; // no records kept: the file as the crash left it
        Session lost(dir_.Path(), o);
        ASSERT_NE(Dump(lost.Db(), "DbSysD.Rows"), rows);
    }
    Session s(dir_.Path());
    EXPECT_EQ(Dump(s.Db(), "DbSysD.Rows"), rows);
    EXPECT_EQ(Dump(s.Db(), "DBKart.Kart"), kart);
    EXPECT_EQ(Dump(s.Db(), "DBSys.Totals"), totals);
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM main.CommitRecords"), 0);
}

TEST_F(CommitRecords, TablesMadeAgainWithinTheCommitAreMadeAgain) {
    KeepFile("DbSysD");
    std::string copy;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        db.ExecuteScript("CREATE TABLE DbSysD.Copy (Doc INTEGER, Sum REAL);"
                         "INSERT INTO DbSysD.Copy VALUES (9, 9)");
        KeepFile("DbSysD");
        Transaction t(db, Transaction::Mode::Immediate);
        db.Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Делта')");
        db.Execute("DROP TABLE IF EXISTS \"DbSysD\".\"Copy\"");
        db.Execute("CREATE TABLE \"DbSysD\".\"Copy\" (Doc INTEGER, Sum REAL, Extra TEXT)");
        db.Execute("INSERT INTO DbSysD.Copy SELECT Doc, Sum, Note FROM DbSysD.Rows");
        t.Commit();
        copy = Dump(db, "DbSysD.Copy");
    }
    LoseCommits("DbSysD");
    Session s(dir_.Path());
    EXPECT_EQ(Dump(s.Db(), "DbSysD.Copy"), copy);
}

TEST_F(CommitRecords, WhatWasUndoneIsNotInTheRecord) {
    KeepFile("DbSysD");
    std::string rows;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        Transaction t(db);
        db.Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Епсилон')");
        {
            Transaction inner(db);
            db.Execute("INSERT INTO DbSysD.Rows VALUES (5, 1, 1, 'отменен')");
            inner.Rollback();
        }
        // A statement that fails half-way: its first row is undone with it.
        EXPECT_THROW(db.Execute("INSERT INTO DbSysD.Rows VALUES (6, 1, 1, 'a'), (1, 1, 1, 'b')"),
                     data::DatabaseError);
        db.Execute("INSERT INTO DbSysD.Rows VALUES (7, 1, 1, 'остава')");
        t.Commit();
        rows = Dump(db, "DbSysD.Rows");
    }
    LoseCommits("DbSysD");
    Session s(dir_.Path());
    EXPECT_EQ(Dump(s.Db(), "DbSysD.Rows"), rows);
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM DbSysD.Rows WHERE Doc IN (5, 6)"), 0);
}

TEST_F(CommitRecords, ALongCommitIsRecordedInParts) {
    KeepFile("DbSysD");
    std::string rows;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        Transaction t(db);
        db.Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Зета')");
        const std::string note(200, 'x');
        for (int i = 0; i < 30000; ++i)
            db.Execute("INSERT INTO DbSysD.Rows VALUES (?, ?, ?, ?)",
                       {Value(std::int64_t{1000 + i}), Value(std::int64_t{1}), Value(i * 0.5),
                        Value(note)});
        t.Commit();
        rows = Dump(db, "DbSysD.Rows");
        EXPECT_GT(Count(db, "SELECT count(*) FROM main.CommitRecordParts"), 0);
    }
    LoseCommits("DbSysD");
    Session s(dir_.Path());
    EXPECT_EQ(Dump(s.Db(), "DbSysD.Rows"), rows);
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM main.CommitRecordParts"), 0);
}

TEST_F(CommitRecords, OnlyCommitsSpanningFilesAreRecordedAndRecordsDoNotPileUp) {
    Session s(dir_.Path());
    auto& db = s.Db();
    for (int i = 0; i < 5; ++i) {
        Transaction t(db);
        db.Execute("INSERT INTO DbSysD.Rows VALUES (?, 1, 1, NULL)", {Value(std::int64_t{50 + i})});
        t.Commit();
    }
    EXPECT_EQ(Count(db, "SELECT count(*) FROM main.CommitRecords"), 0);
    for (int i = 0; i < 5; ++i) {
        Transaction t(db);
        db.Execute("INSERT INTO DbSysD.Rows VALUES (?, 2, 1, NULL)", {Value(std::int64_t{50 + i})});
        db.Execute("UPDATE DBSys.Totals SET Dt = Dt + 1");
        t.Commit();
    }
    // The last commit's record stays until the next; marks below it go.
    EXPECT_EQ(Count(db, "SELECT count(*) FROM main.CommitRecords"), 1);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM DbSysD.CommitMarks"), 1);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM DBSys.CommitMarks"), 1);
    // A complete record is only removed on opening.
    Session again(dir_.Path());
    EXPECT_EQ(Count(again.Db(), "SELECT count(*) FROM main.CommitRecords"), 0);
    EXPECT_EQ(Dump(again.Db(), "DbSysD.Rows"), Dump(db, "DbSysD.Rows"));
}

TEST_F(CommitRecords, ARecordThatNoLongerFitsItsTableKeepsTheFolderClosed) {
    KeepFile("DbSysD");
    {
        Session s(dir_.Path());
        Transaction t(s.Db());
        s.Db().Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Ета')");
        s.Db().Execute("INSERT INTO DbSysD.Rows VALUES (8, 1, 1, NULL)");
        t.Commit();
    }
    LoseCommits("DbSysD");
    {
        data::Database raw(File("DbSysD"));
        raw.ExecuteScript("ALTER TABLE Rows ADD COLUMN Extra TEXT");
    }
    EXPECT_THROW(Session s(dir_.Path()), core::Error);
}

// A connection that serves reads leaves the records to the files' writer: it opens without a
// write, even while another connection holds the main file's write lock, and sees the files as
// they are until the writer completes them.
TEST_F(CommitRecords, AReadingConnectionLeavesTheRecordsToTheWriter) {
    KeepFile("DbSysD");
    std::string rows;
    {
        Session s(dir_.Path());
        Transaction t(s.Db());
        s.Db().Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Ета')");
        s.Db().Execute("INSERT INTO DbSysD.Rows VALUES (8, 1, 1, NULL)");
        t.Commit();
        rows = Dump(s.Db(), "DbSysD.Rows");
    }
    LoseCommits("DbSysD");
    data::DatabaseOptions reads;
    reads.CompleteCommits = false;
    reads.BusyTimeoutMs = 100;
    {
        data::Database other(dir_.Path() + "/" + Session::kCommitFile);
        other.ExecuteScript("BEGIN IMMEDIATE");
        Session reader(dir_.Path(), reads);
        EXPECT_EQ(Count(reader.Db(), "SELECT count(*) FROM main.CommitRecords"), 1);
        EXPECT_NE(Dump(reader.Db(), "DbSysD.Rows"), rows);
        other.ExecuteScript("ROLLBACK");
    }
    Session writer(dir_.Path(), reads);
    EXPECT_EQ(data::CompleteCommits(writer.Db()), 1);
    Session reader(dir_.Path(), reads);
    EXPECT_EQ(Dump(reader.Db(), "DbSysD.Rows"), rows);
    EXPECT_EQ(Count(reader.Db(), "SELECT count(*) FROM main.CommitRecords"), 0);
}

} // namespace commit_records_test
