// Commits that span alias files: a file that lost its part of a commit gets it back from the
// record in the main file when the folder is opened again, exactly as the commit left it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

    // The record files beside the main file.
    std::vector<fs::path> RecordFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_.Path())) {
            const std::string name = e.path().filename().string();
            if (name.rfind("Commits.db-redo-", 0) == 0 && name.find(".kept") == std::string::npos)
                out.push_back(e.path());
        }
        return out;
    }

    // The record files as they are before the commit, which removes them once every file has
    // it, to bring back with the files' loss.
    void KeepRecordFiles() {
        for (const auto& f : RecordFiles())
            fs::copy_file(f, f.string() + ".kept", fs::copy_options::overwrite_existing);
    }
    void BringBackRecordFiles() {
        for (const auto& e : fs::directory_iterator(dir_.Path())) {
            const std::string name = e.path().string();
            if (name.size() > 5 && name.substr(name.size() - 5) == ".kept" &&
                name.find("Commits.db-redo-") != std::string::npos)
                fs::copy_file(name, name.substr(0, name.size() - 5),
                              fs::copy_options::overwrite_existing);
        }
    }

    // A table defined in the cards: a definition is not put back, so the cards commit without a
    // record of their own and the files after them are recorded.
    static void DefineInCards(data::Database& db) {
        db.ExecuteScript("CREATE TABLE IF NOT EXISTS DBKart.Seen (Id INTEGER)");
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
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM DbSysA.CommitRecords"), 0);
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

// A long transaction's record goes into a file of its own as it runs, within one statement too;
// a crash that cut the commit after the main file finds it there.
TEST_F(CommitRecords, ALongStatementIsRecordedInAFileAsItRuns) {
    KeepFile("DbSysD");
    std::string rows;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        Transaction t(db);
        DefineInCards(db);
        db.Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Зета')");
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                   "60000) INSERT INTO DbSysD.Rows SELECT 1000 + i, 1, i * 0.5, printf('%0200d', "
                   "i) FROM n");
        ASSERT_EQ(RecordFiles().size(), 1u) << "written while the statement ran";
        EXPECT_GT(fs::file_size(RecordFiles()[0]), 4000000u);
        db.Execute("UPDATE DbSysD.Rows SET Sum = Sum + 1 WHERE Doc % 3 = 0");
        KeepRecordFiles();
        t.Commit();
        rows = Dump(db, "DbSysD.Rows");
        EXPECT_LT(Count(db, "SELECT max(length(Redo)) FROM DbSysA.CommitRecords"), 4200000);
        EXPECT_TRUE(RecordFiles().empty()) << "every file has the commit";
    }
    LoseCommits("DbSysD");
    BringBackRecordFiles();
    Session s(dir_.Path());
    EXPECT_EQ(Dump(s.Db(), "DbSysD.Rows"), rows);
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM DbSysA.CommitRecords"), 0);
    EXPECT_TRUE(RecordFiles().empty());
}

// What is undone after the record's file was written is cut from the file: a savepoint rolled
// back and a long statement that failed at its last row.
TEST_F(CommitRecords, WhatWasUndoneIsCutFromTheRecordsFile) {
    KeepFile("DbSysD");
    const std::string many = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                             "WHERE i < 30000) INSERT INTO DbSysD.Rows SELECT ";
    std::string rows;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        Transaction t(db);
        DefineInCards(db);
        db.Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Тета')");
        db.Execute(many + "100 + i, 1, i, printf('%0200d', i) FROM n");
        {
            Transaction inner(db);
            db.Execute(many + "100000 + i, 1, i, printf('%0200d', i) FROM n");
            inner.Rollback();
        }
        // The last row repeats the key of a row from before: the statement fails whole.
        EXPECT_THROW(db.Execute(many + "CASE i WHEN 30000 THEN 101 ELSE 200000 + i END, 1, i, "
                                       "printf('%0200d', i) FROM n"),
                     data::DatabaseError);
        db.Execute("INSERT INTO DbSysD.Rows VALUES (7, 1, 1, 'остава')");
        KeepRecordFiles();
        t.Commit();
        rows = Dump(db, "DbSysD.Rows");
    }
    LoseCommits("DbSysD");
    BringBackRecordFiles();
    Session s(dir_.Path());
    EXPECT_EQ(Dump(s.Db(), "DbSysD.Rows"), rows);
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM DbSysD.Rows WHERE Doc >= 100000"), 0);
}

