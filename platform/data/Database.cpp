// SQLite connection, statement cache, transactions and stored-value mapping.
#include "platform/data/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>
#include <map>
#include <optional>

#include <sys/stat.h>

#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Collation.h"
#include "platform/data/CommitNumbers.h"

namespace data {

namespace {

// Reads the connection's latest error, so it must run before another SQLite call on that
// connection replaces the message. Without a connection just the general text for the code is
// available.
std::string ErrorText(sqlite3* db, int rc, const std::string& sql) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (!sql.empty())
        msg += "\nSQL: " + sql;
    return msg;
}

// SQLite counts every allocation of every connection under one process-wide mutex unless told
// not to; nothing here reads those counts, and the server's connections must not queue on it.
void ConfigureLibrary() {
    // The static's initialiser runs once even when several threads open connections together.
    // SQLite accepts this setting only before the library is initialised; a later call returns an
    // error, which is ignored, and the library goes on counting.
    static const bool done = [] {
        return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    }();
    (void)done;
}

// Decides whether the text after the first statement may be ignored: "; \n" passes, "; SELECT 1"
// stops at the S. A trailing SQL comment counts as text. The cast keeps UTF-8 bytes above 127 from
// turning negative and passing as blanks.
bool OnlyBlanks(const char* p) {
    for (; *p; ++p)
        if (*p != ';' && static_cast<unsigned char>(*p) > ' ')
            return false;
    return true;
}

} // namespace

bool DatabaseError::Busy() const {
    // Extended result codes are on, and their low byte holds the primary code:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF gives 5, SQLITE_BUSY.
    const int primary = code_ & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// ---- Statement ------------------------------------------------------------------------------

Statement::Statement(Statement&& o) noexcept
    : db_(o.db_), stmt_(o.stmt_), sql_(std::move(o.sql_)), policyTurn_(o.policyTurn_) {
    // The source must let go of the statement, or both destructors would give the same one back to
    // the cache.
    o.db_ = nullptr;
    o.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        // The statement held so far goes back to its own connection first, while db_, sql_ and
        // policyTurn_ still describe it.
        if (stmt_)
            db_->GiveBack(stmt_, std::move(sql_), policyTurn_);
        db_ = o.db_;
        stmt_ = o.stmt_;
        sql_ = std::move(o.sql_);
        policyTurn_ = o.policyTurn_;
        o.db_ = nullptr;
        o.stmt_ = nullptr;
    }
    return *this;
}

// Hands the statement to the connection's cache instead of finalizing it, so the Database must
// outlive every Statement it prepared. A moved-from object has no statement and does nothing.
Statement::~Statement() {
    if (stmt_)
        db_->GiveBack(stmt_, std::move(sql_), policyTurn_);
}

// Does not return: Database::Fail throws. Step relies on this, having no return after its call.
void Statement::Fail(int rc) const {
    db_->Fail(rc, sql_);
}

int Statement::ParamCount() const {
    return sqlite3_bind_parameter_count(stmt_);
}

// Parameters count from 1. A plain "?" has no name and gives an empty string; a named one keeps
// its prefix, as in ":id".
std::string Statement::ParamName(int index) const {
    const char* n = sqlite3_bind_parameter_name(stmt_, index);
    return n ? n : "";
}

namespace {

// Binds a value as stored (ToStoredValue leaves only these kinds).
int BindStored(sqlite3_stmt* stmt, int index, const Value& s) {
    switch (s.kind()) {
    case Value::Kind::Null:
        return sqlite3_bind_null(stmt, index);
    case Value::Kind::Int:
        return sqlite3_bind_int64(stmt, index, std::get<std::int64_t>(s.variant()));
    case Value::Kind::Float:
        return sqlite3_bind_double(stmt, index, std::get<double>(s.variant()));
    case Value::Kind::Text: {
        const auto& t = std::get<std::string>(s.variant());
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, which Bind needs because
        // the stored value it passes may be a temporary. The explicit length keeps zero bytes
        // inside the text.
        return sqlite3_bind_text64(stmt, index, t.data(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    case Value::Kind::Bytes: {
        const auto& b = std::get<Bytes>(s.variant());
        // An empty vector may have a null data pointer, and binding a null pointer would store
        // NULL. The zero-length blob keeps "empty" and "no value" apart.
        return b.empty() ? sqlite3_bind_zeroblob(stmt, index, 0)
                         : sqlite3_bind_blob64(stmt, index, b.data(), b.size(), SQLITE_TRANSIENT);
    }
    default: // ToStoredValue leaves no other kind
        return sqlite3_bind_null(stmt, index);
    }
}

} // namespace

void Statement::Bind(int index, const Value& v) {
    using K = Value::Kind;
    // Only booleans, currency and dates change on their way to the store.
    const K k = v.kind();
    // With FieldType::Unknown the value's own kind picks the stored form: true becomes the integer
    // 1, and a date at midnight becomes a date text without a time. Other kinds are bound as they
    // are, which spares a copy.
    const int rc = k == K::Bool || k == K::Currency || k == K::DateTime
                       ? BindStored(stmt_, index, ToStoredValue(v, FieldType::Unknown))
                       : BindStored(stmt_, index, v);
    if (rc != SQLITE_OK)
        Fail(rc);
}

void Statement::Bind(const std::vector<Value>& params) {
    // Too few values would otherwise leave parameters NULL unnoticed. The count is SQLite's
    // highest parameter index, so a statement whose one parameter is "?5" expects five values.
    if (static_cast<int>(params.size()) != ParamCount())
        throw DatabaseError(SQLITE_RANGE, "SQL expects " + std::to_string(ParamCount()) +
                                              " parameters, " + std::to_string(params.size()) +
                                              " given\nSQL: " + sql_);
    // The vector counts from 0 and SQLite from 1: params[0] goes to parameter 1.
    for (std::size_t i = 0; i < params.size(); ++i)
        Bind(static_cast<int>(i) + 1, params[i]);
}

// Sets the parameters back to NULL. Reset does not do this; it leaves them bound for the next run.
void Statement::ClearBindings() {
    sqlite3_clear_bindings(stmt_);
}

bool Statement::Step() {
    // Before a writing statement starts outside a transaction, commits that did not reach all
    // their files are completed, so the write comes after them. The busy test limits this to the
    // first step of a run, not each row. Inside a transaction the Transaction constructor has
    // already done it.
    if (db_->log_ && !sqlite3_stmt_busy(stmt_) && AnyIncomplete() && !db_->InTransaction() &&
        !ReadOnly())
        db_->CompleteCutCommits();
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The code is taken first, so that none of the calls below can change it. The reset ends the
    // failed run and lets go of what it held, then the change log hears of the failure, and Fail
    // throws.
    const int ext = sqlite3_extended_errcode(db_->Handle());
    sqlite3_reset(stmt_);
    db_->StatementFailed();
    Fail(ext ? ext : rc);
}

// Steps to the end and discards any rows. The count is that of the connection's latest INSERT,
// UPDATE or DELETE, so after a statement of another kind it still shows the earlier one's number.
std::int64_t Statement::Run() {
    while (Step()) {
    }
    const std::int64_t n = sqlite3_changes64(db_->Handle());
    sqlite3_reset(stmt_);
    return n;
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
}

bool Statement::ReadOnly() const {
    return sqlite3_stmt_readonly(stmt_) != 0;
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(stmt_);
}

namespace {
// SQLite returns null for the origin and declared type of a computed column such as count(*), and
// a std::string must not be built from null.
std::string OrEmpty(const char* p) {
    return p ? p : "";
}
} // namespace

std::string Statement::ColumnName(int i) const {
    return OrEmpty(sqlite3_column_name(stmt_, i));
}
std::string Statement::ColumnDeclType(int i) const {
    return OrEmpty(sqlite3_column_decltype(stmt_, i));
}
std::string Statement::ColumnOriginTable(int i) const {
    return OrEmpty(sqlite3_column_table_name(stmt_, i));
}
std::string Statement::ColumnOriginName(int i) const {
    return OrEmpty(sqlite3_column_origin_name(stmt_, i));
}
std::string Statement::ColumnDatabaseName(int i) const {
    return OrEmpty(sqlite3_column_database_name(stmt_, i));
}
bool Statement::ColumnIsNull(int i) const {
    // Ask for the type before reading the column in another form: SQLite leaves the type undefined
    // once a read has converted the value.
    return sqlite3_column_type(stmt_, i) == SQLITE_NULL;
}
std::int64_t Statement::ColumnInt(int i) const {
    return sqlite3_column_int64(stmt_, i);
}
double Statement::ColumnDouble(int i) const {
    return sqlite3_column_double(stmt_, i);
}
std::string Statement::ColumnText(int i) const {
    // The text must be fetched before its length. For an integer 12 this call first converts the
    // value to "12", and sqlite3_column_bytes then reports the 2 bytes of that text. A NULL column
    // gives a null pointer and so an empty string.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))) : "";
}

// Like ColumnText but without a copy: the view points into SQLite's memory and ends with the next
// Step, the Reset, or a read that converts the same column.
std::string_view Statement::ColumnTextView(int i) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i)))
             : std::string_view();
}

