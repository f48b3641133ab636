// Commit records: the changes a transaction makes to the attached files, kept in the main file so
// that a commit cut between two files is completed when the files are opened again.
#include "platform/data/CommitRecords.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"

namespace data {

namespace commit_records {

// A record holds entries one after another:
//   kind ('I' insert, 'U' update, 'D' delete, 'S' a statement that defines tables),
//   schema and table (a length, then the bytes), and for rows the old and the new rowid and,
//   for inserts and updates, the new row's values (count, then each: type byte, payload).
constexpr char kInsert = 'I', kUpdate = 'U', kDelete = 'D', kDefinition = 'S';

// Records are written in parts of about this size while a long transaction runs.
constexpr std::size_t kPartBytes = std::size_t{4} << 20;

void PutVarint(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

void PutSigned(std::string& out, std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    PutVarint(out, (u << 1) ^ (v < 0 ? ~std::uint64_t{0} : 0));
}

void PutBytes(std::string& out, const void* p, std::size_t n) {
    PutVarint(out, n);
    out.append(static_cast<const char*>(p), n);
}

void PutText(std::string& out, const char* s) {
    PutBytes(out, s, std::strlen(s));
}

void PutValue(std::string& out, sqlite3_value* v) {
    switch (v ? sqlite3_value_type(v) : SQLITE_NULL) {
    case SQLITE_INTEGER:
        out.push_back('i');
        PutSigned(out, sqlite3_value_int64(v));
        break;
    case SQLITE_FLOAT: {
        out.push_back('f');
        const double d = sqlite3_value_double(v);
        char b[sizeof d];
        std::memcpy(b, &d, sizeof d);
        out.append(b, sizeof d);
        break;
    }
    case SQLITE_TEXT:
        out.push_back('t');
        PutBytes(out, sqlite3_value_text(v), static_cast<std::size_t>(sqlite3_value_bytes(v)));
        break;
    case SQLITE_BLOB:
        out.push_back('b');
        PutBytes(out, sqlite3_value_blob(v), static_cast<std::size_t>(sqlite3_value_bytes(v)));
        break;
    default:
        out.push_back('n');
        break;
    }
}

[[noreturn]] void Unreadable() {
    throw core::Error("Записът за незавършено съхраняване е повреден");
}

// Reads a record's entries in order.
class Reader {
public:
    explicit Reader(const std::string& bytes) : s_(bytes) {}
    bool AtEnd() const { return at_ >= s_.size(); }
    char Byte() {
        if (at_ >= s_.size())
            Unreadable();
        return s_[at_++];
    }
    std::uint64_t Varint() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto b = static_cast<unsigned char>(Byte());
            v |= std::uint64_t{b & 0x7Fu} << shift;
            if (!(b & 0x80))
                return v;
        }
        Unreadable();
    }
    std::int64_t Signed() {
        const std::uint64_t u = Varint();
        return static_cast<std::int64_t>((u >> 1) ^ (~(u & 1) + 1));
    }
    std::string_view Bytes() {
        const std::uint64_t n = Varint();
        if (n > s_.size() - at_)
            Unreadable();
        const std::string_view v(s_.data() + at_, n);
        at_ += n;
        return v;
    }
    // Binds the next value to parameter i of st.
    void BindValue(sqlite3_stmt* st, int i) {
        int rc = SQLITE_OK;
        switch (Byte()) {
        case 'i':
            rc = sqlite3_bind_int64(st, i, Signed());
            break;
        case 'f': {
            if (s_.size() - at_ < sizeof(double))
                Unreadable();
            double d = 0;
            std::memcpy(&d, s_.data() + at_, sizeof d);
            at_ += sizeof d;
            rc = sqlite3_bind_double(st, i, d);
            break;
        }
        case 't': {
            const auto t = Bytes();
            rc = sqlite3_bind_text64(st, i, t.data(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        case 'b': {
            const auto b = Bytes();
            rc = sqlite3_bind_blob64(st, i, b.data(), b.size(), SQLITE_TRANSIENT);
            break;
        }
        case 'n':
            rc = sqlite3_bind_null(st, i);
            break;
        default:
            Unreadable();
        }
        if (rc != SQLITE_OK)
            Unreadable();
    }
    void SkipValue() {
        switch (Byte()) {
        case 'i':
            Varint();
            break;
        case 'f':
            if (s_.size() - at_ < sizeof(double))
                Unreadable();
            at_ += sizeof(double);
            break;
        case 't':
        case 'b':
            Bytes();
            break;
        case 'n':
            break;
        default:
            Unreadable();
        }
    }

private:
    const std::string& s_;
    std::size_t at_ = 0;
};

bool StartsWithWord(const char*& p, const char* word) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    const std::size_t n = std::strlen(word);
    if (strncasecmp(p, word, n) != 0)
        return false;
    const char c = p[n];
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
        return false;
    p += n;
    return true;
}

// One identifier: bare, or quoted in "", [] or ``.
std::optional<std::string> Identifier(const char*& p) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    std::string out;
    const char open = *p;
    if (open == '"' || open == '[' || open == '`') {
        const char close = open == '[' ? ']' : open;
        for (++p; *p; ++p) {
            if (*p == close) {
                if (close != ']' && p[1] == close) {
                    out += close;
                    ++p;
                    continue;
                }
                ++p;
                return out;
            }
            out += *p;
        }
        return std::nullopt;
    }
    while ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') ||
           *p == '_')
        out += *p++;
    if (out.empty())
        return std::nullopt;
    return out;
}

// The schema a CREATE, DROP or ALTER statement defines in: "" for an unqualified name or a
// statement of another kind.
std::string DefinedSchema(const char* sql) {
    const char* p = sql;
    const bool create = StartsWithWord(p, "CREATE");
    if (!create && !StartsWithWord(p, "DROP") && !StartsWithWord(p, "ALTER"))
        return {};
    if (create) {
        if (StartsWithWord(p, "TEMP") || StartsWithWord(p, "TEMPORARY"))
            return {};
        StartsWithWord(p, "UNIQUE");
    }
    if (!StartsWithWord(p, "TABLE") && !StartsWithWord(p, "INDEX") && !StartsWithWord(p, "VIEW") &&
        !StartsWithWord(p, "TRIGGER"))
        return {};
    const char* q = p;
    if (StartsWithWord(q, "IF")) {
        p = q;
        StartsWithWord(p, "NOT");
        if (!StartsWithWord(p, "EXISTS"))
            return {};
    }
    const auto first = Identifier(p);
    if (!first)
        return {};
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    return *p == '.' ? *first : std::string();
}

} // namespace commit_records

