// One SQLite connection: WAL, busy timeout, cached prepared statements, transactions nested
// through savepoints, and the mapping between field types and stored column values.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/TableChanges.h"
#include "platform/data/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace data {

// An SQLite failure: SQLite's message followed by the SQL text. Code() is SQLite's result code.
class DatabaseError : public core::Error {
public:
    DatabaseError(int code, const std::string& message) : core::Error(message), code_(code) {}
    int Code() const { return code_; }
    bool Busy() const; // the database was locked by another connection

private:
    int code_;
};

class Database;

// ---- Commit records (CommitRecords.h) ----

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

// After a COMMIT that failed part-way: whether the record `record` in `home` stands, so that the
// commit is to be completed. A record whose first file without entries did not commit is
// removed: its transaction never committed.
bool CommitStands(Database& db, const std::string& home, std::int64_t record);

// The changes of the open transaction to the files under `schemas`, as the connection's hooks
// report them. Used by Database. What outgrows a part goes, as it comes, into a file of the
// record beside the main file (RecordFiles.h), synced before the commit when `durable`.
class ChangeLog {
public:
    // The records go into `home` ("main" or the first of `schemas`), whose own changes commit
    // with them and are not recorded.
    ChangeLog(std::vector<std::string> schemas, const std::string& home,
              const std::string& mainFile, bool durable);
    ~ChangeLog();

    bool Covers(const char* schema) const;
    // A row change, before it is made (SQLite's pre-update hook).
    void RowChange(sqlite3* db, int op, const char* schema, const char* table,
                   std::int64_t oldRowid, std::int64_t newRowid);
    // A statement starts running: its text (a trigger's starts with "--").
    void StatementStarts(const char* sql);
    // The running statement failed and SQLite undid what it changed.
    void StatementFailed();

    // A position to go back to when a savepoint is rolled back: the record's size and the
    // number of files changed by then.
    struct Position {
        std::size_t Bytes = 0;
        std::size_t Files = 0;
    };
    Position Mark() const;
    void RollbackTo(Position mark);
    void Clear();
    // Whether the changes so far span more than one file.
    bool SpansFiles() const;

    // Writes the record and the marks in the open transaction (before COMMIT) when the changes
    // span files; returns the record's number, 0 when none was needed.
    std::int64_t WriteRecord(Database& db);
    // After a successful COMMIT: the record is complete and is removed by the next one.
    void Committed(std::int64_t record);
    // After a failed COMMIT: whether the main file holds the record, which then keeps its file
    // until it is completed.
    void CommitFailed(bool recordStands);

    // Off while the log's own rows are written or a record is applied.
    bool Suspended = false;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};
// ---- end of commit records ----

// What SQLite asks about each table, column and function a statement uses while it prepares it
// (the callback and argument of sqlite3_set_authorizer). Empty: everything is allowed.
struct AccessPolicy {
    using Check = int (*)(void* arg, int action, const char*, const char*, const char*,
                          const char*);
    Check Checker = nullptr;
    void* Arg = nullptr;
    bool operator==(const AccessPolicy&) const = default;
};

// A prepared statement borrowed from its database's cache and given back when destroyed.
// The database must outlive it.
class Statement {
public:
    Statement(Statement&& o) noexcept;
    Statement& operator=(Statement&& o) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    const std::string& Sql() const { return sql_; }

    // Parameters are numbered from 1; names keep their prefix (":Datum").
    int ParamCount() const;
    std::string ParamName(int index) const;
    void Bind(int index, const Value& v);
    void Bind(const std::vector<Value>& params); // parameters 1..n in order
    void ClearBindings();

    // Runs to the next row: true while a row is ready. Throws DatabaseError.
    bool Step();
    // Runs to completion; returns the rows changed.
    std::int64_t Run();
    void Reset();

    // Columns are numbered from 0.
    int ColumnCount() const;
    // True when the statement cannot change the database (also true for ATTACH and BEGIN).
    bool ReadOnly() const;
    std::string ColumnName(int i) const;
    std::string ColumnDeclType(int i) const;     // "" for an expression
    std::string ColumnOriginTable(int i) const;  // "" for an expression
    std::string ColumnOriginName(int i) const;   // "" for an expression
    std::string ColumnDatabaseName(int i) const; // "" for an expression
    bool ColumnIsNull(int i) const;
    std::int64_t ColumnInt(int i) const;
    double ColumnDouble(int i) const;
    std::string ColumnText(int i) const;
    // The same without a copy, valid until the next Step, Reset or read of the column as
    // another type.
    std::string_view ColumnTextView(int i) const;
    // The stored value as it is: null, integer, float, text or bytes.
    Value ColumnValue(int i) const;
    // The stored value read as a field of type t (see ReadStoredValue).
    Value ColumnValue(int i, FieldType t) const;
    // The same into out; a text reuses the room out's text has (rows read into one buffer).
    void ColumnValueInto(int i, FieldType t, Value& out) const;