// Follows the class SQLite stored, not the declared type of the column. A boolean or date
// therefore comes out as an integer or text, and the overload with a FieldType turns it into the
// field's kind.
Value Statement::ColumnValue(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT:
        return Value(ColumnText(i));
    case SQLITE_BLOB: {
        const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, i));
        const int n = sqlite3_column_bytes(stmt_, i);
        // SQLite returns a null pointer for a blob of length zero. It becomes empty Bytes and not
        // a Null value, matching how BindStored writes it.
        return Value(p ? Bytes(p, p + n) : Bytes());
    }
    default:
        return Value();
    }
}

Value Statement::ColumnValue(int i, FieldType t) const {
    // The common pairs straight from the column, without a stored value in between.
    const int stored = sqlite3_column_type(stmt_, i);
    // Pairs of stored class and field type not answered here leave the switch and go through
    // FromStoredValue. An integer 1 in a Boolean field, for example, takes that way and comes out
    // as true. Both ways must give the same value for the same pair.
    switch (stored) {
    case SQLITE_NULL:
        return Value();
    case SQLITE_TEXT:
        if (t == FieldType::String || t == FieldType::Memo || t == FieldType::Unknown) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
            return Value(std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))));
        }
        // Time is left out because FromStoredValue tries the time-only form first for it. A text
        // that FromIso cannot read also goes on to FromStoredValue, which hands it back as text.
        if (t == FieldType::Date || t == FieldType::DateTime) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
            const std::string_view text(p,
                                        static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i)));
            if (const auto d = core::FromIso(text))
                return Value(*d);
        }
        break;
    case SQLITE_INTEGER:
        if (IsWholeNumberType(t) || t == FieldType::Unknown)
            return Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt_, i)));
        break;
    case SQLITE_FLOAT:
        if (t == FieldType::Float || t == FieldType::Unknown)
            return Value(sqlite3_column_double(stmt_, i));
        break;
    default:
        break;
    }
    return FromStoredValue(ColumnValue(i), t);
}

// Gives the same value as ColumnValue, but passes text to the existing value as a view, so no
// std::string is built on the way. For reading many rows into the same Value objects.
void Statement::ColumnValueInto(int i, FieldType t, Value& out) const {
    if (sqlite3_column_type(stmt_, i) == SQLITE_TEXT &&
        (t == FieldType::String || t == FieldType::Memo || t == FieldType::Unknown)) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        out.AssignText(
            std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))));
        return;
    }
    out = ColumnValue(i, t);
}

// ---- Database -------------------------------------------------------------------------------

namespace {

constexpr int kAutoCheckpointPages = 1000; // SQLite's own, which its default hook runs
// The size a write-ahead log keeps once its pages are in the file: SQLite cuts a longer one back
// to it at the next commit that starts the log again, and a checkpoint cuts it right away when
// no reader is still in it.
constexpr long long kWalKeepBytes = 8ll << 20;

// Copies the schema's log into its file without waiting for readers or writers; a log longer
// than it keeps is cut when every reader is past it. SQLite's result (SQLITE_BUSY when readers
// or a writer kept some of it).
int CheckpointWal(sqlite3* db, const char* schema, int busyTimeoutMs) {
    const char* file = sqlite3_db_filename(db, schema);
    struct stat st {};
    // An in-memory or temporary schema has no file name and takes the passive way. A log of
    // exactly 8388608 bytes is not yet long; one byte more is.
    const bool longLog = file && *file && ::stat((std::string(file) + "-wal").c_str(), &st) == 0 &&
                         st.st_size > kWalKeepBytes;
    if (!longLog)
        return sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // A truncating checkpoint waits for readers and writers through the busy handler. With the
    // timeout at 0 it returns SQLITE_BUSY at once; the connection's own timeout must be put back
    // afterwards, or later statements would stop waiting for locks.
    sqlite3_busy_timeout(db, 0);
    const int rc =
        sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    return rc;
}

// The number of commits the file's write-ahead log has taken, from the header of its shared
// index (every program that writes the file moves it on); nullopt without a log index.
std::optional<std::uint32_t> CommitNumber(sqlite3* db, const char* schema) {
    constexpr int kIndexPage = 32768; // the unit the log index is mapped in
    sqlite3_file* file = nullptr;
    // A file not yet opened has no methods, and the shared-memory methods exist from version 2 of
    // the method table on. Either case means there is no index to read.
    if (sqlite3_file_control(db, schema, SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods || file->pMethods->iVersion < 2 || !file->pMethods->xShmMap)
        return std::nullopt;
    volatile void* index = nullptr;
    // The fourth argument, 0, asks SQLite not to create the region. If no log index exists yet,
    // the pointer stays null and there is no number.
    if (file->pMethods->xShmMap(file, 0, kIndexPage, 0, &index) != SQLITE_OK || !index)
        return std::nullopt;
    // The header: the index's version, four bytes unused, then the count of commits.
    const auto* words =
        const_cast<const std::uint32_t*>(static_cast<volatile std::uint32_t*>(index));
    // Other processes write this memory, so it is read with one atomic load. The third word starts
    // at byte 8.
    return __atomic_load_n(words + 2, __ATOMIC_ACQUIRE);
}

} // namespace

// The connection's hooks: the tables the open transaction changed and the schemas whose tables
// it defined, counted once its commit is in the schema's log; the files under the schemas; and
// with checkpoints deferred, per schema the log's size at the last commit and at the last time
// DueCheckpoints named it; and the commit number each log takes with the commit under way.
struct Database::Hooks {
    sqlite3* Db = nullptr;
    struct Table {
        std::string Schema, Name;
        const char* SchemaSeen; // SQLite's own texts, compared first
        // Equal pointers settle a comparison quickly, but different pointers prove nothing, so
        // Schema and Name still decide.
        const char* NameSeen;
    };
    // OnUpdate adds to this, OnCommit counts and removes the entries of one schema, and a rollback
    // drops them all uncounted.
    std::vector<Table> Tables;
    const char* LastSchema = nullptr; // the last row's, to pass over rows of one table quickly
    const char* LastTable = nullptr;
    // Filled by Authorize, which runs while a statement is prepared and not when it runs.
    std::vector<std::string> Defined;
    std::string Dropping; // the table of the DROP TABLE being prepared
    struct File {
        std::string Name;
        FileKey Key;
    };
    // std::less<> allows a lookup by string_view, so finding a known schema builds no string.
    std::map<std::string, File, std::less<>> Files;
    std::vector<std::string> Wal; // lower-case schemas this connection set to a log
    std::map<std::string, std::uint32_t> Committing; // the commit numbers the commit takes
    bool Deferred = false;
    int BusyTimeoutMs = 0;
    // Not owned: it points at the Database's log_ and stays null until KeepCommitRecords sets it.
    ChangeLog* Log = nullptr; // the changes of the open transaction, with commit records kept
    std::map<std::string, std::pair<int, int>> Frames;