// The archive's file keeps the records and commits first: its own changes, however large, are
// in no record, and a file that lost its part of the commit gets it back.
TEST_F(CommitRecords, TheArchivesOwnChangesCommitWithTheRecord) {
    {
        Session s(dir_.Path());
        s.Db().ExecuteScript("CREATE TABLE DbSysA.Arch (Doc INTEGER PRIMARY KEY, Note TEXT)");
    }
    KeepFile("DbSysD");
    std::string rows, arch;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        Transaction t(db);
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                   "60000) INSERT INTO DbSysA.Arch SELECT i, printf('%0200d', i) FROM n");
        db.Execute("UPDATE DbSysA.Arch SET Note = 'сменен' WHERE Doc % 2 = 0");
        db.Execute("INSERT INTO DbSysD.Rows VALUES (9, 1, 1, 'ден')");
        EXPECT_TRUE(RecordFiles().empty());
        t.Commit();
        EXPECT_LT(Count(db, "SELECT max(length(Redo)) FROM DbSysA.CommitRecords"), 200);
        EXPECT_EQ(Count(db, "SELECT count(*) FROM DbSysA.CommitMarks"), 0);
        rows = Dump(db, "DbSysD.Rows");
        arch = Dump(db, "DbSysA.Arch");
    }
    LoseCommits("DbSysD");
    Session s(dir_.Path());
    EXPECT_EQ(Dump(s.Db(), "DbSysD.Rows"), rows);
    EXPECT_EQ(Dump(s.Db(), "DbSysA.Arch"), arch);
}

// A record kept in the main file before, with every value of its rows, is completed on opening,
// and the records kept from then on are numbered after it.
TEST_F(CommitRecords, ARecordKeptInTheMainFileBeforeIsCompleted) {
    auto text = [](std::string& out, const std::string& t) {
        out += static_cast<char>(t.size());
        out += t;
    };
    std::string redo = "I"; // insert: schema, table, old and new rowid, the row's four values
    text(redo, "DbSysD");
    text(redo, "Rows");
    redo += std::string("\x00\x14\x04", 3); // rowids 0 and 10 (zigzag), four values
    redo += std::string("i\x12i\x02", 4);   // Doc 9, Line 1
    redo += "n";                            // Sum NULL
    redo += "t";
    text(redo, "стар");
    {
        data::Database main(dir_.Path() + "/" + Session::kCommitFile);
        main.ExecuteScript("CREATE TABLE CommitRecords (Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "Files TEXT NOT NULL, Redo BLOB NOT NULL); CREATE TABLE "
                           "CommitRecordParts (Id INTEGER NOT NULL, Part INTEGER NOT NULL, Redo "
                           "BLOB NOT NULL, PRIMARY KEY (Id, Part))");
        main.Execute("INSERT INTO CommitRecords (Id, Files, Redo) VALUES (41, 'DbSysD', ?)",
                     {Value(data::Bytes(redo.begin(), redo.end()))});
    }
    {
        // The folder as it was before: no records in the archive's file, a mark of record 41.
        data::Database archive(File("DbSysA"));
        archive.ExecuteScript("DROP TABLE CommitRecords");
        data::Database kart(File("DBKart"));
        kart.ExecuteScript("INSERT INTO CommitMarks VALUES (41)");
    }
    Session s(dir_.Path());
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM DbSysD.Rows WHERE rowid = 10 AND Doc = 9 AND "
                            "Note = 'стар'"),
              1);
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM main.CommitRecords"), 0);
    Transaction t(s.Db());
    s.Db().Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Йота')");
    s.Db().Execute("INSERT INTO DbSysD.Rows VALUES (10, 1, 1, NULL)");
    t.Commit();
    EXPECT_GT(Count(s.Db(), "SELECT max(Id) FROM DbSysA.CommitRecords"), 41);
}

// A record file no record names is left by a transaction that never committed: the writer's
// opening removes it, unless the transaction that writes it is still running.
TEST_F(CommitRecords, ARecordFileOfATransactionThatNeverCommittedGoes) {
    const std::string left = dir_.Path() + "/Commits.db-redo-999999-1";
    { std::ofstream(left) << "остатък"; }
    Session s(dir_.Path());
    EXPECT_FALSE(fs::exists(left));
    Transaction t(s.Db());
    // The cards commit before the day without a record: the day's rows are recorded.
    DefineInCards(s.Db());
    s.Db().Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Каппа')");
    s.Db().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                   "30000) INSERT INTO DbSysD.Rows SELECT 100 + i, 1, i, printf('%0200d', i) "
                   "FROM n");
    ASSERT_EQ(RecordFiles().size(), 1u);
    Session other(dir_.Path());
    EXPECT_EQ(RecordFiles().size(), 1u) << "held by the transaction that writes it";
    t.Rollback();
    EXPECT_TRUE(RecordFiles().empty());
}