    sqlite3_stmt* Handle() const { return stmt_; }

private:
    friend class Database;
    Statement(Database* db, sqlite3_stmt* stmt, std::string sql, std::uint64_t policyTurn)
        : db_(db), stmt_(stmt), sql_(std::move(sql)), policyTurn_(policyTurn) {}
    [[noreturn]] void Fail(int rc) const;
    Database* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
    std::uint64_t policyTurn_ = 0; // the database's policy turn when it was borrowed
};

struct DatabaseOptions {
    int BusyTimeoutMs = 10000; // how long a statement waits for another connection's lock
    bool Wal = true;           // write-ahead log for file databases
    bool ForeignKeys = true;
    bool Create = true; // create the file when it is missing
    bool ReadOnly = false;
    // A commit returns once it is on the disk (the write-ahead log synced at every commit), so it
    // survives a power cut; off only for data that may be lost with the machine, such as a
    // test's temporary folder.
    bool Durable = true;
    // Records a crash left incomplete are completed when the connection starts keeping commit
    // records (KeepCommitRecords). Off for connections that serve reads: the one writer of their
    // files completes them (CompleteCommits) before any of them is opened.
    bool CompleteCommits = true;
};

// Used by one thread at a time; statements and transactions must not outlive it.
class Database {
public:
    // Opens (and by default creates) the file; ":memory:" for a private in-memory database.
    explicit Database(const std::string& path, DatabaseOptions options = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& Path() const { return path_; }
    sqlite3* Handle() const { return db_; }

    // A statement from the cache (prepared when not cached). One statement only.
    Statement Prepare(const std::string& sql);
    // One statement with positional parameters; returns the rows changed.
    std::int64_t Execute(const std::string& sql, const std::vector<Value>& params = {});
    // Several statements separated by ";", without parameters.
    void ExecuteScript(const std::string& sql);
    // The same, statement by statement: around(arg, true) once each statement is prepared (the
    // authorizer has then seen what it uses) and before it runs, around(arg, false) once it has.
    using AroundStatement = void (*)(void* arg, bool starts);
    void ExecuteScript(const std::string& sql, AroundStatement around, void* arg);
    // First column of the first row, null when there is no row.
    Value QueryValue(const std::string& sql, const std::vector<Value>& params = {});

    std::int64_t LastInsertRowId() const;
    std::int64_t Changes() const;
    bool InTransaction() const; // a transaction is open on the connection

    // Attaches a database file under a schema name (checked as an identifier).
    void Attach(const std::string& path, const std::string& schema);
    void Detach(const std::string& schema);
    // Schema names of the open databases ("main", "temp", attached ones).
    std::vector<std::string> Schemas();
    bool TableExists(const std::string& schema, const std::string& table);

    // Drops cached statements (before DETACH or schema surgery).
    void ClearStatementCache();

    // The access policy of the statements prepared from now on (SQLite re-prepares a statement
    // under the policy of the moment too); returns the one it replaces. Statements are cached
    // apart by the policy they were prepared under, and one borrowed while the policy changed
    // is not cached at all, so a statement never runs under a policy that did not check it.
    // Switching prepares nothing again, unlike installing an authorizer on the connection.
    AccessPolicy SetAccessPolicy(AccessPolicy policy);

    // Commits on this connection stop checkpointing the write-ahead logs themselves; the size
    // each log reaches is kept for DueCheckpoints, so the holder can checkpoint it elsewhere.
    void DeferCheckpoints();
    struct WalGrowth {
        std::string Schema;
        int Frames = 0; // the log's size in pages
    };
    // The logs (after DeferCheckpoints) that grew by at least `pages` since they were last
    // named here or since they started again.
    std::vector<WalGrowth> DueCheckpoints(int pages);
    // Copies what it can of the schema's log into its file without waiting for readers or
    // writers, and cuts a long log back to its working size when no reader is still in it;
    // false when another connection is checkpointing it, it has no log, or a long log stays.
    bool Checkpoint(const std::string& schema);

    // From now on a transaction that writes more than one of the attached files (those attached
    // now) keeps a commit record in `home`: the main file, which must be a file, or the first
    // attached file, which SQLite commits first of the files a transaction writes, so that its
    // own changes need no record (CommitRecords.h). Records a crash left incomplete (in `home`,
    // and in the main file, where they were kept before) are completed first, unless the
    // options leave them to the files' writer. Nothing for a read-only connection.
    void KeepCommitRecords(const std::string& home = "main");

    // The file under schema when values read from it now may be kept (KeptRead): in
    // write-ahead-log mode, outside a transaction and without an access policy; else nullopt.
    std::optional<FileKey> FollowedFile(const std::string& schema);

    [[noreturn]] void Fail(int rc, const std::string& sql) const;

private:
    friend class Statement;
    friend class Transaction;
    friend int CompleteCommits(Database& db);
    void GiveBack(sqlite3_stmt* stmt, std::string&& sql, std::uint64_t policyTurn);
    void ApplyFilePragmas(const std::string& schema);
    static int Authorize(void* self, int action, const char* a1, const char* a2, const char* a3,
                         const char* a4);
    void FollowChanges();
    // The table of commit records in `home`, numbered after every record number used before.
    void MakeRecordTable(const std::string& home, const std::vector<std::string>& files);
    // After a failed COMMIT: whether the main file holds the record (and the commit has been
    // completed on the other files).
    bool CommittedRecord(std::int64_t record) noexcept;
    // Completes the records a cut commit left, before this connection writes; throws when they
    // still cannot be completed.
    void CompleteCutCommits();
    void StatementFailed();
    static void PreUpdate(void* self, sqlite3* db, int op, const char* schema, const char* table,
                          long long oldRowid, long long newRowid);
    static int TraceStatement(unsigned kind, void* self, void* stmt, void* sql);

    sqlite3* db_ = nullptr;
    std::string path_;
    DatabaseOptions options_;
    struct Cache;
    std::unique_ptr<Cache> cache_;
    struct Hooks; // what the open transaction changed, the files, the logs' sizes
    std::unique_ptr<Hooks> hooks_;
    AccessPolicy policy_;
    std::uint64_t policyTurn_ = 0;      // moves on with every change of policy_ and of FollowTurn
    std::uint64_t followTurn_ = 0;      // kept::FollowTurn when statements were last prepared
    std::unique_ptr<ChangeLog> log_;    // with commit records kept
    std::string recordSchema_ = "main"; // where they are kept
    std::vector<int> savepoints_;       // open Transaction levels (0 = outermost BEGIN)
    int nextSavepoint_ = 1;
};

// A transaction; the outermost one is BEGIN/COMMIT, inner ones are savepoints. Rolled back when
// destroyed without Commit. Inner transactions must end before outer ones.
class Transaction {
public:
    enum class Mode { Deferred, Immediate };
    explicit Transaction(Database& db, Mode mode = Mode::Deferred);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();
    void Rollback();
    bool Active() const { return active_; }

private:
    void End(bool commit);
    Database& db_;
    int savepoint_ = 0; // 0 for the outermost transaction
    bool active_ = false;
    ChangeLog::Position logMark_; // the commit record when the savepoint began
};

// Identifiers that vary (table and schema names) must match [A-Za-z_][A-Za-z0-9_]*.
bool IsValidIdentifier(std::string_view name);
// Throws core::Error naming the identifier when it does not match.
void CheckIdentifier(std::string_view name);
// The checked identifier in double quotes.
std::string QuoteIdentifier(std::string_view name);

// Whether a field of type t holds a whole number as its column keeps it (not a Boolean or a
// currency, whose cells hold another form).
bool IsWholeNumberType(FieldType t);

// Column types: the declared SQL type of a field type ("VARCHAR(40) COLLATE BG", "DATE",
// "CURRENCY", ...) and the field type and size read back from a declared type.
std::string DeclaredType(FieldType type, int size);
FieldType FieldTypeFromDeclared(std::string_view declared, int* size = nullptr);

// Values as stored: dates as ISO text ("2019-03-15", "2019-03-15 14:03:07"), times as
// "14:03:07", Booleans as 0/1, currency and floats as REAL; type Unknown keeps the value's kind
// (a DateTime becomes ISO text, with its time only when there is one).
Value ToStoredValue(const Value& v, FieldType type);
// A stored value read as a field of type t; a value that does not convert is kept as stored.
Value FromStoredValue(const Value& stored, FieldType t);

} // namespace data