namespace cr = commit_records;

// ---- ChangeLog ------------------------------------------------------------------------------

struct ChangeLog::Impl {
    std::vector<std::string> Schemas; // the files covered, in their own spelling
    std::string Bytes;                // the entries not yet written as a part
    std::size_t Flushed = 0;          // bytes written as parts before Bytes
    int Parts = 0;
    std::int64_t Record = 0;   // the record's number once a part is written
    std::int64_t Previous = 0; // this connection's last record, complete
    std::size_t StatementMark = 0;
    bool Broken = false; // a rollback reached into a written part
    // The first entry of each file, to know which files the changes span.
    std::vector<std::pair<std::size_t, int>> Firsts;
    const char* LastSchema = nullptr; // SQLite's text of the last row's schema
    int LastIndex = -1;

    std::size_t Size() const { return Flushed + Bytes.size(); }

    int IndexOf(const char* schema) {
        if (schema == LastSchema)
            return LastIndex;
        int found = -1;
        for (std::size_t i = 0; i < Schemas.size(); ++i)
            if (core::SameText(Schemas[i], schema)) {
                found = static_cast<int>(i);
                break;
            }
        LastSchema = schema;
        LastIndex = found;
        return found;
    }

    void Touch(int index) {
        for (const auto& f : Firsts)
            if (f.second == index)
                return;
        Firsts.emplace_back(Size(), index);
    }