    // Identifies the file under a schema by device and inode, so two paths to one file share a
    // key. The key is kept until the schema name stands for another path, as after a detach and a
    // new attach. Empty for schemas without a file or when stat fails.
    std::optional<FileKey> FileOf(const char* schema) {
        const char* name = sqlite3_db_filename(Db, schema);
        if (!name || !*name)
            return std::nullopt;
        const auto known = Files.find(std::string_view(schema));
        if (known != Files.end() && known->second.Name == name)
            return known->second.Key;
        struct stat st {};
        if (::stat(name, &st) != 0)
            return std::nullopt;
        const FileKey key{static_cast<std::uint64_t>(st.st_dev),
                          static_cast<std::uint64_t>(st.st_ino)};
        Files[schema] = {name, key};
        // Opened again: the file may have been replaced since values were kept from it.
        changes::CountFileChange(key);
        return key;
    }

    // The last-row pointers must go together with the list. If they stayed, the next row of the
    // same table would be passed over as already noted and its table would not be counted at the
    // commit.
    void Forget() {
        Tables.clear();
        Defined.clear();
        LastSchema = LastTable = nullptr;
    }

    // Called by SQLite for each changed row, so a run of rows in one table must cost next to
    // nothing: two pointer comparisons end the call. The list then gets each table once per
    // transaction.
    static void OnUpdate(void* self, int, const char* schema, const char* table, sqlite3_int64) {
        auto& h = *static_cast<Hooks*>(self);
        if (schema == h.LastSchema && table == h.LastTable)
            return;
        h.LastSchema = schema;
        h.LastTable = table;
        // Temporary tables belong to this connection alone; no other connection can hold values
        // read from them.
        if (std::strcmp(schema, "temp") == 0)
            return;
        for (const auto& t : h.Tables)
            if ((t.SchemaSeen == schema && t.NameSeen == table) ||
                (t.Schema == schema && t.Name == table))
                return;
        h.Tables.push_back({schema, table, schema, table});
    }

    // Before a commit, with the write locks held: the number each written log's commit takes.
    static int OnCommitting(void* self) {
        // Covers just the schemas in Wal that this transaction has written. With the write lock
        // held nobody else can commit in between: an index that shows 41 means this commit will be
        // number 42.
        auto& h = *static_cast<Hooks*>(self);
        h.Committing.clear();
        try {
            for (const auto& s : h.Wal)
                if (sqlite3_txn_state(h.Db, s.c_str()) == SQLITE_TXN_WRITE)
                    if (const auto n = CommitNumber(h.Db, s.c_str()))
                        h.Committing[s] = *n + 1;
        } catch (...) {
            // An exception must not pass through SQLite's C code, so it ends here.
            h.Committing.clear(); // the commit is then seen as another program's
        }
        // Zero lets the commit go on; any other value would make SQLite roll it back.
        return 0;
    }

    // After a commit, with its write lock released, per schema written.
    static int OnCommit(void* self, sqlite3* db, const char* schema, int frames) {
        auto& h = *static_cast<Hooks*>(self);
        // The next transaction must note its tables afresh, even when its first row is in the
        // table changed last.
        h.LastSchema = h.LastTable = nullptr;
        const auto file = h.FileOf(schema);
        // Reports the number worked out in OnCommitting as this connection's own, so that
        // FollowedFile does not take the commit for another program's. The keys are lower-case,
        // hence the conversion before the lookup.
        if (const auto n = h.Committing.find(core::LowerCase(schema)); n != h.Committing.end()) {
            if (file)
                changes::OwnCommit(*file, n->second);
            h.Committing.erase(n);
        }
        // A changed definition can affect any table, so it counts for the whole file and not for a
        // single table. The schema's entry is removed even if the file has no key.
        if (std::erase(h.Defined, std::string(schema)) > 0 && file)
            changes::CountFileChange(*file);
        std::erase_if(h.Tables, [&](const Table& t) {
            if (t.Schema != schema)
                return false;
            if (file)
                changes::CountTableChange(*file, t.Name);
            return true;
        });
        // Installing this hook replaces SQLite's automatic checkpoint, so the work is done here.
        // With checkpoints deferred the log size is just noted for DueCheckpoints. Otherwise a log
        // of 1000 pages or more is copied now; the result is ignored because a later commit tries
        // again.
        if (h.Deferred)
            h.Frames[schema].first = frames;
        else if (frames >= kAutoCheckpointPages)
            CheckpointWal(db, schema, h.BusyTimeoutMs);
        return SQLITE_OK;
    }

    // Also runs when SQLite rolls back by itself after an error, not only on a ROLLBACK statement.
    // Going back to a savepoint does not call it; Transaction::End handles the log in that case.
    static void OnRollback(void* self) {
        auto& h = *static_cast<Hooks*>(self);
        h.Forget();
        h.Committing.clear();
        if (h.Log)
            h.Log->Clear();
    }
};

// Holds statements nobody is using. Prepare removes an entry when it hands the statement out and
// GiveBack puts it in again, so a statement has one owner at a time, and the same SQL open twice
// means two statements.
struct Database::Cache {
    static constexpr std::size_t kCapacity = 96;
    struct Idle {
        std::string Sql;
        AccessPolicy Policy; // the policy it was prepared under
        sqlite3_stmt* Stmt;
    };
    std::list<Idle> idle; // most recently used first
};

Database::Database(const std::string& path, DatabaseOptions options)
    : path_(path), options_(options), cache_(std::make_unique<Cache>()) {
    int flags = options.ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    // SQLite does not accept creating a file together with read-only access, so ReadOnly wins over
    // Create.
    if (options.Create && !options.ReadOnly)
        flags |= SQLITE_OPEN_CREATE;
    // The connection takes no lock of its own, so two threads must not use it at the same time.
    flags |= SQLITE_OPEN_NOMUTEX;
    // Must come before the open, which initialises the library and closes the time for settings.
    ConfigureLibrary();
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // After a failed open SQLite usually still returns a handle that holds the message. The
        // text is read first, then the handle closed; closing null does nothing.
        std::string msg = "Cannot open database " + path + ": " +
                          (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DatabaseError(rc, msg);
    }
    // A constructor that throws gets no destructor call, so the connection has to be closed in the
    // handler below.
    try {
        sqlite3_extended_result_codes(db_, 1);
        // Double-quoted texts are identifiers only, never string literals.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        sqlite3_busy_timeout(db_, options.BusyTimeoutMs);
        RegisterTextRules(db_);
        // Must precede ApplyFilePragmas, which notes the log schemas in hooks_.
        FollowChanges();
        if (options.ForeignKeys)
            ExecuteScript("PRAGMA foreign_keys=ON");
        ApplyFilePragmas("main");
    } catch (...) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }
}