TEST_F(CommitRecords, OnlyCommitsSpanningFilesAreRecordedAndRecordsDoNotPileUp) {
    Session s(dir_.Path());
    auto& db = s.Db();
    for (int i = 0; i < 5; ++i) {
        Transaction t(db);
        db.Execute("INSERT INTO DbSysD.Rows VALUES (?, 1, 1, NULL)", {Value(std::int64_t{50 + i})});
        t.Commit();
    }
    EXPECT_EQ(Count(db, "SELECT count(*) FROM DbSysA.CommitRecords"), 0);
    for (int i = 0; i < 5; ++i) {
        Transaction t(db);
        db.Execute("INSERT INTO DbSysD.Rows VALUES (?, 2, 1, NULL)", {Value(std::int64_t{50 + i})});
        db.Execute("UPDATE DBSys.Totals SET Dt = Dt + 1");
        t.Commit();
    }
    // The last commit's record stays until the next; marks below it go.
    EXPECT_EQ(Count(db, "SELECT count(*) FROM DbSysA.CommitRecords"), 1);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM DbSysD.CommitMarks"), 1);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM DBSys.CommitMarks"), 1);
    // A complete record is only removed on opening.
    Session again(dir_.Path());
    EXPECT_EQ(Count(again.Db(), "SELECT count(*) FROM DbSysA.CommitRecords"), 0);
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
        data::Database other(dir_.Path() + "/DbSysA.db"); // the file of the records
        other.ExecuteScript("BEGIN IMMEDIATE");
        Session reader(dir_.Path(), reads);
        EXPECT_EQ(Count(reader.Db(), "SELECT count(*) FROM DbSysA.CommitRecords"), 1);
        EXPECT_NE(Dump(reader.Db(), "DbSysD.Rows"), rows);
        other.ExecuteScript("ROLLBACK");
    }
    Session writer(dir_.Path(), reads);
    EXPECT_EQ(data::CompleteCommits(writer.Db()), 1);
    Session reader(dir_.Path(), reads);
    EXPECT_EQ(Dump(reader.Db(), "DbSysD.Rows"), rows);
    EXPECT_EQ(Count(reader.Db(), "SELECT count(*) FROM DbSysA.CommitRecords"), 0);
}

// The files commit in the order of the connection's databases (the archive, the cards, ...,
// DBSys, the day): the first to commit of those a transaction changes needs no record of its
// own. An import into the cards beside a row of DBSys records the row alone.
TEST_F(CommitRecords, TheFirstFileToCommitIsNotRecorded) {
    KeepFile("DBSys");
    std::string kart, totals;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        Transaction t(db);
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                   "60000) INSERT INTO DBKart.Kart SELECT 10 + i, printf('%0200d', i) FROM n");
        db.Execute("UPDATE DBSys.Totals SET Dt = Dt + 1");
        EXPECT_TRUE(RecordFiles().empty());
        t.Commit();
        EXPECT_LT(Count(db, "SELECT max(length(Redo)) FROM DbSysA.CommitRecords"), 200);
        EXPECT_EQ(db.QueryValue("SELECT Files FROM DbSysA.CommitRecords").AsString(),
                  "=DBKart,DBSys");
        kart = Dump(db, "DBKart.Kart");
        totals = Dump(db, "DBSys.Totals");
    }
    LoseCommits("DBSys");
    Session s(dir_.Path());
    EXPECT_EQ(Dump(s.Db(), "DBSys.Totals"), totals);
    EXPECT_EQ(Dump(s.Db(), "DBKart.Kart"), kart);
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM DbSysA.CommitRecords"), 0);
}