    void Truncate(std::size_t mark) {
        if (mark < Flushed) {
            Broken = true;
            return;
        }
        if (mark < Size())
            Bytes.resize(mark - Flushed);
        std::erase_if(Firsts, [&](const auto& f) { return f.first >= mark; });
    }

    std::string Files() const {
        std::string out;
        for (const auto& f : Firsts)
            out += (out.empty() ? "" : ",") + Schemas[static_cast<std::size_t>(f.second)];
        return out;
    }
};

ChangeLog::ChangeLog(std::vector<std::string> schemas) : d_(std::make_unique<Impl>()) {
    d_->Schemas = std::move(schemas);
}

ChangeLog::~ChangeLog() = default;

bool ChangeLog::Covers(const char* schema) const {
    return d_->IndexOf(schema) >= 0;
}

void ChangeLog::RowChange(sqlite3* db, int op, const char* schema, const char* table,
                          std::int64_t oldRowid, std::int64_t newRowid) {
    if (Suspended)
        return;
    const int index = d_->IndexOf(schema);
    if (index < 0 || core::SameText(table, kCommitMarkTable))
        return;
    d_->Touch(index);
    std::string& out = d_->Bytes;
    out.push_back(op == SQLITE_INSERT   ? cr::kInsert
                  : op == SQLITE_DELETE ? cr::kDelete
                                        : cr::kUpdate);
    cr::PutText(out, schema);
    cr::PutText(out, table);
    cr::PutSigned(out, oldRowid);
    cr::PutSigned(out, newRowid);
    if (op == SQLITE_DELETE)
        return;
    const int n = sqlite3_preupdate_count(db);
    cr::PutVarint(out, static_cast<std::uint64_t>(n));
    for (int i = 0; i < n; ++i) {
        sqlite3_value* v = nullptr;
        if (sqlite3_preupdate_new(db, i, &v) != SQLITE_OK)
            v = nullptr;
        cr::PutValue(out, v);
    }
}

void ChangeLog::StatementStarts(const char* sql) {
    if (Suspended || !sql || (sql[0] == '-' && sql[1] == '-'))
        return; // a trigger's program runs within its statement
    d_->StatementMark = d_->Size();
    const std::string schema = cr::DefinedSchema(sql);
    if (schema.empty())
        return;
    const int index = d_->IndexOf(schema.c_str());
    d_->LastSchema = nullptr; // not SQLite's text
    if (index < 0)
        return;
    d_->Touch(index);
    std::string& out = d_->Bytes;
    out.push_back(cr::kDefinition);
    cr::PutText(out, d_->Schemas[static_cast<std::size_t>(index)].c_str());
    cr::PutText(out, sql);
}

void ChangeLog::StatementFailed() {
    d_->Truncate(d_->StatementMark);
}

std::size_t ChangeLog::Mark() const {
    return d_->Size();
}

void ChangeLog::RollbackTo(std::size_t mark) {
    d_->Truncate(mark);
}

void ChangeLog::Clear() {
    d_->Bytes.clear();
    d_->Flushed = 0;
    d_->Parts = 0;
    d_->Record = 0;
    d_->StatementMark = 0;
    d_->Broken = false;
    d_->Firsts.clear();
}

bool ChangeLog::SpansFiles() const {
    return d_->Firsts.size() > 1;
}

bool ChangeLog::PartDue() const {
    return !Suspended && SpansFiles() && d_->Bytes.size() >= cr::kPartBytes;
}