Database::~Database() {
    // Idle statements are finalized first, since SQLite keeps a connection alive behind
    // sqlite3_close_v2 while it has unfinalized statements. This body runs before the members are
    // destroyed, so hooks_ still exists during the close.
    ClearStatementCache();
    if (db_)
        sqlite3_close_v2(db_);
}

// Journal and synchronous settings apply per schema, so this runs for "main" and again for each
// file that Attach adds.
void Database::ApplyFilePragmas(const std::string& schema) {
    const char* file = sqlite3_db_filename(db_, schema.c_str());
    if (!file || !*file || options_.ReadOnly)
        return; // in-memory or temporary
    const std::string q = QuoteIdentifier(schema);
    if (options_.Wal) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = "PRAGMA " + q + ".journal_mode=WAL";
        int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
        std::string mode;
        if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW)
            mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE && rc != SQLITE_OK)
            Fail(rc, sql);
        // Only a schema confirmed as a log is listed. For others OnCommitting works out no commit
        // number and FollowedFile returns nothing.
        if (core::SameText(mode, "wal"))
            hooks_->Wal.push_back(core::LowerCase(schema));
        ExecuteScript("PRAGMA " + q + ".synchronous=" + (options_.Durable ? "FULL" : "OFF"));
        ExecuteScript("PRAGMA " + q + ".journal_size_limit=" + std::to_string(kWalKeepBytes));
    } else if (!options_.Durable)
        ExecuteScript("PRAGMA " + q + ".synchronous=OFF");
}

void Database::Fail(int rc, const std::string& sql) const {
    throw DatabaseError(rc, ErrorText(db_, rc, sql));
}

// Looks for an idle statement with the same text and policy before it prepares a new one. The text
// must match exactly: a different blank makes a different entry.
Statement Database::Prepare(const std::string& sql) {
    if (const std::uint64_t turn = changes::FollowTurn(); turn != followTurn_) {
        // Deletes prepared before a table was followed empty it without a row hook.
        ClearStatementCache();
        followTurn_ = turn;
        // Statements handed out earlier now carry an old turn, so GiveBack finalizes them instead
        // of caching them.
        ++policyTurn_;
    }
    auto& idle = cache_->idle;
    for (auto it = idle.begin(); it != idle.end(); ++it) {
        // The authorizer decides while a statement is prepared, so one prepared under another
        // policy must not be reused even for the same text.
        if (it->Sql == sql && it->Policy == policy_) {
            sqlite3_stmt* s = it->Stmt;
            idle.erase(it);
            return Statement(this, s, sql, policyTurn_);
        }
    }
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    // The length includes the closing zero, which spares SQLite a copy of the text. The persistent
    // flag tells it that the statement will be kept for long.
    const int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()) + 1,
                                      SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
    if (rc != SQLITE_OK)
        Fail(rc, sql);
    // SQLite reports success without a statement when the text holds nothing but blanks or
    // comments.
    if (!stmt)
        throw DatabaseError(SQLITE_MISUSE, "Empty SQL statement");
    // For "DELETE FROM a; DELETE FROM b" SQLite prepares the first statement alone and leaves the
    // tail " DELETE FROM b". Refusing it keeps the second from being skipped silently;
    // ExecuteScript is the way to run several.
    if (tail && !OnlyBlanks(tail)) {
        sqlite3_finalize(stmt);
        throw DatabaseError(SQLITE_MISUSE, "One SQL statement expected\nSQL: " + sql);
    }
    return Statement(this, stmt, sql, policyTurn_);
}

void Database::GiveBack(sqlite3_stmt* stmt, std::string&& sql, std::uint64_t policyTurn) {
    if (policyTurn != policyTurn_) { // it may have been prepared again under another policy
        sqlite3_finalize(stmt);
        return;
    }
    // A statement left in the middle of its rows would keep its read transaction open while idle.
    // Clearing the bindings frees large values and keeps them from the next user.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    auto& idle = cache_->idle;
    // policy_ is the policy the statement was prepared under, because the turns were found equal
    // above.
    idle.push_front({std::move(sql), policy_, stmt});
    // With 96 entries kept, adding the 97th finalizes the one at the back, unused for the longest
    // time.
    while (idle.size() > Cache::kCapacity) {
        sqlite3_finalize(idle.back().Stmt);
        idle.pop_back();
    }
}

void Database::FollowChanges() {
    // SQLite keeps the raw pointer to this object, so it must stay at its address for as long as
    // the connection is open.
    hooks_ = std::make_unique<Hooks>();
    hooks_->Db = db_;
    hooks_->BusyTimeoutMs = options_.BusyTimeoutMs;
    sqlite3_update_hook(db_, &Hooks::OnUpdate, hooks_.get());
    sqlite3_wal_hook(db_, &Hooks::OnCommit, hooks_.get());
    sqlite3_rollback_hook(db_, &Hooks::OnRollback, hooks_.get());
    sqlite3_commit_hook(db_, &Hooks::OnCommitting, hooks_.get());
    // Installed before any statement: SQLite marks every statement of the connection for
    // preparing again whenever an authorizer is installed.
    sqlite3_set_authorizer(db_, &Authorize, this);
}