// A crash after the archive's file took the record but before the first file without a record
// committed: the transaction never committed, and the files after it are left without it.
TEST_F(CommitRecords, ARecordWhoseFirstFileNeverCommittedIsDropped) {
    KeepFile("DBKart");
    KeepFile("DBSys");
    std::string kart, totals;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        kart = Dump(db, "DBKart.Kart");
        totals = Dump(db, "DBSys.Totals");
        Transaction t(db);
        db.Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Ламбда')");
        db.Execute("UPDATE DBSys.Totals SET Dt = 99");
        t.Commit();
    }
    LoseCommits("DBKart");
    LoseCommits("DBSys");
    Session s(dir_.Path());
    EXPECT_EQ(Dump(s.Db(), "DBSys.Totals"), totals);
    EXPECT_EQ(Dump(s.Db(), "DBKart.Kart"), kart);
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM DbSysA.CommitRecords"), 0);
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM DBKart.CommitMarks"), 0);
}

// A file changed first, then one that commits before it: the first one's rows are written into
// the record as they stand at the commit, whatever the steps between.
TEST_F(CommitRecords, AFileChangedBeforeAnEarlierOneIsRecordedAsItStands) {
    {
        Session s(dir_.Path());
        s.Db().ExecuteScript("CREATE TABLE DbSysD.Old (Id INTEGER PRIMARY KEY, Note TEXT);"
                             "INSERT INTO DbSysD.Old VALUES (1, 'а'), (2, 'б'), (3, 'в');"
                             "CREATE TABLE DbSysD.Gone (Id INTEGER);"
                             "INSERT INTO DbSysD.Gone VALUES (1)");
    }
    KeepFile("DbSysD");
    std::string rows, renamed;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        Transaction t(db);
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                   "2000) INSERT INTO DbSysD.Rows SELECT 100 + i, 1, i, 'нов' FROM n");
        // Two rows exchange their key; one moves to another rowid; one goes.
        db.ExecuteScript("UPDATE DbSysD.Rows SET Line = 9 WHERE Doc = 1 AND Line = 1;"
                         "UPDATE DbSysD.Rows SET Line = 1 WHERE Doc = 1 AND Line = 2;"
                         "UPDATE DbSysD.Rows SET Line = 2, Note = 'сменен' WHERE Line = 9;"
                         "UPDATE DbSysD.Rows SET rowid = 50000 WHERE Doc = 150;"
                         "DELETE FROM DbSysD.Rows WHERE Doc = 120");
        {
            Transaction inner(db);
            db.Execute("DELETE FROM DbSysD.Rows WHERE Doc > 1000");
            inner.Rollback();
        }
        db.ExecuteScript("UPDATE DbSysD.Old SET Note = 'стар' WHERE Id = 2;"
                         "ALTER TABLE DbSysD.Old RENAME TO New;"
                         "INSERT INTO DbSysD.New VALUES (4, 'г');"
                         "DROP TABLE DbSysD.Gone");
        DefineInCards(db);
        db.Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Мю')");
        db.Execute("UPDATE DbSysD.Rows SET Sum = -1 WHERE Doc = 1");
        t.Commit();
        rows = Dump(db, "DbSysD.Rows");
        renamed = Dump(db, "DbSysD.New");
    }
    LoseCommits("DbSysD");
    Session s(dir_.Path());
    EXPECT_EQ(Dump(s.Db(), "DbSysD.Rows"), rows);
    EXPECT_EQ(Dump(s.Db(), "DbSysD.New"), renamed);
    EXPECT_FALSE(s.Db().TableExists("DbSysD", "Gone"));
}

// Changed rows too scattered to follow by ranges: the whole table is written as it stands.
TEST_F(CommitRecords, ScatteredRowsOfAFileChangedFirstAreRecordedWhole) {
    {
        Session s(dir_.Path());
        s.Db().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i "
                       "< 140000) INSERT INTO DbSysD.Rows SELECT 10 + i, 1, i, NULL FROM n");
    }
    KeepFile("DbSysD");
    std::string rows;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        Transaction t(db);
        db.Execute("UPDATE DbSysD.Rows SET Sum = -Sum WHERE rowid % 2 = 0");
        DefineInCards(db);
        db.Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Ню')");
        t.Commit();
        rows = Dump(db, "DbSysD.Rows");
    }
    LoseCommits("DbSysD");
    Session s(dir_.Path());
    EXPECT_EQ(Dump(s.Db(), "DbSysD.Rows"), rows);
}