void ChangeLog::WritePart(Database& db) {
    Suspended = true;
    struct Resume {
        bool& s;
        ~Resume() { s = false; }
    } resume{Suspended};
    if (d_->Record == 0) {
        db.Execute(std::string("INSERT INTO main.") + kCommitRecordTable +
                       " (Files, Redo) VALUES ('', x'')",
                   {});
        d_->Record = db.LastInsertRowId();
    }
    db.Execute(std::string("INSERT INTO main.") + kCommitPartTable +
                   " (Id, Part, Redo) VALUES (?, ?, ?)",
               {Value(d_->Record), Value(std::int64_t{d_->Parts}),
                Value(data::Bytes(d_->Bytes.begin(), d_->Bytes.end()))});
    ++d_->Parts;
    d_->Flushed += d_->Bytes.size();
    d_->Bytes.clear();
}

std::int64_t ChangeLog::WriteRecord(Database& db) {
    if (d_->Broken)
        throw core::Error("Промените не могат да се запишат цели: отменено е повече от записаното");
    if (!SpansFiles())
        return 0; // one file commits whole by itself; no part was written before it spanned two
    Suspended = true;
    struct Resume {
        bool& s;
        ~Resume() { s = false; }
    } resume{Suspended};
    const std::string files = d_->Files();
    data::Bytes redo(d_->Bytes.begin(), d_->Bytes.end());
    if (d_->Record == 0) {
        db.Execute(std::string("INSERT INTO main.") + kCommitRecordTable +
                       " (Files, Redo) VALUES (?, ?)",
                   {Value(files), Value(std::move(redo))});
        d_->Record = db.LastInsertRowId();
    } else {
        db.Execute(std::string("UPDATE main.") + kCommitRecordTable +
                       " SET Files = ?, Redo = ? WHERE Id = ?",
                   {Value(files), Value(std::move(redo)), Value(d_->Record)});
    }
    if (d_->Previous != 0) {
        db.Execute(std::string("DELETE FROM main.") + kCommitRecordTable + " WHERE Id = ?",
                   {Value(d_->Previous)});
        db.Execute(std::string("DELETE FROM main.") + kCommitPartTable + " WHERE Id = ?",
                   {Value(d_->Previous)});
    }
    for (const auto& f : d_->Firsts) {
        const std::string mark = QuoteIdentifier(d_->Schemas[static_cast<std::size_t>(f.second)]) +
                                 "." + kCommitMarkTable;
        // Marks below every record left are of records removed: no longer needed.
        db.Execute("DELETE FROM " + mark + " WHERE Id < (SELECT min(Id) FROM main." +
                       kCommitRecordTable + ")",
                   {});
        db.Execute("INSERT INTO " + mark + " (Id) VALUES (?)", {Value(d_->Record)});
    }
    return d_->Record;
}

void ChangeLog::Committed(std::int64_t record) {
    if (record != 0)
        d_->Previous = record;
    Clear();
}

// ---- Completing records ---------------------------------------------------------------------

namespace {
std::atomic<int> incompleteCount{0};
std::mutex incompleteM;
std::set<std::string>& Incomplete() {
    static std::set<std::string> files;
    return files;
}
} // namespace

void MarkIncomplete(const std::string& mainFile) {
    std::lock_guard<std::mutex> lock(incompleteM);
    if (Incomplete().insert(mainFile).second)
        ++incompleteCount;
}

bool AnyIncomplete() {
    return incompleteCount.load(std::memory_order_relaxed) > 0;
}

bool IsIncomplete(const std::string& mainFile) {
    std::lock_guard<std::mutex> lock(incompleteM);
    return Incomplete().count(mainFile) > 0;
}

void MarkComplete(const std::string& mainFile) {
    std::lock_guard<std::mutex> lock(incompleteM);
    if (Incomplete().erase(mainFile) > 0)
        --incompleteCount;
}

namespace commit_records {

struct Columns {
    std::vector<std::string> Names;
    bool RowidAlias = false; // an INTEGER PRIMARY KEY column holds the rowid
};

// Applies the entries of one file.
class Replay {
public:
    Replay(Database& db, std::string schema) : db_(db), schema_(std::move(schema)) {}