// SQLite calls this while it prepares a statement. The policy's checker goes first, and a refused
// statement leaves no trace in Dropping or Defined.
int Database::Authorize(void* self, int action, const char* a1, const char* a2, const char* a3,
                        const char* a4) {
    auto& d = *static_cast<Database*>(self);
    const AccessPolicy& p = d.policy_;
    const int rc = p.Checker ? p.Checker(p.Arg, action, a1, a2, a3, a4) : SQLITE_OK;
    if (rc != SQLITE_OK)
        return rc;
    const char* schema = a3;
    switch (action) {
    case SQLITE_DELETE: {
        // SQLite empties a table without a row hook unless told to ignore; it then deletes row
        // by row, and each is seen. DROP TABLE asks the same of the table it drops (right after
        // SQLITE_DROP_TABLE), where ignoring would leave the table.
        const bool dropping = a1 && d.hooks_->Dropping == a1;
        d.hooks_->Dropping.clear();
        if (!dropping && a1 && schema && std::strcmp(schema, "temp") != 0 && changes::Followed(a1))
            return SQLITE_IGNORE;
        break;
    }
    case SQLITE_ALTER_TABLE:
        // ALTER TABLE passes the schema as its first argument, while the other actions handled
        // here pass it as the third.
        schema = a1;
        [[fallthrough]];
    case SQLITE_CREATE_TABLE:
    case SQLITE_DROP_TABLE:
        if (action == SQLITE_DROP_TABLE && a1)
            d.hooks_->Dropping = a1;
        // Noted once per schema; OnCommit then counts a change of the whole file when the
        // definition is committed.
        if (schema && std::strcmp(schema, "temp") != 0) {
            auto& defined = d.hooks_->Defined;
            if (std::find(defined.begin(), defined.end(), schema) == defined.end())
                defined.emplace_back(schema);
        }
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

// Returns the file's key when changes to the schema can be followed from commit to commit. No key
// is given under a checker, inside a transaction or without a write-ahead log; callers must then
// do without the change counts.
std::optional<FileKey> Database::FollowedFile(const std::string& schema) {
    if (policy_.Checker || InTransaction())
        return std::nullopt;
    const auto& wal = hooks_->Wal;
    if (std::find(wal.begin(), wal.end(), core::LowerCase(schema)) == wal.end())
        return std::nullopt;
    const auto file = hooks_->FileOf(schema.c_str());
    if (!file)
        return std::nullopt;
    // A commit of another program (a second workstation, a repair tool) changes every table.
    const auto number = CommitNumber(db_, schema.c_str());
    if (!number)
        return std::nullopt;
    // The number is reported before the key is returned, so a commit from elsewhere is already
    // taken into account when the caller looks at the counts.
    changes::SeeCommitNumber(*file, *number);
    return file;
}

// Returns the policy in force before, so a caller can put it back later. Setting an equal policy
// changes nothing. Idle statements stay cached with the policy they were prepared under and are
// found again when it returns.
AccessPolicy Database::SetAccessPolicy(AccessPolicy policy) {
    const AccessPolicy previous = policy_;
    if (!(policy == previous)) {
        policy_ = policy;
        // Statements still in use are finalized when given back, since SQLite may have prepared
        // them again under the new policy.
        ++policyTurn_;
    }
    return previous;
}

void Database::ClearStatementCache() {
    if (!cache_)
        return;
    for (auto& e : cache_->idle)
        sqlite3_finalize(e.Stmt);
    cache_->idle.clear();
}

std::int64_t Database::Execute(const std::string& sql, const std::vector<Value>& params) {
    Statement st = Prepare(sql);
    st.Bind(params);
    return st.Run();
}

// Runs all statements of the text and stops at the first that fails. Those before it stay done
// unless the caller has a transaction open. Rows are discarded.
void Database::ExecuteScript(const std::string& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        StatementFailed();
        // The message is SQLite's own allocation, so it is copied before it is freed and the
        // exception thrown.
        std::string msg = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        throw DatabaseError(sqlite3_extended_errcode(db_), msg + "\nSQL: " + sql);
    }
}

// Runs the statements one at a time with a call before and after each. sqlite3_prepare_v2 moves
// next past the statement it read. Blanks or a comment at the end yield no statement and so no
// calls.
void Database::ExecuteScript(const std::string& sql, AroundStatement around, void* arg) {
    const char* next = sql.c_str();
    while (next && *next) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, next, -1, &st, &next);
        if (rc == SQLITE_OK && st) {
            try {
                around(arg, true);
            } catch (...) {
                sqlite3_finalize(st);
                throw;
            }
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
            around(arg, false);
        }
        if (rc != SQLITE_OK) {
            StatementFailed();
            const std::string msg = sqlite3_errmsg(db_);
            const int code = sqlite3_extended_errcode(db_);
            sqlite3_finalize(st);
            throw DatabaseError(code, msg + "\nSQL: " + sql);
        }
        sqlite3_finalize(st);
    }
}

// Returns the first column of the first row. A missing row and a stored NULL both give a Null
// value, so a caller that must tell them apart needs its own statement.
Value Database::QueryValue(const std::string& sql, const std::vector<Value>& params) {
    Statement st = Prepare(sql);
    st.Bind(params);
    Value v;
    if (st.Step())
        v = st.ColumnValue(0);
    // Ends the query after one row, so its read does not stay open.
    st.Reset();
    return v;
}

std::int64_t Database::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

std::int64_t Database::Changes() const {
    return sqlite3_changes64(db_);
}

// Asks SQLite instead of keeping a flag, because SQLite can end a transaction itself after some
// errors and scripts can run BEGIN directly.
bool Database::InTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

void Database::Attach(const std::string& path, const std::string& schema) {
    CheckIdentifier(schema);
    // The path is bound as a parameter, so quotes in it need no escaping. The schema name goes
    // into the text and is checked first.
    Execute("ATTACH DATABASE ? AS " + QuoteIdentifier(schema), {Value(path)});
    ApplyFilePragmas(schema);
}

void Database::Detach(const std::string& schema) {
    ClearStatementCache();
    Execute("DETACH DATABASE " + QuoteIdentifier(schema));
    // Another file attached later under the same name must be confirmed as a log anew by
    // ApplyFilePragmas.
    std::erase(hooks_->Wal, core::LowerCase(schema));
}

void Database::MakeRecordTable(const std::string& home, const std::vector<std::string>& files) {
    // Takes the write lock at once. Of two connections arriving together, the second waits here
    // and then finds the table made; its early return rolls back an empty transaction.
    Transaction t(*this, Transaction::Mode::Immediate);
    if (TableExists(home, kCommitRecordTable))
        return; // another connection made it
    ExecuteScript("CREATE TABLE " + QuoteIdentifier(home) + "." + kCommitRecordTable +
                  " (Id INTEGER PRIMARY KEY AUTOINCREMENT, Files TEXT NOT NULL, Redo BLOB NOT "
                  "NULL)");
    // Record numbers are never used again: a mark left in a file names one record only. A new
    // table of records numbers its records after every mark left and every record kept before.
    std::int64_t highest = 0;
    // If the marks in the attached files go up to 17 and no higher number was used in main, the
    // first new record gets 18.
    for (const auto& schema : files)
        if (TableExists(schema, kCommitMarkTable))
            highest = std::max(highest, QueryValue("SELECT max(Id) FROM " +
                                                   QuoteIdentifier(schema) + "." + kCommitMarkTable)
                                            .AsLargeInt());
    // Records may have been kept in main before. Its sequence is read and not the highest Id in
    // the table, because the sequence also remembers numbers of deleted records.
    if (!core::SameText(home, "main") && TableExists("main", kCommitRecordTable))
        highest =
            std::max(highest, QueryValue("SELECT max(seq) FROM main.sqlite_sequence WHERE name = ?",
                                         {Value(kCommitRecordTable)})
                                  .AsLargeInt());
    // The new table has no row in sqlite_sequence until its first insert, so one is added here.
    // AUTOINCREMENT then goes on from highest + 1.
    if (highest > 0)
        Execute("INSERT INTO " + QuoteIdentifier(home) +
                    ".sqlite_sequence (name, seq) VALUES (?, ?)",
                {Value(kCommitRecordTable), Value(highest)});
    t.Commit();
}

// Sets up commit records: finds the attached files, makes the tables for records and marks,
// completes commits left unfinished, and then starts the change log. Files must be attached before
// the call, as the list is taken once. A second call or a read-only connection does nothing.
void Database::KeepCommitRecords(const std::string& home) {
    if (options_.ReadOnly || log_)
        return;
    const char* main = sqlite3_db_filename(db_, "main");
    if (!main || !*main)
        throw core::Error("Записите за съхраняване искат основен файл на връзката");
    std::vector<std::string> files;
    {
        Statement st = Prepare("PRAGMA database_list");
        while (st.Step()) {
            const std::string schema = st.ColumnText(1);
            // database_list gives number, name and file. Numbers 0 and 1 are main and temp, so
            // attached schemas start at 2; those without a file name are left out.
            if (st.ColumnInt(0) >= 2 && !st.ColumnText(2).empty())
                files.push_back(schema);
        }
    }
    // The file of the records commits first of the files a transaction writes.
    if (!core::SameText(home, "main") && (files.empty() || !core::SameText(files[0], home)))
        throw core::Error("Записите за съхраняване се пазят в първия приложен файл, не в " + home);
    recordSchema_ = home;
    if (!TableExists(home, kCommitRecordTable))
        MakeRecordTable(home, files);
    for (const auto& schema : files)
        if (!TableExists(schema, kCommitMarkTable))
            ExecuteScript("CREATE TABLE IF NOT EXISTS " + QuoteIdentifier(schema) + "." +
                          kCommitMarkTable + " (Id INTEGER PRIMARY KEY)");
    // Runs while log_ is still empty and its hooks are not installed, so the completing writes are
    // not recorded as new changes.
    if (options_.CompleteCommits)
        CompleteCommits(*this);
    log_ = std::make_unique<ChangeLog>(std::move(files), home, main, options_.Durable);
    hooks_->Log = log_.get();
    // The hooks come last, when the log they write to exists.
    sqlite3_preupdate_hook(db_, &Database::PreUpdate, this);
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &Database::TraceStatement, this);
}