// A savepoint rolled back just after a change of the archive, before any entry was written:
// the archive's change stays, and the commit with the cards is recorded.
TEST_F(CommitRecords, ARolledBackSavepointKeepsTheFilesChangedBeforeIt) {
    {
        Session s(dir_.Path());
        s.Db().ExecuteScript("CREATE TABLE DbSysA.Arch (Doc INTEGER PRIMARY KEY)");
    }
    KeepFile("DBKart");
    std::string kart;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        Transaction t(db);
        db.Execute("INSERT INTO DbSysA.Arch VALUES (1)");
        {
            Transaction inner(db);
            db.Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Кси')");
            inner.Rollback();
        }
        db.Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Омикрон')");
        t.Commit();
        kart = Dump(db, "DBKart.Kart");
    }
    LoseCommits("DBKart");
    Session s(dir_.Path());
    EXPECT_EQ(Dump(s.Db(), "DBKart.Kart"), kart);
}

// A large import into the day beside small changes of the files that commit before it (and one
// after it): the day needs no record of its rows, the files before it keep what puts their
// changes back. A crash between two files' commits leaves the transaction whole or not at all.
// The cases: the import made first or last; the files that lost the commit.
class CutCommit : public CommitRecords,
                  public ::testing::WithParamInterface<std::tuple<bool, std::vector<std::string>>> {
protected:
    static constexpr const char* kTables[] = {"DbSysA.Arch", "DBKart.Kart", "DBSys.Totals",
                                              "DbSysD.Rows", "DBProd.Plan"};

    std::vector<std::string> DumpAll(data::Database& db) {
        std::vector<std::string> out;
        for (const char* t : kTables)
            out.push_back(Dump(db, t));
        return out;
    }

    static void Import(data::Database& db) {
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                   "30000) INSERT INTO DbSysD.Rows SELECT 100 + i, 1, i, printf('%0200d', i) "
                   "FROM n");
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                   "20000) INSERT INTO DBSys.Totals SELECT 'с' || i, i, 0 FROM n");
    }

    // Every kind of change the undo puts back.
    static void SmallChanges(data::Database& db) {
        db.ExecuteScript("INSERT INTO DbSysA.Arch VALUES (2, 'нов');"
                         "UPDATE DbSysA.Arch SET Note = 'сменен' WHERE Doc = 1;"
                         "INSERT INTO DBKart.Kart (Name) VALUES ('Пи');"
                         "UPDATE DBKart.Kart SET Name = 'Пи АД' WHERE Name = 'Пи';"
                         "UPDATE DBKart.Kart SET Name = 'Алфа АД' WHERE Id = 1;"
                         "UPDATE DBKart.Kart SET Id = 70 WHERE Id = 1;"
                         "DELETE FROM DBKart.Kart WHERE Id = 2;"
                         "INSERT INTO DBKart.Kart VALUES (2, 'Бета нова');"
                         "UPDATE DBSys.Totals SET Dt = Dt + 1, Kt = 5 WHERE Acc = '304';"
                         "UPDATE DBSys.Totals SET rowid = 900000 WHERE Acc = '304';"
                         "INSERT INTO DBProd.Plan VALUES (1, 'план')");
    }
};

TEST_P(CutCommit, TheTransactionEndsWholeOrNotAtAll) {
    const auto& [importFirst, lost] = GetParam();
    {
        Session s(dir_.Path());
        s.Db().ExecuteScript("CREATE TABLE DbSysA.Arch (Doc INTEGER PRIMARY KEY, Note TEXT);"
                             "INSERT INTO DbSysA.Arch VALUES (1, 'стар');"
                             "CREATE TABLE DBProd.Plan (Id INTEGER PRIMARY KEY, Note TEXT)");
    }
    for (const char* alias : {"DBKart", "DBSys", "DbSysD", "DBProd"})
        KeepFile(alias);
    std::vector<std::string> before, after;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        before = DumpAll(db);
        Transaction t(db);
        if (importFirst)
            Import(db);
        SmallChanges(db);
        if (!importFirst)
            Import(db);
        EXPECT_TRUE(RecordFiles().empty());
        t.Commit();
        const std::string files =
            db.QueryValue("SELECT Files FROM DbSysA.CommitRecords").AsString();
        EXPECT_EQ(files.rfind("=DbSysD,DBProd,", 0), 0u) << files;
        for (const char* undone : {"-DbSysA", "-DBKart", "-DBSys"})
            EXPECT_NE(files.find(undone), std::string::npos) << files;
        // Of the imports' 7 MB, at most the part written before the day took the first place.
        EXPECT_LT(Count(db, "SELECT max(length(Redo)) FROM DbSysA.CommitRecords"), 400000);
        after = DumpAll(db);
    }
    for (const auto& alias : lost)
        LoseCommits(alias);
    // The day committed when it is not among the files that lost the commit.
    const bool committed = std::find(lost.begin(), lost.end(), "DbSysD") == lost.end();
    Session s(dir_.Path());
    EXPECT_EQ(DumpAll(s.Db()), committed ? after : before);
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM DbSysA.CommitRecords"), 0);
    for (const char* marks : {"DBKart.CommitMarks", "DBSys.CommitMarks"})
        EXPECT_EQ(Count(s.Db(), std::string("SELECT count(*) FROM ") + marks), committed ? 1 : 0);
    // The files take the next commit.
    Transaction t(s.Db());
    s.Db().Execute("INSERT INTO DBKart.Kart (Name) VALUES ('Ро')");
    s.Db().Execute("INSERT INTO DbSysD.Rows VALUES (3, 3, 3, NULL)");
    t.Commit();
    Session again(dir_.Path());
    EXPECT_EQ(Count(again.Db(), "SELECT count(*) FROM DBKart.Kart WHERE Name = 'Ро'"), 1);
}

