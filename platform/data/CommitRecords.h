// Commits that write several attached files. In write-ahead-log mode SQLite commits each file
// on its own, in the order of the connection's databases, so a crash between two files' commits
// would keep the first and lose the second. A connection that keeps commit records therefore
// writes, in the same transaction, a record of every change made to the attached files into its
// main file (committed first), and a mark with the record's number into each attached file it
// changed (committed with that file's changes). Opening the files again applies a record's
// changes to each file that lacks its mark, so the transaction ends whole on every file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace data {

class Database;

// The record table in the main file and the mark table in each attached file.
inline constexpr const char* kCommitRecordTable = "CommitRecords";
inline constexpr const char* kCommitPartTable = "CommitRecordParts";
inline constexpr const char* kCommitMarkTable = "CommitMarks";

// Records whose commit was cut by an error after the main file committed (a full disk): until
// they are completed, every write of the process to the same files completes them first.
void MarkIncomplete(const std::string& mainFile);
bool AnyIncomplete();
bool IsIncomplete(const std::string& mainFile);
void MarkComplete(const std::string& mainFile);

// Applies every record of the main file to the attached files that lack its mark, each file in a
// transaction of its own, then removes the records every file has. Waits for a commit that
// another connection is making. Returns the number of files completed. Throws core::Error when
// a record cannot be applied (the files are then left as they were).
int CompleteCommits(Database& db);

// The changes of the open transaction to the files under `schemas`, as the connection's hooks
// report them. Used by Database.
class ChangeLog {
public:
    explicit ChangeLog(std::vector<std::string> schemas);
    ~ChangeLog();

    bool Covers(const char* schema) const;
    // A row change, before it is made (SQLite's pre-update hook).
    void RowChange(sqlite3* db, int op, const char* schema, const char* table,
                   std::int64_t oldRowid, std::int64_t newRowid);
    // A statement starts running: its text (a trigger's starts with "--").
    void StatementStarts(const char* sql);
    // The running statement failed and SQLite undid what it changed.
    void StatementFailed();

    // A position to go back to when a savepoint is rolled back.
    std::size_t Mark() const;
    void RollbackTo(std::size_t mark);
    void Clear();
    // Whether the changes so far span more than one file.
    bool SpansFiles() const;

    // Whether the entries kept in memory are due to be written as a part of the record (only
    // between statements, outside savepoints, once the changes span files).
    bool PartDue() const;
    void WritePart(Database& db);

    // Writes the record and the marks in the open transaction (before COMMIT) when the changes
    // span files; returns the record's number, 0 when none was needed.
    std::int64_t WriteRecord(Database& db);
    // After a successful COMMIT: the record is complete and is removed by the next one.
    void Committed(std::int64_t record);

    // Off while the log's own rows are written or a record is applied.
    bool Suspended = false;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace data