// Called before a row changes, while its old values can still be read. A single statement outside
// a transaction is not recorded.
void Database::PreUpdate(void* self, sqlite3* db, int op, const char* schema, const char* table,
                         long long oldRowid, long long newRowid) {
    auto& d = *static_cast<Database*>(self);
    if (d.log_ && !sqlite3_get_autocommit(db))
        d.log_->RowChange(db, op, schema, table, oldRowid, newRowid);
}

int Database::TraceStatement(unsigned /*kind*/, void* self, void* /*stmt*/, void* sql) {
    auto& d = *static_cast<Database*>(self);
    // SQLite passes the statement's text as it starts to run, before its row changes reach
    // PreUpdate. The log therefore knows the statement its rows belong to.
    if (d.log_ && !sqlite3_get_autocommit(d.db_))
        d.log_->StatementStarts(static_cast<const char*>(sql));
    return 0;
}

// Answers whether a commit that reported an error holds after all. An exception while checking
// counts as no. Must be called after the failed transaction has ended.
bool Database::CommittedRecord(std::int64_t record) noexcept {
    try {
        if (!CommitStands(*this, recordSchema_, record))
            return false;
    } catch (...) {
        return false;
    }
    // The record is on the disk: the commit stands. Until the files it did not reach have it,
    // every write to them completes it first.
    MarkIncomplete(sqlite3_db_filename(db_, "main"));
    try {
        CompleteCutCommits();
    } catch (...) {
    }
    return true;
}

void Database::CompleteCutCommits() {
    if (!log_ || log_->Suspended || !AnyIncomplete())
        return;
    const std::string main = sqlite3_db_filename(db_, "main");
    if (!IsIncomplete(main))
        return;
    CompleteCommits(*this);
    // Reached only when CompleteCommits did not throw; otherwise the mark stays for another try.
    MarkComplete(main);
}

// Outside a transaction no row changes are recorded, so the log has nothing to hear about.
void Database::StatementFailed() {
    if (log_ && InTransaction())
        log_->StatementFailed();
}

// From now on commits just note the size of the log. The caller must ask DueCheckpoints and call
// Checkpoint, or the log goes on growing.
void Database::DeferCheckpoints() {
    hooks_->Deferred = true;
}

// Names a schema when its log has grown by the given pages since it was last named. With 1000
// pages, a log at 1200 is named and the next time comes at 2200. If the log then shows 50, it has
// started again and counting restarts from 0.
std::vector<Database::WalGrowth> Database::DueCheckpoints(int pages) {
    std::vector<WalGrowth> due;
    if (!hooks_->Deferred)
        return due;
    for (auto& [schema, f] : hooks_->Frames) {
        auto& [now, named] = f;
        if (now < named)
            named = 0; // the log started again
        if (now - named >= pages) {
            named = now;
            due.push_back({schema, now});
        }
    }
    return due;
}

// False can simply mean that readers or a writer kept part of the log; the rest can be copied by a
// later call.
bool Database::Checkpoint(const std::string& schema) {
    return CheckpointWal(db_, schema.c_str(), options_.BusyTimeoutMs) == SQLITE_OK;
}

std::vector<std::string> Database::Schemas() {
    std::vector<std::string> out;
    Statement st = Prepare("PRAGMA database_list");
    while (st.Step())
        out.push_back(st.ColumnText(1));
    return out;
}

// Views count as tables, and the name is compared without regard to ASCII case. Both names must be
// valid identifiers, or this throws.
bool Database::TableExists(const std::string& schema, const std::string& table) {
    CheckIdentifier(table);
    const std::string master =
        core::SameText(schema, "temp") ? "sqlite_temp_master" : "sqlite_master";
    const Value v = QueryValue("SELECT count(*) FROM " + QuoteIdentifier(schema) + "." + master +
                                   " WHERE type IN ('table','view') AND name = ? COLLATE NOCASE",
                               {Value(table)});
    return v.AsLargeInt() > 0;
}

// ---- Transaction ----------------------------------------------------------------------------