const std::vector<std::string> kCuts[] = {
    {},                                      // every file committed
    {"DBProd"},                              // cut after the day
    {"DbSysD", "DBProd"},                    // cut before the day
    {"DBSys", "DbSysD", "DBProd"},           // after the cards
    {"DBKart", "DBSys", "DbSysD", "DBProd"}, // after the archive, which keeps the record
};
INSTANTIATE_TEST_SUITE_P(Cuts, CutCommit,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kCuts)));

// The day's commit failed on the writer's connection after the cards committed: the cards' change
// is put back at once, and the commit does not stand.
TEST_F(CommitRecords, ACommitThatFailedAtTheDayIsPutBackAtOnce) {
    KeepFile("DbSysD");
    std::string kart;
    std::int64_t record = 0;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        kart = Dump(db, "DBKart.Kart");
        Transaction t(db);
        db.Execute("UPDATE DBKart.Kart SET Name = 'Алфа ЕАД' WHERE Id = 1");
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                   "10000) INSERT INTO DbSysD.Rows SELECT 100 + i, 1, i, printf('%0200d', i) "
                   "FROM n");
        t.Commit();
        record = Count(db, "SELECT max(Id) FROM DbSysA.CommitRecords");
    }
    LoseCommits("DbSysD");
    data::DatabaseOptions o;
    o.CompleteCommits = false; // as the connection that was committing
    Session s(dir_.Path(), o);
    ASSERT_NE(Dump(s.Db(), "DBKart.Kart"), kart);
    EXPECT_FALSE(data::CommitStands(s.Db(), "DbSysA", record));
    EXPECT_EQ(Dump(s.Db(), "DBKart.Kart"), kart);
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM DbSysA.CommitRecords"), 0);
    EXPECT_EQ(Count(s.Db(), "SELECT count(*) FROM DBKart.CommitMarks"), 0);
}

// A file before the day whose changes outgrow what is kept to put them back: it commits first
// without a record, and the day's rows, followed since the import, are written as they stand.
TEST_F(CommitRecords, AFileBeforeTheDayTooChangedToPutBackTakesTheFirstPlace) {
    {
        Session s(dir_.Path());
        s.Db().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "20000) INSERT INTO DBKart.Kart SELECT 10 + i, printf('к%0100d', i) FROM n");
    }
    KeepFile("DbSysD");
    std::string rows, kart;
    {
        Session s(dir_.Path());
        auto& db = s.Db();
        Transaction t(db);
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                   "10000) INSERT INTO DbSysD.Rows SELECT 100 + i, 1, i, printf('%0200d', i) "
                   "FROM n");
        db.Execute("UPDATE DBKart.Kart SET Name = 'к' || Id");
        db.Execute("DELETE FROM DbSysD.Rows WHERE Doc % 7 = 0");
        t.Commit();
        EXPECT_EQ(db.QueryValue("SELECT Files FROM DbSysA.CommitRecords").AsString(),
                  "=DBKart,DbSysD");
        rows = Dump(db, "DbSysD.Rows");
        kart = Dump(db, "DBKart.Kart");
    }
    LoseCommits("DbSysD");
    Session s(dir_.Path());
    EXPECT_EQ(Dump(s.Db(), "DbSysD.Rows"), rows);
    EXPECT_EQ(Dump(s.Db(), "DBKart.Kart"), kart);
}

} // namespace commit_records_test