    void Run(const std::string& redo) {
        Reader r(redo);
        while (!r.AtEnd()) {
            const char kind = r.Byte();
            const std::string schema(r.Bytes());
            const std::string second(r.Bytes());
            const bool mine = core::SameText(schema, schema_);
            if (kind == kDefinition) {
                if (mine) {
                    db_.ExecuteScript(second);
                    columns_.clear();
                }
                continue;
            }
            if (kind != kInsert && kind != kUpdate && kind != kDelete)
                Unreadable();
            const std::int64_t oldRowid = r.Signed();
            const std::int64_t newRowid = r.Signed();
            if (kind == kDelete) {
                if (mine)
                    db_.Execute("DELETE FROM " + Qualified(second) + " WHERE rowid = ?",
                                {Value(oldRowid)});
                continue;
            }
            const std::uint64_t n = r.Varint();
            if (!mine) {
                for (std::uint64_t i = 0; i < n; ++i)
                    r.SkipValue();
                continue;
            }
            const Columns& c = ColumnsOf(second);
            if (n != c.Names.size())
                throw core::Error("Таблицата " + schema_ + "." + second +
                                  " не съответства на записа за незавършено съхраняване");
            Statement st =
                db_.Prepare(kind == kInsert ? InsertSql(second, c) : UpdateSql(second, c));
            int p = 1;
            if (kind == kInsert && !c.RowidAlias)
                sqlite3_bind_int64(st.Handle(), p++, newRowid);
            for (std::uint64_t i = 0; i < n; ++i)
                r.BindValue(st.Handle(), p++);
            if (kind == kUpdate) {
                if (!c.RowidAlias)
                    sqlite3_bind_int64(st.Handle(), p++, newRowid);
                sqlite3_bind_int64(st.Handle(), p++, oldRowid);
            }
            st.Run();
        }
    }

private:
    std::string Qualified(const std::string& table) const {
        return QuoteIdentifier(schema_) + "." + QuoteIdentifier(table);
    }

    const Columns& ColumnsOf(const std::string& table) {
        const std::string key = core::LowerCase(table);
        auto it = columns_.find(key);
        if (it != columns_.end())
            return it->second;
        Columns c;
        int keys = 0;
        bool integerKey = false;
        Statement st = db_.Prepare("SELECT name, type, pk FROM pragma_table_info(?, ?)");
        st.Bind({Value(table), Value(schema_)});
        while (st.Step()) {
            c.Names.push_back(st.ColumnText(0));
            if (st.ColumnInt(2) > 0) {
                ++keys;
                integerKey = core::SameText(st.ColumnText(1), "INTEGER");
            }
        }
        if (c.Names.empty())
            throw core::Error("Таблицата " + schema_ + "." + table +
                              " от записа за незавършено съхраняване липсва");
        c.RowidAlias = keys == 1 && integerKey;
        return columns_.emplace(key, std::move(c)).first->second;
    }

    std::string InsertSql(const std::string& table, const Columns& c) const {
        std::string cols = c.RowidAlias ? "" : "rowid";
        std::string marks = c.RowidAlias ? "" : "?";
        for (const auto& n : c.Names) {
            cols += (cols.empty() ? "" : ", ") + QuoteIdentifier(n);
            marks += marks.empty() ? "?" : ", ?";
        }
        return "INSERT INTO " + Qualified(table) + " (" + cols + ") VALUES (" + marks + ")";
    }

    std::string UpdateSql(const std::string& table, const Columns& c) const {
        std::string set;
        for (const auto& n : c.Names)
            set += (set.empty() ? "" : ", ") + QuoteIdentifier(n) + " = ?";
        if (!c.RowidAlias)
            set += ", rowid = ?";
        return "UPDATE " + Qualified(table) + " SET " + set + " WHERE rowid = ?";
    }