Transaction::Transaction(Database& db, Mode mode) : db_(db) {
    // Number 0 marks the transaction that issued BEGIN and so must issue COMMIT or ROLLBACK. If
    // one is already open, even one begun by a script, this becomes a savepoint inside it and mode
    // has no effect.
    if (db_.savepoints_.empty() && !db_.InTransaction()) {
        db_.CompleteCutCommits();
        if (db_.log_)
            db_.log_->Clear();
        // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not
        // halfway through the work.
        db_.ExecuteScript(mode == Mode::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
        savepoint_ = 0;
    } else {
        savepoint_ = db_.nextSavepoint_++;
        db_.ExecuteScript("SAVEPOINT sp" + std::to_string(savepoint_));
        // Remembers how far the log has come, so that rolling back this part removes just the
        // changes noted after it.
        if (db_.log_)
            logMark_ = db_.log_->Mark();
    }
    // Done after the SQL has succeeded: if BEGIN or SAVEPOINT throws, the stack is left as it was.
    db_.savepoints_.push_back(savepoint_);
    active_ = true;
}

// A transaction left without Commit, as when an exception passes through its owner, is rolled
// back.
Transaction::~Transaction() {
    if (active_) {
        try {
            End(false);
        } catch (...) {
            // A failed rollback leaves SQLite to roll back when the connection closes.
        }
    }
}

void Transaction::Commit() {
    End(true);
}

void Transaction::Rollback() {
    End(false);
}

void Transaction::End(bool commit) {
    if (!active_)
        throw core::Error("Transaction already ended");
    // Transactions end in reverse order. With 0 and 5 open, ending 0 throws while 5 is on top, and
    // 0 stays active so that it can be ended later.
    if (db_.savepoints_.empty() || db_.savepoints_.back() != savepoint_)
        throw core::Error("An inner transaction is still open");
    const std::string sp = "sp" + std::to_string(savepoint_);
    // The record goes into the transaction before it ends; if it cannot, the transaction stays
    // open for its owner to roll back.
    const std::int64_t record = savepoint_ == 0 && commit && db_.log_ && db_.InTransaction()
                                    ? db_.log_->WriteRecord(db_)
                                    : 0;
    // Cleared before the SQL runs, so that after a failure the destructor does not try to end the
    // transaction a second time.
    active_ = false;
    db_.savepoints_.pop_back();
    if (savepoint_ == 0) {
        if (commit) {
            try {
                db_.ExecuteScript("COMMIT");
            } catch (...) {
                // A failed COMMIT, for instance on a busy file, can leave the transaction open.
                // sqlite3_exec is called directly because an exception from ExecuteScript would
                // replace the one being handled.
                if (db_.InTransaction())
                    sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
                // The main file commits first: with the record there, the commit is completed
                // on the files it did not reach.
                const bool stands = record != 0 && db_.CommittedRecord(record);
                if (db_.log_)
                    db_.log_->CommitFailed(stands);
                // Without a standing record the original error goes on to the caller. With one,
                // the method returns normally, as after a successful commit.
                if (!stands)
                    throw;
                return;
            }
            if (db_.log_)
                db_.log_->Committed(record);
        } else if (db_.InTransaction()) {
            // Skipped when SQLite has already rolled back by itself, as ROLLBACK without a
            // transaction is an error.
            db_.ExecuteScript("ROLLBACK");
        }
    } else if (commit) {
        // Makes the changes part of the enclosing transaction. They reach the file when that one
        // commits and are lost if it rolls back.
        db_.ExecuteScript("RELEASE " + sp);
    } else {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be released
        // as well.
        db_.ExecuteScript("ROLLBACK TO " + sp + "; RELEASE " + sp);
        if (db_.log_)
            db_.log_->RollbackTo(logMark_);
    }
}

// ---- Identifiers ----------------------------------------------------------------------------

bool IsValidIdentifier(std::string_view name) {
    // Accepts 1 to 128 ASCII letters, digits and underscores, not starting with a digit:
    // "Orders_2" passes, "2Orders" and "a b" do not. The explicit ranges make the answer
    // independent of the locale.
    if (name.empty() || name.size() > 128)
        return false;
    auto alpha = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (!alpha(name[0]))
        return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

void CheckIdentifier(std::string_view name) {
    if (!IsValidIdentifier(name))
        throw core::Error("Невалидно име на таблица или поле: '" + std::string(name) + "'");
}

// The check rules out quotes within the name, so none need doubling. Quoting lets a reserved word
// such as Order serve as a name.
std::string QuoteIdentifier(std::string_view name) {
    CheckIdentifier(name);
    return "\"" + std::string(name) + "\"";
}

// ---- Column types ---------------------------------------------------------------------------

bool IsWholeNumberType(FieldType t) {
    return t == FieldType::SmallInt || t == FieldType::Integer || t == FieldType::Word ||
           t == FieldType::LargeInt || t == FieldType::AutoInc;
}

// FieldTypeFromDeclared reads each of these names back as the same type, so the two functions must
// be changed together. A string without a positive size becomes VARCHAR(255), and Unknown gives an
// empty declaration.
std::string DeclaredType(FieldType type, int size) {
    switch (type) {
    case FieldType::String:
        return "VARCHAR(" + std::to_string(size > 0 ? size : 255) + ")";
    case FieldType::Memo:
        return "TEXT";
    case FieldType::Blob:
        return "BLOB";
    case FieldType::Graphic:
        return "GRAPHIC";
    case FieldType::SmallInt:
        return "SMALLINT";
    case FieldType::Integer:
        return "INTEGER";
    case FieldType::Word:
        return "WORD";
    case FieldType::LargeInt:
        return "BIGINT";
    case FieldType::AutoInc:
        return "AUTOINC";
    case FieldType::Boolean:
        return "BOOLEAN";
    case FieldType::Float:
        return "FLOAT";
    case FieldType::Currency:
        return "CURRENCY";
    case FieldType::Date:
        return "DATE";
    case FieldType::Time:
        return "TIME";
    case FieldType::DateTime:
        return "DATETIME";
    case FieldType::Unknown:
        break;
    }
    return "";
}

// Splits the declaration into name and size, then looks for known names before falling back on
// parts of the name. "varchar ( 40 )" gives the name VARCHAR and 40, so String of size 40. For
// "DECIMAL(10,2)" the number read is 10, but size is reported for strings alone and stays 0.
FieldType FieldTypeFromDeclared(std::string_view declared, int* size) {
    std::string d = core::UpperCase(core::Trim(declared));
    int n = 0;
    const auto open = d.find('(');
    if (open != std::string::npos) {
        const char* p = d.c_str() + open + 1;
        while (*p == ' ')
            ++p;
        std::from_chars(p, d.c_str() + d.size(), n);
        d = core::Trim(d.substr(0, open));
    }
    // Collapse inner blanks ("DOUBLE  PRECISION").
    std::string base;
    // Keeps the first blank of a run and drops the rest, so the two-word names below match however
    // they were spaced.
    for (char c : d)
        if (c != ' ' || (!base.empty() && base.back() != ' '))
            base += c;
    if (size)
        *size = 0;
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* x : names)
            if (base == x)
                return true;
        return false;
    };
    // TEXT depends on its size: "TEXT(30)" is a String of 30, while plain "TEXT" falls through to
    // Memo.
    if (is({"VARCHAR", "CHAR", "NVARCHAR", "NCHAR", "CHARACTER", "CHARACTER VARYING",
            "VARYING CHARACTER", "NATIVE CHARACTER", "STRING", "ALPHA"}) ||
        (base == "TEXT" && n > 0)) {
        if (size)
            *size = n > 0 ? n : 255;
        return FieldType::String;
    }
    if (is({"TEXT", "MEMO", "CLOB", "LONGTEXT", "FMTMEMO"}))
        return FieldType::Memo;
    if (is({"BLOB", "BINARY", "VARBINARY", "BYTES", "BYTEA"}))
        return FieldType::Blob;
    if (base == "GRAPHIC")
        return FieldType::Graphic;
    if (is({"SMALLINT", "SHORT", "TINYINT", "INT2"}))
        return FieldType::SmallInt;
    if (is({"INTEGER", "INT", "LONG", "MEDIUMINT", "INT4"}))
        return FieldType::Integer;
    if (base == "WORD")
        return FieldType::Word;
    if (is({"BIGINT", "INT8", "LARGEINT"}))
        return FieldType::LargeInt;
    if (is({"AUTOINC", "AUTOINCREMENT"}))
        return FieldType::AutoInc;
    if (is({"BOOLEAN", "BOOL", "LOGICAL"}))
        return FieldType::Boolean;
    if (is({"REAL", "FLOAT", "DOUBLE", "DOUBLE PRECISION", "NUMERIC", "DECIMAL", "NUMBER", "BCD"}))
        return FieldType::Float;
    if (is({"CURRENCY", "MONEY"}))
        return FieldType::Currency;
    if (base == "DATE")
        return FieldType::Date;
    if (base == "TIME")
        return FieldType::Time;
    if (is({"DATETIME", "TIMESTAMP"}))
        return FieldType::DateTime;
    // SQLite's affinity rules for other names.
    if (base.find("INT") != std::string::npos)
        return FieldType::LargeInt;
    // The order decides for names that fit several tests: INT was tried first, so "POINT" is a
    // whole number. "LONGVARCHAR(20)" arrives here and becomes a String of 20.
    if (base.find("CHAR") != std::string::npos || base.find("CLOB") != std::string::npos ||
        base.find("TEXT") != std::string::npos) {
        if (size)
            *size = n > 0 ? n : 255;
        return FieldType::String;
    }
    if (base.find("BLOB") != std::string::npos)
        return FieldType::Blob;
    if (base.find("REAL") != std::string::npos || base.find("FLOA") != std::string::npos ||
        base.find("DOUB") != std::string::npos)
        return FieldType::Float;
    return FieldType::Unknown;
}

// ---- Stored values --------------------------------------------------------------------------