    Database& db_;
    std::string schema_;
    std::map<std::string, Columns> columns_;
};

bool Marked(Database& db, const std::string& schema, std::int64_t record) {
    return !db.QueryValue("SELECT 1 FROM " + QuoteIdentifier(schema) + "." + kCommitMarkTable +
                              " WHERE Id = ?",
                          {Value(record)})
                .IsNull();
}

std::string RedoOf(Database& db, std::int64_t record) {
    std::string redo;
    {
        Statement st = db.Prepare(std::string("SELECT Redo FROM main.") + kCommitPartTable +
                                  " WHERE Id = ? ORDER BY Part");
        st.Bind({Value(record)});
        while (st.Step()) {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(st.Handle(), 0));
            redo.append(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(st.Handle(), 0)));
        }
    }
    Statement st =
        db.Prepare(std::string("SELECT Redo FROM main.") + kCommitRecordTable + " WHERE Id = ?");
    st.Bind({Value(record)});
    if (st.Step()) {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st.Handle(), 0));
        redo.append(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(st.Handle(), 0)));
    }
    return redo;
}

// Applies the record's entries of one file with its mark, unless the mark is there by then
// (another connection finished the commit); true when applied.
bool Complete(Database& db, const std::string& schema, std::int64_t record,
              const std::string& redo) {
    Transaction t(db);
    try {
        db.Execute("INSERT INTO " + QuoteIdentifier(schema) + "." + kCommitMarkTable +
                       " (Id) VALUES (?)",
                   {Value(record)});
    } catch (const DatabaseError& e) {
        if ((e.Code() & 0xFF) == SQLITE_CONSTRAINT)
            return false;
        throw;
    }
    // With the file's write lock held, the record read before may since have been completed,
    // removed and its mark trimmed by other connections: then there is nothing to apply.
    if (db.QueryValue(std::string("SELECT 1 FROM main.") + kCommitRecordTable + " WHERE Id = ?",
                      {Value(record)})
            .IsNull())
        return false;
    Replay(db, schema).Run(redo);
    t.Commit();
    return true;
}

} // namespace commit_records

int CompleteCommits(Database& db) {
    if (!db.TableExists("main", kCommitRecordTable))
        return 0;
    struct Quiet { // the changes applied here are one file's each
        ChangeLog* log;
        bool was;
        ~Quiet() {
            if (log)
                log->Suspended = was;
        }
    } quiet{db.log_.get(), db.log_ && db.log_->Suspended};
    if (quiet.log)
        quiet.log->Suspended = true;
    std::vector<std::pair<std::int64_t, std::string>> records;
    {
        Statement st = db.Prepare(std::string("SELECT Id, Files FROM main.") + kCommitRecordTable +
                                  " WHERE Files <> '' ORDER BY Id");
        while (st.Step())
            records.emplace_back(st.ColumnInt(0), st.ColumnText(1));
    }
    if (records.empty())
        return 0;
    const auto schemas = db.Schemas();
    int completed = 0;
    // Cascades and checks were made when the changes were; the record holds their results.
    const bool keys = db.QueryValue("PRAGMA foreign_keys").AsLargeInt() != 0;
    if (keys)
        db.ExecuteScript("PRAGMA foreign_keys=OFF");
    struct Restore {
        Database& db;
        bool keys;
        ~Restore() {
            if (keys)
                sqlite3_exec(db.Handle(), "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
        }
    } restore{db, keys};
    for (const auto& [record, files] : records) {
        std::optional<std::string> redo;
        for (const auto& schema : core::Split(files, ',')) {
            if (std::none_of(schemas.begin(), schemas.end(),
                             [&](const std::string& s) { return core::SameText(s, schema); }))
                throw core::Error("Незавършено съхраняване засяга " + schema +
                                  ", който не е отворен");
            if (cr::Marked(db, schema, record))
                continue;
            if (!redo)
                redo = cr::RedoOf(db, record);
            if (cr::Complete(db, schema, record, *redo))
                ++completed;
        }
        db.Execute(std::string("DELETE FROM main.") + kCommitPartTable + " WHERE Id = ?",
                   {Value(record)});
        db.Execute(std::string("DELETE FROM main.") + kCommitRecordTable + " WHERE Id = ?",
                   {Value(record)});
    }
    return completed;
}

} // namespace data