namespace {

std::string IsoTime(core::DateTime d) {
    const core::TimeParts t = core::DecodeTime(d);
    char buf[32];
    // Milliseconds are written when there are any: "08:05:00" or "08:05:00.250". ParseIsoTime
    // reads both forms.
    if (t.msec)
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", t.hour, t.minute, t.second, t.msec);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

// Reads hours and minutes, optional seconds, and then an optional fraction of one to three digits.
// "08:05:07.25" gives 8, 5 and 7, and the fraction "25" is padded to "250", so 250 milliseconds.
// Text left over makes it fail.
std::optional<core::DateTime> ParseIsoTime(std::string_view s) {
    int h = 0, m = 0, sec = 0, ms = 0;
    auto num = [&](std::size_t pos, std::size_t len, int& out) {
        if (pos + len > s.size())
            return false;
        auto r = std::from_chars(s.data() + pos, s.data() + pos + len, out);
        return r.ec == std::errc() && r.ptr == s.data() + pos + len;
    };
    if (!num(0, 2, h) || s.size() < 5 || s[2] != ':' || !num(3, 2, m))
        return std::nullopt;
    std::size_t pos = 5;
    if (pos < s.size()) {
        if (s[pos] != ':' || !num(pos + 1, 2, sec))
            return std::nullopt;
        pos += 3;
        if (pos < s.size()) {
            if (s[pos] != '.' || s.size() - pos - 1 < 1 || s.size() - pos - 1 > 3)
                return std::nullopt;
            std::string frac(s.substr(pos + 1));
            // Zeros are added on the right because the digits are a fraction: ".5" means 500
            // milliseconds, not 5.
            frac.resize(3, '0');
            auto r = std::from_chars(frac.data(), frac.data() + 3, ms);
            if (r.ec != std::errc() || r.ptr != frac.data() + 3)
                return std::nullopt;
        }
    }
    if (h > 23 || m > 59 || sec > 59)
        return std::nullopt;
    return core::EncodeTime(h, m, sec, ms);
}

bool IsDateKind(FieldType t) {
    return t == FieldType::Date || t == FieldType::DateTime || t == FieldType::Time;
}

// The whole text must be the number, apart from blanks around it. "12a", "+5", an empty text and a
// number beyond 64 bits all give nothing.
std::optional<std::int64_t> ParseInt(std::string_view s) {
    std::string t = core::Trim(s);
    std::int64_t v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size())
        return std::nullopt;
    return v;
}

// from_chars ignores the locale, so the decimal sign is a point. In "1,5" it stops at the comma,
// and the text is refused instead of being read as 1.
std::optional<double> ParseDouble(std::string_view s) {
    std::string t = core::Trim(s);
    double v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size())
        return std::nullopt;
    return v;
}

} // namespace

Value ToStoredValue(const Value& v, FieldType type) {
    using K = Value::Kind;
    // Null stays Null for every field type, so a missing date or flag does not turn into a zero
    // value.
    if (v.IsNull())
        return v;
    switch (type) {
    case FieldType::Date:
        return Value(core::ToIsoDate(v.AsDateTime()));
    case FieldType::DateTime:
        return Value(core::ToIsoDateTime(v.AsDateTime()));
    case FieldType::Time:
        return Value(IsoTime(v.AsDateTime()));
    case FieldType::Boolean:
        return Value(std::int64_t{v.AsBoolean() ? 1 : 0});
    case FieldType::Float:
    case FieldType::Currency:
        return Value(v.AsFloat());
    case FieldType::String:
    case FieldType::Memo:
        return v.kind() == K::Text ? v : Value(v.AsString());
    case FieldType::Blob:
    case FieldType::Graphic:
        return v.kind() == K::Bytes ? v : Value(v.AsBytes());
    default:
        // Whole-number types return here. What leaves the switch has no type to follow, and its
        // own kind decides below.
        if (IsWholeNumberType(type))
            return v.kind() == K::Int ? v : Value(v.AsLargeInt());
        break;
    }
    switch (v.kind()) {
    case K::Bool:
        return Value(std::int64_t{v.AsBoolean() ? 1 : 0});
    case K::Currency:
        return Value(v.AsFloat());
    case K::DateTime: {
        const core::DateTime d = v.AsDateTime();
        // The fraction of the value is the time of day. 45000.0 is midnight and is stored as a
        // date alone; 45000.5 is noon and keeps its time.
        return Value(d.value == std::floor(d.value) ? core::ToIsoDate(d) : core::ToIsoDateTime(d));
    }
    default:
        return v;
    }
}

// Turns a stored value into the kind its field calls for. What cannot be converted comes back as
// stored, with no error and no Null, so callers must be ready for a kind that does not match the
// field.
Value FromStoredValue(const Value& s, FieldType t) {
    using K = Value::Kind;
    const K k = s.kind();
    if (k == K::Null || t == FieldType::Unknown)
        return s;
    const bool number = k == K::Int || k == K::Float;
    const std::string* text = k == K::Text ? &std::get<std::string>(s.variant()) : nullptr;
    switch (t) {
    case FieldType::String:
    case FieldType::Memo:
        if (text)
            return s;
        if (k == K::Bytes) {
            const auto& b = std::get<Bytes>(s.variant());
            return Value(std::string(b.begin(), b.end()));
        }
        return Value(s.AsString());
    case FieldType::Blob:
    case FieldType::Graphic:
        if (text)
            return Value(Bytes(text->begin(), text->end()));
        return s;
    case FieldType::Boolean:
        // Any number other than zero is true, so both 2 and -1 count as true.
        if (number)
            return Value(s.AsFloat() != 0);
        if (text) {
            // Letter case does not matter. Other words, such as "yes", stay text.
            if (*text == "1" || core::SameText(*text, "true") || core::SameText(*text, "t"))
                return Value(true);
            if (*text == "0" || core::SameText(*text, "false") || core::SameText(*text, "f"))
                return Value(false);
        }
        return s;
    case FieldType::Float:
        if (k == K::Float)
            return s;
        if (k == K::Int)
            return Value(static_cast<double>(std::get<std::int64_t>(s.variant())));
        if (text)
            if (auto d = ParseDouble(*text))
                return Value(*d);
        return s;
    case FieldType::Currency:
        // If the currency conversion throws, the stored number or text is returned instead, so one
        // odd value does not stop the reading of a row.
        try {
            if (k == K::Int)
                return Value(core::Currency::FromInt(std::get<std::int64_t>(s.variant())));
            if (k == K::Float)
                return Value(core::Currency::FromDouble(std::get<double>(s.variant())));
            if (text)
                if (auto d = ParseDouble(*text))
                    return Value(core::Currency::FromDouble(*d));
        } catch (const core::Error&) {
        }
        return s;
    default:
        break;
    }
    if (IsWholeNumberType(t)) {
        if (k == K::Int)
            return s;
        if (k == K::Float) {
            const double d = std::get<double>(s.variant());
            // Rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3. The bound lies just
            // under 2^63, about 9.22e18, beyond which the result of llround is unspecified; larger
            // values, infinities and NaN stay floating.
            if (std::isfinite(d) && std::fabs(d) < 9.2e18)
                return Value(static_cast<std::int64_t>(std::llround(d)));
            return s;
        }
        if (text) {
            // Text must be a plain whole number: "12" becomes 12, but "12.0" stays text.
            if (auto i = ParseInt(*text))
                return Value(*i);
        }
        return s;
    }
    if (IsDateKind(t)) {
        // A number is taken as the DateTime value itself, in days, so 0.25 is six in the morning.
        if (number)
            return Value(core::DateTime(s.AsFloat()));
        if (text) {
            // A time field tries the time-only form first and then a full date and time. A text
            // that fits neither is returned unchanged.
            if (t == FieldType::Time)
                if (auto tm = ParseIsoTime(*text))
                    return Value(*tm);
            if (auto d = core::FromIso(*text))
                return Value(*d);
        }
        return s;
    }
    return s;
}

} // namespace data
