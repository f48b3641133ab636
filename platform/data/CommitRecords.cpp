// Commit records: the changes a transaction makes to the attached files, kept in the main file so
// that a commit cut between two files is completed when the files are opened again.
#include "platform/data/CommitRecords.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/RecordFiles.h"

namespace data {

namespace commit_records {

// A record holds entries one after another:
//   'T' a table the entries after it name by number (in the order defined): schema, table;
//   'i' insert: table number, new rowid, the count of the row's values and each value;
//   'u' update: table number, old and new rowid, the count of the row's values, the count of
//       those changed, and each changed one's position and value;
//   'd' delete: table number, old rowid;
//   'x' the rows of a table between two rowids deleted: table number, first and last rowid;
//   'S' a statement that defines tables: schema, the statement's text;
//   'P' only first: the record's file (RecordFiles.h) and its length, whose entries come first.
// Texts are a length, then the bytes; a value is a type byte and its payload. Records written
// before name the schema and table in each row's entry and keep every value of an update
// ('I', 'U', 'D': schema, table, old and new rowid, and for 'I' and 'U' every value).
constexpr char kInsert = 'I', kUpdate = 'U', kDelete = 'D', kDefinition = 'S';
constexpr char kTable = 'T', kRowInsert = 'i', kRowUpdate = 'u', kRowDelete = 'd', kFile = 'P';
constexpr char kRowsCleared = 'x';
// 'Z' the undo of one file that commits before the record's first file: schema, then its entries
// in the order they are applied: 'x' a table's rows inserted between two rowids, deleted (table,
// first and last rowid); 'r' a row put back whole (table, rowid, count and values); 'v' an
// update's columns put back (table, rowid, count, and each column's position and old value).
constexpr char kUndo = 'Z', kUndoInserted = 'x', kUndoRow = 'r', kUndoColumns = 'v';

// The entries of a long transaction go to its record file in parts of about this size.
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

// A float that is a whole number (most amounts of a turnover row are 0) as 'g' and the number.
bool WholeFloat(double d, std::int64_t& whole) {
    if (!(d >= -9.0e15 && d <= 9.0e15) || std::signbit(d))
        return false;
    whole = static_cast<std::int64_t>(d);
    return static_cast<double>(whole) == d;
}

void PutValue(std::string& out, sqlite3_value* v) {
    switch (v ? sqlite3_value_type(v) : SQLITE_NULL) {
    case SQLITE_INTEGER:
        out.push_back('i');
        PutSigned(out, sqlite3_value_int64(v));
        break;
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        std::int64_t whole = 0;
        if (WholeFloat(d, whole)) {
            out.push_back('g');
            PutSigned(out, whole);
            break;
        }
        out.push_back('f');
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

// Whether an update left the value as it was.
bool SameValue(sqlite3_value* a, sqlite3_value* b) {
    const int t = a ? sqlite3_value_type(a) : SQLITE_NULL;
    if (t != (b ? sqlite3_value_type(b) : SQLITE_NULL))
        return false;
    switch (t) {
    case SQLITE_INTEGER:
        return sqlite3_value_int64(a) == sqlite3_value_int64(b);
    case SQLITE_FLOAT: {
        const double x = sqlite3_value_double(a), y = sqlite3_value_double(b);
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case SQLITE_TEXT: {
        const int n = sqlite3_value_bytes(a);
        return n == sqlite3_value_bytes(b) &&
               std::memcmp(sqlite3_value_text(a), sqlite3_value_text(b),
                           static_cast<std::size_t>(n)) == 0;
    }
    case SQLITE_BLOB: {
        const int n = sqlite3_value_bytes(a);
        return n == sqlite3_value_bytes(b) &&
               (n == 0 || std::memcmp(sqlite3_value_blob(a), sqlite3_value_blob(b),
                                      static_cast<std::size_t>(n)) == 0);
    }
    default:
        return true;
    }
}

[[noreturn]] void Unreadable() {
    throw core::Error("Записът за незавършено съхраняване е повреден");
}

// Reads a record's entries in order: those of its file first, when it has one, then its own.
class Reader {
public:
    explicit Reader(std::string_view bytes) : tail_(bytes) {}
    ~Reader() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The record's file, when its bytes start by naming one.
    void OpenFile(const std::string& mainFile) {
        if (tail_.empty() || tail_[0] != kFile)
            return;
        buf_.assign(tail_);
        tail_ = {};
        tailTaken_ = true;
        ++at_;
        const std::string name(Bytes());
        const std::uint64_t length = Varint();
        if (!IsRecordFileName(mainFile, name))
            Unreadable();
        fd_ = ::open(RecordFilePath(mainFile, name).c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd_ < 0 || ::fstat(fd_, &st) != 0 || static_cast<std::uint64_t>(st.st_size) < length)
            throw core::Error("Файлът " + name + " на запис за незавършено съхраняване липсва");
        // The file's entries, then the rest of the record's own.
        rest_ = buf_.substr(at_);
        buf_.clear();
        at_ = 0;
        left_ = length;
        tail_ = rest_;
        tailTaken_ = false;
    }

    bool AtEnd() {
        while (at_ >= buf_.size())
            if (!More())
                return true;
        return false;
    }
    char Byte() {
        Need(1);
        return buf_[at_++];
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
    // Valid until the next read.
    std::string_view Bytes() {
        const std::uint64_t n = Varint();
        if (n > Remaining())
            Unreadable();
        Need(static_cast<std::size_t>(n));
        const std::string_view v(buf_.data() + at_, static_cast<std::size_t>(n));
        at_ += static_cast<std::size_t>(n);
        return v;
    }
    // Binds the next value to parameter i of st.
    void BindValue(sqlite3_stmt* st, int i) {
        int rc = SQLITE_OK;
        switch (Byte()) {
        case 'i':
            rc = sqlite3_bind_int64(st, i, Signed());
            break;
        case 'g':
            rc = sqlite3_bind_double(st, i, static_cast<double>(Signed()));
            break;
        case 'f':
            rc = sqlite3_bind_double(st, i, Float());
            break;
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
    Value NextValue() {
        switch (Byte()) {
        case 'i':
            return Value(Signed());
        case 'g':
            return Value(static_cast<double>(Signed()));
        case 'f':
            return Value(Float());
        case 't':
            return Value(std::string(Bytes()));
        case 'b': {
            const auto b = Bytes();
            return Value(data::Bytes(b.begin(), b.end()));
        }
        case 'n':
            return Value();
        default:
            Unreadable();
        }
    }
    void SkipValue() {
        switch (Byte()) {
        case 'i':
        case 'g':
            Varint();
            break;
        case 'f':
            Float();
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
    double Float() {
        Need(sizeof(double));
        double d = 0;
        std::memcpy(&d, buf_.data() + at_, sizeof d);
        at_ += sizeof d;
        return d;
    }
    std::uint64_t Remaining() const {
        return (buf_.size() - at_) + left_ + (tailTaken_ ? 0 : tail_.size());
    }
    void Need(std::size_t n) {
        while (buf_.size() - at_ < n)
            if (!More())
                Unreadable();
    }
    // The next bytes into the buffer; false at the end.
    bool More() {
        buf_.erase(0, at_);
        at_ = 0;
        if (fd_ >= 0 && left_ > 0) {
            const std::size_t want =
                static_cast<std::size_t>(std::min<std::uint64_t>(left_, kPartBytes));
            const std::size_t had = buf_.size();
            buf_.resize(had + want);
            const ssize_t got = ::read(fd_, buf_.data() + had, want);
            if (got <= 0)
                Unreadable();
            buf_.resize(had + static_cast<std::size_t>(got));
            left_ -= static_cast<std::uint64_t>(got);
            return true;
        }
        if (tailTaken_ || tail_.empty())
            return false;
        buf_.append(tail_);
        tailTaken_ = true;
        return true;
    }

    std::string buf_;
    std::size_t at_ = 0;
    std::string_view tail_;
    bool tailTaken_ = false;
    std::string rest_; // the record's own entries after its file's name
    int fd_ = -1;
    std::uint64_t left_ = 0; // bytes of the file not yet read
};

// The name of the record's file, when its bytes start by naming one.
std::string FileOf(std::string_view redo) {
    if (redo.empty() || redo[0] != kFile)
        return {};
    std::size_t at = 1;
    std::uint64_t n = 0;
    for (int shift = 0; at < redo.size() && shift < 64; shift += 7) {
        const auto b = static_cast<unsigned char>(redo[at++]);
        n |= std::uint64_t{b & 0x7Fu} << shift;
        if (!(b & 0x80))
            return n <= redo.size() - at ? std::string(redo.substr(at, n)) : std::string();
    }
    return {};
}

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

// The rowids of one table a transaction changed, as ranges; beyond a bound, the whole table.
struct TableRowids {
    static constexpr std::size_t kMaxRanges = std::size_t{1} << 16;
    std::vector<std::pair<std::int64_t, std::int64_t>> Ranges;
    bool Whole = false;

    void Add(std::int64_t v) {
        if (Whole)
            return;
        if (!Ranges.empty()) {
            auto& [lo, hi] = Ranges.back();
            if (v >= lo && v <= hi)
                return;
            if (hi < INT64_MAX && v == hi + 1) {
                hi = v;
                return;
            }
            if (lo > INT64_MIN && v == lo - 1) {
                lo = v;
                return;
            }
        }
        Ranges.emplace_back(v, v);
        if (Ranges.size() > kMaxRanges)
            Compact();
    }

    // Ranges that meet become one, in order.
    void Merge() {
        if (Ranges.empty())
            return;
        std::sort(Ranges.begin(), Ranges.end());
        std::size_t out = 0;
        for (std::size_t i = 1; i < Ranges.size(); ++i) {
            auto& last = Ranges[out];
            if (Ranges[i].first <= last.second || Ranges[i].first - 1 == last.second)
                last.second = std::max(last.second, Ranges[i].second);
            else
                Ranges[++out] = Ranges[i];
        }
        Ranges.resize(out + 1);
    }

private:
    // Still too many ranges once merged, and the table counts whole.
    void Compact() {
        Merge();
        if (Ranges.size() > kMaxRanges / 2) {
            Whole = true;
            Ranges.clear();
            Ranges.shrink_to_fit();
        }
    }
};

// The undo of one file's changes while they stay small: the rowids inserted, exactly, and the
// old values of the rows changed before, in the order changed.
struct FileUndo {
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
    static constexpr std::size_t kMaxRanges = 4096;
    bool Ok = true;
    std::string Bytes;
    std::vector<std::size_t> At; // where each entry starts
    std::map<std::string, std::vector<std::pair<std::int64_t, std::int64_t>>> Inserted;
    std::size_t Ranges = 0;
    const char* LastSchema = nullptr; // SQLite's texts of the last row's table
    const char* LastTable = nullptr;
    std::vector<std::pair<std::int64_t, std::int64_t>>* Last = nullptr;

    void Reset(bool ok) {
        Ok = ok;
        Bytes.clear();
        Bytes.shrink_to_fit();
        At.clear();
        At.shrink_to_fit();
        Inserted.clear();
        Ranges = 0;
        LastSchema = LastTable = nullptr;
        Last = nullptr;
    }

    std::vector<std::pair<std::int64_t, std::int64_t>>& RowsOf(const char* schema,
                                                               const char* table) {
        if (schema != LastSchema || table != LastTable || !Last) {
            Last = &Inserted[table];
            LastSchema = schema;
            LastTable = table;
        }
        return *Last;
    }

    static bool Has(const std::vector<std::pair<std::int64_t, std::int64_t>>& rows,
                    std::int64_t v) {
        return std::any_of(rows.rbegin(), rows.rend(),
                           [&](const auto& r) { return v >= r.first && v <= r.second; });
    }

    // False once the ranges are too many to keep.
    bool Add(std::vector<std::pair<std::int64_t, std::int64_t>>& rows, std::int64_t v) {
        if (!rows.empty()) {
            auto& [lo, hi] = rows.back();
            if (v >= lo && v <= hi)
                return true;
            if (hi < INT64_MAX && v == hi + 1) {
                hi = v;
                return true;
            }
            if (lo > INT64_MIN && v == lo - 1) {
                lo = v;
                return true;
            }
        }
        rows.emplace_back(v, v);
        return ++Ranges <= kMaxRanges;
    }

    // The entries as they are applied: the inserted rows deleted, then the rest newest first.
    std::string Applied() const {
        std::string out;
        for (const auto& [table, rows] : Inserted)
            for (const auto& [lo, hi] : rows) {
                out.push_back(kUndoInserted);
                PutText(out, table.c_str());
                PutSigned(out, lo);
                PutSigned(out, hi);
            }
        for (std::size_t i = At.size(); i-- > 0;) {
            const std::size_t end = i + 1 < At.size() ? At[i + 1] : Bytes.size();
            out.append(Bytes, At[i], end - At[i]);
        }
        return out;
    }
};

// The table a statement renames ("ALTER TABLE [schema.]old RENAME TO new"), from and to.
std::optional<std::pair<std::string, std::string>> RenamedTable(const char* sql) {
    const char* p = sql;
    if (!StartsWithWord(p, "ALTER") || !StartsWithWord(p, "TABLE"))
        return std::nullopt;
    auto name = Identifier(p);
    while (name && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n'))
        ++p;
    if (name && *p == '.') {
        ++p;
        name = Identifier(p);
    }
    if (!name || !StartsWithWord(p, "RENAME") || !StartsWithWord(p, "TO"))
        return std::nullopt;
    auto to = Identifier(p);
    if (!to)
        return std::nullopt;
    return std::make_pair(*name, *to);
}

} // namespace commit_records

namespace cr = commit_records;

// ---- ChangeLog ------------------------------------------------------------------------------

// The files a transaction changes commit one after another, in the order of the connection's
// databases. One of them, the pivot, needs no record of its own changes: the record names it
// first ("=name", unless it is the file of the records) and stands only once it holds its mark.
// The files committing after it are recorded to be completed, row by row or, for a file followed
// by rowid, as its rows stand at the commit. The files committing before it keep an undo of their
// changes while it stays small, so that should the pivot not commit, what they committed is put
// back. The pivot is the first file to commit of those changed while they are small; a file
// committing later takes it once it grows large and every file before it can still be put back,
// and keeps it; a file before it whose undo outgrows its bound takes it back. The files up to the
// pivot are followed by rowid.
struct ChangeLog::Impl {
    explicit Impl(const std::string& mainFile) : Spill(mainFile), Sealed(mainFile) {}

    std::vector<std::string> Schemas; // the files covered, in their own spelling
    int Home = -1;       // the file of the records, first to commit: its changes commit with them
    std::string HomeSql; // its schema quoted
    bool Durable = true;
    std::string Bytes;         // the entries not yet in the record's file
    RecordFile Spill;          // the entries before Bytes, once they outgrew a part
    RecordFile Sealed;         // the file of the record last committed, kept while it may be needed
    int SpillError = 0;        // the record's file could not be written: the record is not whole
    std::int64_t Previous = 0; // this connection's last record, complete
    Position StatementMark;
    // The files changed, in the order of their first change.
    std::vector<int> Firsts;
    const char* LastSchema = nullptr; // SQLite's text of the last row's schema
    int LastIndex = -1;
    // The tables the entries name by number, and where each was defined.
    struct TableRef {
        std::string Table;
        int File;
        std::size_t At;
    };
    std::vector<TableRef> Tables;
    // The last row's table as SQLite named it: its texts stay while a statement runs.
    const char* SeenSchema = nullptr;
    const char* SeenTable = nullptr;
    std::uint64_t SeenRef = 0;
    std::vector<int> Changed; // the columns an update changed
    // By file: followed by rowid instead of recorded (each changed first before every file
    // changed before it), with its tables' rowids.
    std::vector<char> Followed;
    std::vector<std::map<std::string, cr::TableRowids>> Rowids;
    const char* FollowedSchema = nullptr; // SQLite's texts of the last followed row's table
    const char* FollowedTable = nullptr;
    cr::TableRowids* FollowedRows = nullptr;
    int Pivot = -1;
    std::vector<cr::FileUndo> Undo; // by file
    std::vector<std::size_t> Rows;  // by file: the row changes made
    std::vector<char> Tried;        // by file: asked to take the pivot once grown

    // A file with this many row changes is large: it takes the pivot when it can, and keeps it.
    static constexpr std::size_t kLargeRows = 1000;

    std::size_t Size() const { return static_cast<std::size_t>(Spill.Size()) + Bytes.size(); }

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
        if (std::find(Firsts.begin(), Firsts.end(), index) != Firsts.end())
            return;
        Firsts.push_back(index);
        // A small transaction: its first file to commit is the pivot.
        if (Pivot < 0 || (index < Pivot && Rows[static_cast<std::size_t>(Pivot)] < kLargeRows))
            Pivot = index;
        // Up to the pivot, followed: should the pivot move before it, its rows are written.
        if (index <= Pivot && index != Home)
            Followed[static_cast<std::size_t>(index)] = 1;
        if (!Undo[static_cast<std::size_t>(index)].Ok)
            GiveUpUndo(index);
    }

    // The file that commits first of those changed.
    int Anchor() const {
        return Firsts.empty() ? -1 : *std::min_element(Firsts.begin(), Firsts.end());
    }

    bool IsChanged(int f) const {
        return std::find(Firsts.begin(), Firsts.end(), f) != Firsts.end();
    }

    // The file's undo is given up: committing before the pivot, it becomes the pivot.
    void GiveUpUndo(int f) {
        auto& u = Undo[static_cast<std::size_t>(f)];
        if (u.Ok)
            u.Reset(false);
        if (f < Pivot && IsChanged(f)) {
            Pivot = f;
            if (f != Home)
                Followed[static_cast<std::size_t>(f)] = 1;
        }
    }

    // A file after the pivot grown large takes it when every file changed before it can be put
    // back; the files up to it are followed from now on.
    void MaybeTakePivot(int f) {
        const auto i = static_cast<std::size_t>(f);
        if (f <= Pivot || Tried[i] || Rows[i] < kLargeRows)
            return;
        Tried[i] = 1;
        for (const int g : Firsts)
            if (g < f && !Undo[static_cast<std::size_t>(g)].Ok)
                return;
        Pivot = f;
        for (const int g : Firsts)
            if (g <= f && g != Home)
                Followed[static_cast<std::size_t>(g)] = 1;
    }

    void RecordUndo(sqlite3* db, int op, int index, const char* schema, const char* table,
                    std::int64_t oldRowid, std::int64_t newRowid);

    void Follow(int index, const char* schema, const char* table, std::int64_t a, std::int64_t b) {
        if (schema != FollowedSchema || table != FollowedTable || !FollowedRows) {
            FollowedRows = &Rowids[static_cast<std::size_t>(index)][core::LowerCase(table)];
            FollowedSchema = schema;
            FollowedTable = table;
        }
        FollowedRows->Add(a);
        if (b != a)
            FollowedRows->Add(b);
    }

    std::uint64_t RefOf(const char* schema, const char* table, int file) {
        if (schema == SeenSchema && table == SeenTable)
            return SeenRef;
        std::size_t i = 0;
        while (i < Tables.size() && !(Tables[i].File == file && Tables[i].Table == table))
            ++i;
        if (i == Tables.size()) {
            Tables.push_back({table, file, Size()});
            Bytes.push_back(cr::kTable);
            cr::PutText(Bytes, Schemas[static_cast<std::size_t>(file)].c_str());
            cr::PutText(Bytes, table);
        }
        SeenSchema = schema;
        SeenTable = table;
        SeenRef = i;
        return i;
    }

    // The entries so far go to the record's file once they make a part.
    void Flush() {
        if (Bytes.size() < cr::kPartBytes)
            return;
        if (!Spill.Append(Bytes))
            SpillError = Spill.Error();
        Bytes.clear();
    }

    void Truncate(Position mark) {
        if (mark.Bytes < Spill.Size()) {
            if (!Spill.Truncate(mark.Bytes))
                SpillError = Spill.Error();
            Bytes.clear();
        } else if (mark.Bytes < Size()) {
            Bytes.resize(mark.Bytes - static_cast<std::size_t>(Spill.Size()));
        }
        // A file first changed after the mark is changed no more; the rowids of a file changed
        // before it stay (rows written again as they stand are written as they were).
        while (Firsts.size() > mark.Files) {
            const auto f = static_cast<std::size_t>(Firsts.back());
            Followed[f] = 0;
            Rowids[f].clear();
            Firsts.pop_back();
        }
        while (!Tables.empty() && Tables.back().At >= mark.Bytes)
            Tables.pop_back();
        SeenSchema = SeenTable = nullptr;
        FollowedRows = nullptr;
        // The undo is not cut back: the files still changed give it up, and the first of them
        // becomes the pivot. A file whose changes were all undone starts again.
        for (std::size_t f = 0; f < Undo.size(); ++f)
            Undo[f].Reset(!IsChanged(static_cast<int>(f)));
        Pivot = Anchor();
        if (Pivot >= 0 && Pivot != Home)
            Followed[static_cast<std::size_t>(Pivot)] = 1;
    }

    // The files the record names: the pivot first as "=name" when it is not the file of the
    // records, the files it completes, and as "-name" the files it puts back should the pivot
    // not commit.
    std::string Files() const {
        std::string out = Pivot != Home ? "=" + Schemas[static_cast<std::size_t>(Pivot)] : "";
        for (const int f : Firsts)
            if (f != Home && f > Pivot)
                out += (out.empty() ? "" : ",") + Schemas[static_cast<std::size_t>(f)];
        for (const int f : Firsts)
            if (f < Pivot)
                out += (out.empty() ? "-" : ",-") + Schemas[static_cast<std::size_t>(f)];
        return out;
    }

    void WriteRows(Database& db, int file);
};

// The rows of a followed file that does not commit first, as they stand: each table's changed
// rowids emptied, then its rows there written again.
void ChangeLog::Impl::WriteRows(Database& db, int file) {
    const std::string& schema = Schemas[static_cast<std::size_t>(file)];
    for (auto& [key, rows] : Rowids[static_cast<std::size_t>(file)]) {
        rows.Merge(); // each row written once
        const Value name =
            db.QueryValue("SELECT name FROM " + QuoteIdentifier(schema) +
                              ".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                          {Value(key)});
        if (name.IsNull())
            continue; // dropped since: its definitions are recorded
        const std::string table = name.AsString();
        SeenSchema = SeenTable = nullptr;
        const std::uint64_t ref = RefOf(nullptr, table.c_str(), file);
        SeenSchema = SeenTable = nullptr;
        const std::vector<std::pair<std::int64_t, std::int64_t>> whole = {{INT64_MIN, INT64_MAX}};
        const auto& ranges = rows.Whole ? whole : rows.Ranges;
        for (const auto& [lo, hi] : ranges) {
            Bytes.push_back(cr::kRowsCleared);
            cr::PutVarint(Bytes, ref);
            cr::PutSigned(Bytes, lo);
            cr::PutSigned(Bytes, hi);
            Flush();
        }
        Statement st = db.Prepare("SELECT rowid, * FROM " + QuoteIdentifier(schema) + "." +
                                  QuoteIdentifier(table) + " WHERE rowid BETWEEN ? AND ?");
        for (const auto& [lo, hi] : ranges) {
            st.Bind({Value(lo), Value(hi)});
            while (st.Step()) {
                sqlite3_stmt* h = st.Handle();
                const int n = sqlite3_column_count(h) - 1;
                Bytes.push_back(cr::kRowInsert);
                cr::PutVarint(Bytes, ref);
                cr::PutSigned(Bytes, sqlite3_column_int64(h, 0));
                cr::PutVarint(Bytes, static_cast<std::uint64_t>(n));
                for (int i = 1; i <= n; ++i)
                    cr::PutValue(Bytes, sqlite3_column_value(h, i));
                Flush();
            }
            st.Reset();
        }
    }
}

// The undo of one row change, while the file's undo stays within its bounds.
void ChangeLog::Impl::RecordUndo(sqlite3* db, int op, int index, const char* schema,
                                 const char* table, std::int64_t oldRowid, std::int64_t newRowid) {
    auto& u = Undo[static_cast<std::size_t>(index)];
    if (!u.Ok)
        return;
    auto& inserted = u.RowsOf(schema, table);
    if (op == SQLITE_INSERT) {
        if (!u.Add(inserted, newRowid))
            GiveUpUndo(index);
        return;
    }
    // A row the transaction inserted is put back by deleting it.
    const bool fresh = cr::FileUndo::Has(inserted, oldRowid);
    if (op == SQLITE_UPDATE && newRowid != oldRowid && !u.Add(inserted, newRowid)) {
        GiveUpUndo(index);
        return;
    }
    if (!fresh) {
        const int n = sqlite3_preupdate_count(db);
        auto oldValue = [&](int i) {
            sqlite3_value* v = nullptr;
            return sqlite3_preupdate_old(db, i, &v) == SQLITE_OK ? v : nullptr;
        };
        u.At.push_back(u.Bytes.size());
        std::string& out = u.Bytes;
        if (op == SQLITE_DELETE || newRowid != oldRowid) {
            out.push_back(cr::kUndoRow);
            cr::PutText(out, table);
            cr::PutSigned(out, oldRowid);
            cr::PutVarint(out, static_cast<std::uint64_t>(n));
            for (int i = 0; i < n; ++i)
                cr::PutValue(out, oldValue(i));
        } else {
            Changed.clear();
            for (int i = 0; i < n; ++i) {
                sqlite3_value* now = nullptr;
                if (sqlite3_preupdate_new(db, i, &now) != SQLITE_OK ||
                    !cr::SameValue(oldValue(i), now))
                    Changed.push_back(i);
            }
            out.push_back(cr::kUndoColumns);
            cr::PutText(out, table);
            cr::PutSigned(out, oldRowid);
            cr::PutVarint(out, Changed.size());
            for (const int i : Changed) {
                cr::PutVarint(out, static_cast<std::uint64_t>(i));
                cr::PutValue(out, oldValue(i));
            }
        }
    }
    if (u.Bytes.size() > cr::FileUndo::kMaxBytes)
        GiveUpUndo(index);
}

ChangeLog::ChangeLog(std::vector<std::string> schemas, const std::string& home,
                     const std::string& mainFile, bool durable)
    : d_(std::make_unique<Impl>(mainFile)) {
    d_->Schemas = std::move(schemas);
    d_->Home = d_->IndexOf(home.c_str());
    d_->LastSchema = nullptr; // not SQLite's text
    d_->HomeSql = QuoteIdentifier(home);
    d_->Durable = durable;
    d_->Followed.assign(d_->Schemas.size(), 0);
    d_->Rowids.resize(d_->Schemas.size());
    d_->Undo.resize(d_->Schemas.size());
    d_->Rows.assign(d_->Schemas.size(), 0);
    d_->Tried.assign(d_->Schemas.size(), 0);
}

ChangeLog::~ChangeLog() {
    d_->Spill.Remove();
}

bool ChangeLog::Covers(const char* schema) const {
    return d_->IndexOf(schema) >= 0;
}

void ChangeLog::RowChange(sqlite3* db, int op, const char* schema, const char* table,
                          std::int64_t oldRowid, std::int64_t newRowid) {
    if (Suspended || d_->SpillError)
        return;
    const int index = d_->IndexOf(schema);
    if (index < 0 || core::SameText(table, kCommitMarkTable))
        return;
    d_->Touch(index);
    d_->RecordUndo(db, op, index, schema, table, oldRowid, newRowid);
    ++d_->Rows[static_cast<std::size_t>(index)];
    d_->MaybeTakePivot(index);
    if (index == d_->Home)
        return; // committed whole with the record
    if (d_->Followed[static_cast<std::size_t>(index)]) {
        d_->Follow(index, schema, table, op == SQLITE_INSERT ? newRowid : oldRowid,
                   op == SQLITE_DELETE ? oldRowid : newRowid);
        return;
    }
    const std::uint64_t ref = d_->RefOf(schema, table, index);
    std::string& out = d_->Bytes;
    if (op == SQLITE_DELETE) {
        out.push_back(cr::kRowDelete);
        cr::PutVarint(out, ref);
        cr::PutSigned(out, oldRowid);
        d_->Flush();
        return;
    }
    const int n = sqlite3_preupdate_count(db);
    auto newValue = [&](int i) {
        sqlite3_value* v = nullptr;
        return sqlite3_preupdate_new(db, i, &v) == SQLITE_OK ? v : nullptr;
    };
    if (op == SQLITE_INSERT) {
        out.push_back(cr::kRowInsert);
        cr::PutVarint(out, ref);
        cr::PutSigned(out, newRowid);
        cr::PutVarint(out, static_cast<std::uint64_t>(n));
        for (int i = 0; i < n; ++i)
            cr::PutValue(out, newValue(i));
        d_->Flush();
        return;
    }
    // An update keeps only what it changed: the file it is applied to has the rest.
    auto& changed = d_->Changed;
    changed.clear();
    for (int i = 0; i < n; ++i) {
        sqlite3_value* old = nullptr;
        if (sqlite3_preupdate_old(db, i, &old) != SQLITE_OK || !cr::SameValue(old, newValue(i)))
            changed.push_back(i);
    }
    out.push_back(cr::kRowUpdate);
    cr::PutVarint(out, ref);
    cr::PutSigned(out, oldRowid);
    cr::PutSigned(out, newRowid);
    cr::PutVarint(out, static_cast<std::uint64_t>(n));
    cr::PutVarint(out, changed.size());
    for (const int i : changed) {
        cr::PutVarint(out, static_cast<std::uint64_t>(i));
        cr::PutValue(out, newValue(i));
    }
    d_->Flush();
}

void ChangeLog::StatementStarts(const char* sql) {
    if (Suspended || !sql || (sql[0] == '-' && sql[1] == '-'))
        return;                               // a trigger's program runs within its statement
    d_->SeenSchema = d_->SeenTable = nullptr; // a statement before may have dropped the table
    d_->FollowedRows = nullptr;
    d_->StatementMark = Mark();
    const std::string schema = cr::DefinedSchema(sql);
    if (schema.empty())
        return;
    const int index = d_->IndexOf(schema.c_str());
    d_->LastSchema = nullptr; // not SQLite's text
    if (index < 0)
        return;
    d_->Touch(index);
    d_->GiveUpUndo(index); // a definition is not put back
    if (index == d_->Home)
        return;
    // A followed table renamed: its rowids are the new name's.
    auto& rowids = d_->Rowids[static_cast<std::size_t>(index)];
    if (const auto renamed = cr::RenamedTable(sql); renamed && !rowids.empty()) {
        auto node = rowids.extract(core::LowerCase(renamed->first));
        if (!node.empty()) {
            node.key() = core::LowerCase(renamed->second);
            rowids.insert(std::move(node));
        }
    }
    std::string& out = d_->Bytes;
    out.push_back(cr::kDefinition);
    cr::PutText(out, d_->Schemas[static_cast<std::size_t>(index)].c_str());
    cr::PutText(out, sql);
    d_->Flush();
}

void ChangeLog::StatementFailed() {
    d_->Truncate(d_->StatementMark);
}

ChangeLog::Position ChangeLog::Mark() const {
    return {d_->Size(), d_->Firsts.size()};
}

void ChangeLog::RollbackTo(Position mark) {
    d_->Truncate(mark);
}

void ChangeLog::Clear() {
    d_->Bytes.clear();
    if (d_->Bytes.capacity() > 2 * cr::kPartBytes)
        d_->Bytes.shrink_to_fit();
    d_->Spill.Remove();
    d_->SpillError = 0;
    d_->StatementMark = {};
    d_->Firsts.clear();
    d_->Tables.clear();
    d_->SeenSchema = d_->SeenTable = nullptr;
    std::fill(d_->Followed.begin(), d_->Followed.end(), 0);
    for (auto& r : d_->Rowids)
        r.clear();
    d_->FollowedRows = nullptr;
    d_->Pivot = -1;
    for (auto& u : d_->Undo)
        if (!u.Ok || !u.Bytes.empty() || !u.Inserted.empty())
            u.Reset(true);
    std::fill(d_->Rows.begin(), d_->Rows.end(), 0);
    std::fill(d_->Tried.begin(), d_->Tried.end(), 0);
}

bool ChangeLog::SpansFiles() const {
    return d_->Firsts.size() > 1;
}

std::int64_t ChangeLog::WriteRecord(Database& db) {
    if (!SpansFiles())
        return 0; // one file commits whole by itself
    Suspended = true;
    struct Resume {
        bool& s;
        ~Resume() { s = false; }
    } resume{Suspended};
    // Followed files that commit after the pivot: their rows as they stand; the files before
    // it: what puts back their changes.
    const int pivot = d_->Pivot;
    for (const int f : d_->Firsts)
        if (f > pivot && d_->Followed[static_cast<std::size_t>(f)])
            d_->WriteRows(db, f);
    for (const int f : d_->Firsts)
        if (f < pivot) {
            d_->Bytes.push_back(cr::kUndo);
            cr::PutText(d_->Bytes, d_->Schemas[static_cast<std::size_t>(f)].c_str());
            const std::string undo = d_->Undo[static_cast<std::size_t>(f)].Applied();
            cr::PutBytes(d_->Bytes, undo.data(), undo.size());
            d_->Flush();
        }
    if (d_->SpillError || (d_->Spill.Open() && d_->Durable && !d_->Spill.Sync()))
        throw DatabaseError(
            d_->SpillError == ENOSPC || d_->Spill.Error() == ENOSPC ? SQLITE_FULL : SQLITE_IOERR,
            "Записът на промените не може да се запише в " + d_->Spill.Name() + ": " +
                std::strerror(d_->SpillError ? d_->SpillError : d_->Spill.Error()));
    std::string redo;
    if (d_->Spill.Open()) {
        redo.push_back(cr::kFile);
        cr::PutText(redo, d_->Spill.Name().c_str());
        cr::PutVarint(redo, d_->Spill.Size());
    }
    redo += d_->Bytes;
    const std::string records = d_->HomeSql + "." + kCommitRecordTable;
    db.Execute("INSERT INTO " + records + " (Files, Redo) VALUES (?, ?)",
               {Value(d_->Files()), Value(data::Bytes(redo.begin(), redo.end()))});
    const std::int64_t record = db.LastInsertRowId();
    if (d_->Previous != 0)
        db.Execute("DELETE FROM " + records + " WHERE Id = ?", {Value(d_->Previous)});
    for (const int f : d_->Firsts) {
        if (f == d_->Home)
            continue;
        const std::string mark =
            QuoteIdentifier(d_->Schemas[static_cast<std::size_t>(f)]) + "." + kCommitMarkTable;
        // Marks below every record left are of records removed: no longer needed.
        db.Execute("DELETE FROM " + mark + " WHERE Id < (SELECT min(Id) FROM " + records + ")", {});
        db.Execute("INSERT INTO " + mark + " (Id) VALUES (?)", {Value(record)});
    }
    // The file now belongs to the record: a rollback of the commit under way leaves it.
    d_->Sealed = std::move(d_->Spill);
    return record;
}

void ChangeLog::Committed(std::int64_t record) {
    if (record != 0)
        d_->Previous = record;
    // Every file has the commit: the record's file is not needed again.
    d_->Sealed.Remove();
    Clear();
}

void ChangeLog::CommitFailed(bool recordStands) {
    // A record that stands keeps its file (held until the record is completed).
    if (!recordStands)
        d_->Sealed.Remove();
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
    // With `undo`, only the file's undo is applied.
    Replay(Database& db, std::string schema, bool undo = false)
        : db_(db), schema_(std::move(schema)), undo_(undo) {}

    void Run(Reader& r) {
        while (!r.AtEnd()) {
            const char kind = r.Byte();
            if (kind == kRowInsert || kind == kRowUpdate || kind == kRowDelete ||
                kind == kRowsCleared) {
                const std::uint64_t ref = r.Varint();
                if (ref >= tables_.size())
                    Unreadable();
                const auto& [schema, table] = tables_[static_cast<std::size_t>(ref)];
                const bool mine = !undo_ && core::SameText(schema, schema_);
                if (kind == kRowUpdate) {
                    Update(r, mine, table);
                } else if (kind == kRowsCleared) {
                    const std::int64_t lo = r.Signed();
                    const std::int64_t hi = r.Signed();
                    if (mine)
                        db_.Execute("DELETE FROM " + Qualified(table) +
                                        " WHERE rowid BETWEEN ? AND ?",
                                    {Value(lo), Value(hi)});
                } else {
                    const std::int64_t rowid = r.Signed();
                    Row(r, kind == kRowInsert ? kInsert : kDelete, mine, table, rowid, rowid);
                }
                continue;
            }
            const std::string schema(r.Bytes());
            const std::string second(r.Bytes());
            const bool mine = core::SameText(schema, schema_);
            if (kind == kTable) {
                tables_.emplace_back(schema, second);
            } else if (kind == kUndo) {
                if (mine && undo_)
                    Undo(second);
            } else if (undo_) {
                if (kind != kDefinition && kind != kInsert && kind != kUpdate && kind != kDelete)
                    Unreadable();
                if (kind != kDefinition) {
                    const std::int64_t oldRowid = r.Signed();
                    const std::int64_t newRowid = r.Signed();
                    Row(r, kind, false, second, oldRowid, newRowid);
                }
            } else if (kind == kDefinition) {
                if (mine) {
                    db_.ExecuteScript(second);
                    columns_.clear();
                }
            } else if (kind == kInsert || kind == kUpdate || kind == kDelete) {
                const std::int64_t oldRowid = r.Signed();
                const std::int64_t newRowid = r.Signed();
                Row(r, kind, mine, second, oldRowid, newRowid);
            } else {
                Unreadable();
            }
        }
    }

private:
    // Puts back the file's changes: its inserted rows deleted, then the old values newest first.
    void Undo(const std::string& bytes) {
        Reader u(bytes);
        while (!u.AtEnd()) {
            const char kind = u.Byte();
            const std::string table(u.Bytes());
            if (kind == kUndoInserted) {
                const std::int64_t lo = u.Signed();
                const std::int64_t hi = u.Signed();
                db_.Execute("DELETE FROM " + Qualified(table) + " WHERE rowid BETWEEN ? AND ?",
                            {Value(lo), Value(hi)});
            } else if (kind == kUndoRow) {
                const std::int64_t rowid = u.Signed();
                const std::uint64_t n = u.Varint();
                const Columns& c = ColumnsOf(table, n);
                Statement st = db_.Prepare("INSERT OR REPLACE" + InsertSql(table, c).substr(6));
                int p = 1;
                if (!c.RowidAlias)
                    sqlite3_bind_int64(st.Handle(), p++, rowid);
                for (std::uint64_t i = 0; i < n; ++i)
                    u.BindValue(st.Handle(), p++);
                st.Run();
            } else if (kind == kUndoColumns) {
                const std::int64_t rowid = u.Signed();
                const std::uint64_t k = u.Varint();
                const Columns& c = ColumnsOf(table);
                std::string set;
                std::vector<Value> values;
                for (std::uint64_t i = 0; i < k; ++i) {
                    const std::uint64_t column = u.Varint();
                    if (column >= c.Names.size())
                        Unreadable();
                    set += (set.empty() ? "" : ", ") + QuoteIdentifier(c.Names[column]) + " = ?";
                    values.push_back(u.NextValue());
                }
                if (set.empty())
                    continue;
                values.emplace_back(rowid);
                db_.Execute("UPDATE " + Qualified(table) + " SET " + set + " WHERE rowid = ?",
                            values);
            } else {
                Unreadable();
            }
        }
    }

    // A row written whole (an insert or an update), or deleted.
    void Row(Reader& r, char kind, bool mine, const std::string& table, std::int64_t oldRowid,
             std::int64_t newRowid) {
        if (kind == kDelete) {
            if (mine)
                db_.Execute("DELETE FROM " + Qualified(table) + " WHERE rowid = ?",
                            {Value(oldRowid)});
            return;
        }
        const std::uint64_t n = r.Varint();
        if (!mine) {
            for (std::uint64_t i = 0; i < n; ++i)
                r.SkipValue();
            return;
        }
        const Columns& c = ColumnsOf(table, n);
        Statement st = db_.Prepare(kind == kInsert ? InsertSql(table, c) : UpdateSql(table, c));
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

    // An update of the columns it changed.
    void Update(Reader& r, bool mine, const std::string& table) {
        const std::int64_t oldRowid = r.Signed();
        const std::int64_t newRowid = r.Signed();
        const std::uint64_t n = r.Varint();
        const std::uint64_t k = r.Varint();
        if (!mine) {
            for (std::uint64_t i = 0; i < k; ++i) {
                r.Varint();
                r.SkipValue();
            }
            return;
        }
        const Columns& c = ColumnsOf(table, n);
        std::string set;
        std::vector<Value> values;
        for (std::uint64_t i = 0; i < k; ++i) {
            const std::uint64_t column = r.Varint();
            if (column >= c.Names.size())
                Unreadable();
            set += (set.empty() ? "" : ", ") + QuoteIdentifier(c.Names[column]) + " = ?";
            values.push_back(r.NextValue());
        }
        if (!c.RowidAlias && newRowid != oldRowid) {
            set += (set.empty() ? "" : ", ") + std::string("rowid = ?");
            values.emplace_back(newRowid);
        }
        if (set.empty())
            return;
        values.emplace_back(oldRowid);
        db_.Execute("UPDATE " + Qualified(table) + " SET " + set + " WHERE rowid = ?", values);
    }

    std::string Qualified(const std::string& table) const {
        return QuoteIdentifier(schema_) + "." + QuoteIdentifier(table);
    }

    // The table's columns, as many as the entry's values.
    const Columns& ColumnsOf(const std::string& table, std::uint64_t values) {
        const Columns& c = ColumnsOf(table);
        if (values != c.Names.size())
            throw core::Error("Таблицата " + schema_ + "." + table +
                              " не съответства на записа за незавършено съхраняване");
        return c;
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
    bool undo_ = false;
    std::map<std::string, Columns> columns_;
    std::vector<std::pair<std::string, std::string>> tables_; // schema and table by number
};

bool Marked(Database& db, const std::string& schema, std::int64_t record) {
    return !db.QueryValue("SELECT 1 FROM " + QuoteIdentifier(schema) + "." + kCommitMarkTable +
                              " WHERE Id = ?",
                          {Value(record)})
                .IsNull();
}

// The record's own bytes: its parts (records written before kept them in a table of parts),
// then the record.
std::string RedoOf(Database& db, const std::string& rs, std::int64_t record) {
    std::string redo;
    auto append = [&](Statement& st) {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st.Handle(), 0));
        redo.append(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(st.Handle(), 0)));
    };
    if (db.TableExists(rs, kCommitPartTable)) {
        Statement st = db.Prepare("SELECT Redo FROM " + QuoteIdentifier(rs) + "." +
                                  kCommitPartTable + " WHERE Id = ? ORDER BY Part");
        st.Bind({Value(record)});
        while (st.Step())
            append(st);
    }
    Statement st = db.Prepare("SELECT Redo FROM " + QuoteIdentifier(rs) + "." + kCommitRecordTable +
                              " WHERE Id = ?");
    st.Bind({Value(record)});
    if (st.Step())
        append(st);
    return redo;
}

// Applies the record's entries of one file with its mark, unless the mark is there by then
// (another connection finished the commit); true when applied.
bool Complete(Database& db, const std::string& rs, const std::string& schema, std::int64_t record,
              const std::string& redo) {
    Reader r(redo);
    r.OpenFile(sqlite3_db_filename(db.Handle(), "main"));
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
    if (db.QueryValue("SELECT 1 FROM " + QuoteIdentifier(rs) + "." + kCommitRecordTable +
                          " WHERE Id = ?",
                      {Value(record)})
            .IsNull())
        return false;
    Replay(db, schema).Run(r);
    t.Commit();
    return true;
}

// The name of the record's file ("" when it has none).
std::string FileNameOf(Database& db, const std::string& rs, std::int64_t record) {
    const Value head = db.QueryValue("SELECT substr(Redo, 1, 400) FROM " + QuoteIdentifier(rs) +
                                         "." + kCommitRecordTable + " WHERE Id = ?",
                                     {Value(record)});
    if (head.kind() != Value::Kind::Bytes)
        return {};
    const auto& b = std::get<data::Bytes>(head.variant());
    return FileOf(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

// Removes the record files no record names and no writer holds.
void RemoveLeftFiles(Database& db, const std::vector<std::string>& recordSchemas) {
    const std::string main = sqlite3_db_filename(db.Handle(), "main");
    std::set<std::string> named;
    for (const auto& rs : recordSchemas) {
        std::vector<std::int64_t> ids;
        Statement st =
            db.Prepare("SELECT Id FROM " + QuoteIdentifier(rs) + "." + kCommitRecordTable);
        while (st.Step())
            ids.push_back(st.ColumnInt(0));
        st.Reset();
        for (const auto id : ids)
            if (auto name = FileNameOf(db, rs, id); !name.empty())
                named.insert(std::move(name));
    }
    RemoveLeftRecordFiles(main, named);
}

// The schemas that hold records: the connection's file of records, and the main file, where
// records were kept before.
std::vector<std::string> RecordSchemas(Database& db, const std::string& home) {
    std::vector<std::string> out;
    for (const std::string& rs : {std::string("main"), home}) {
        if (rs.empty() || (!out.empty() && core::SameText(out.back(), rs)) ||
            !db.TableExists(rs, kCommitRecordTable))
            continue;
        // A table of another layout under the name holds no records of ours.
        const Value columns = db.QueryValue("SELECT count(*) FROM pragma_table_info(?, ?) WHERE "
                                            "name IN ('Id', 'Files', 'Redo') COLLATE NOCASE",
                                            {Value(kCommitRecordTable), Value(rs)});
        if (columns.AsLargeInt() == 3)
            out.push_back(rs);
    }
    return out;
}

// The anchor of a record's files: the file named first with "=", which commits before the
// others and has no entries ("" when the record has none).
std::string AnchorOf(const std::string& files) {
    if (files.empty() || files[0] != '=')
        return {};
    return files.substr(1, files.find(',') == std::string::npos ? std::string::npos
                                                                : files.find(',') - 1);
}

// Whether the anchor committed the record's transaction: it holds the record's mark. Asked
// with the anchor's write lock, so that a commit under way on another connection has ended.
bool AnchorCommitted(Database& db, const std::string& anchor, std::int64_t record) {
    if (Marked(db, anchor, record))
        return true;
    Transaction t(db);
    try {
        db.Execute("INSERT INTO " + QuoteIdentifier(anchor) + "." + kCommitMarkTable +
                       " (Id) VALUES (?)",
                   {Value(record)});
    } catch (const DatabaseError& e) {
        if ((e.Code() & 0xFF) == SQLITE_CONSTRAINT)
            return true;
        throw;
    }
    return false; // the mark tried is rolled back
}

void DropRecord(Database& db, const std::string& rs, std::int64_t record, bool parts,
                const std::string& file) {
    if (parts)
        db.Execute("DELETE FROM " + QuoteIdentifier(rs) + "." + kCommitPartTable + " WHERE Id = ?",
                   {Value(record)});
    db.Execute("DELETE FROM " + QuoteIdentifier(rs) + "." + kCommitRecordTable + " WHERE Id = ?",
               {Value(record)});
    const std::string main = sqlite3_db_filename(db.Handle(), "main");
    if (!file.empty() && IsRecordFileName(main, file))
        ::unlink(RecordFilePath(main, file).c_str());
}

// Puts back, on each file that committed before the pivot, what the record's transaction
// changed there, with its mark; the file of the records last, with the record's removal.
void UndoRecord(Database& db, const std::string& rs, std::int64_t record, const std::string& files,
                bool parts, const std::string& file) {
    std::optional<std::string> redo;
    auto undo = [&](const std::string& schema) {
        if (!redo)
            redo = RedoOf(db, rs, record);
        Reader r(*redo);
        r.OpenFile(sqlite3_db_filename(db.Handle(), "main"));
        Replay(db, schema, true).Run(r);
    };
    bool home = false;
    for (const auto& entry : core::Split(files, ',')) {
        if (entry.size() < 2 || entry[0] != '-')
            continue;
        const std::string schema = entry.substr(1);
        if (core::SameText(schema, rs)) {
            home = true;
            continue;
        }
        if (!Marked(db, schema, record))
            continue; // it did not commit either
        Transaction t(db);
        undo(schema);
        db.Execute("DELETE FROM " + QuoteIdentifier(schema) + "." + kCommitMarkTable +
                       " WHERE Id = ?",
                   {Value(record)});
        t.Commit();
    }
    Transaction t(db);
    if (home)
        undo(rs);
    DropRecord(db, rs, record, parts, "");
    t.Commit();
    DropRecord(db, rs, record, false, file);
}

// Completes the records of one schema; the number of files completed.
int CompleteRecords(Database& db, const std::string& rs, const std::vector<std::string>& schemas) {
    std::vector<std::pair<std::int64_t, std::string>> records;
    {
        Statement st = db.Prepare("SELECT Id, Files FROM " + QuoteIdentifier(rs) + "." +
                                  kCommitRecordTable + " WHERE Files <> '' ORDER BY Id");
        while (st.Step())
            records.emplace_back(st.ColumnInt(0), st.ColumnText(1));
    }
    const bool parts = db.TableExists(rs, kCommitPartTable);
    int completed = 0;
    for (const auto& [record, files] : records) {
        std::optional<std::string> redo;
        const std::string file = FileNameOf(db, rs, record);
        const std::string anchor = AnchorOf(files);
        for (auto schema : core::Split(files, ',')) {
            if (!schema.empty() && (schema[0] == '=' || schema[0] == '-'))
                schema.erase(0, 1);
            if (std::none_of(schemas.begin(), schemas.end(),
                             [&](const std::string& s) { return core::SameText(s, schema); }))
                throw core::Error("Незавършено съхраняване засяга " + schema +
                                  ", който не е отворен");
        }
        // Without the anchor's mark the transaction never committed: what the files before it
        // committed is put back, and there is nothing to complete.
        if (!anchor.empty() && !AnchorCommitted(db, anchor, record)) {
            UndoRecord(db, rs, record, files, parts, file);
            continue;
        }
        for (const auto& schema : core::Split(files, ',')) {
            if (schema.empty() || schema[0] == '=' || schema[0] == '-' ||
                Marked(db, schema, record))
                continue;
            if (!redo)
                redo = RedoOf(db, rs, record);
            if (Complete(db, rs, schema, record, *redo))
                ++completed;
        }
        DropRecord(db, rs, record, parts, file);
    }
    return completed;
}

// A main file left large by records kept there before is made small again, with its log.
void ShrinkMain(Database& db) {
    if (db.InTransaction() || db.QueryValue("PRAGMA main.freelist_count").AsLargeInt() < 1024)
        return;
    try {
        db.ExecuteScript("VACUUM main");
        db.Checkpoint("main");
    } catch (const core::Error&) {
        // another connection is in it: the next opening tries again
    }
}

} // namespace commit_records

bool CommitStands(Database& db, const std::string& home, std::int64_t record) {
    const Value files = db.QueryValue("SELECT Files FROM " + QuoteIdentifier(home) + "." +
                                          kCommitRecordTable + " WHERE Id = ?",
                                      {Value(record)});
    if (files.IsNull())
        return false;
    const std::string anchor = cr::AnchorOf(files.AsString());
    if (anchor.empty() || cr::Marked(db, anchor, record))
        return true;
    // The anchor did not commit, so neither did the transaction. The files committed before it
    // are put back now; until they are, every write puts them back first.
    const auto named = core::Split(files.AsString(), ',');
    if (std::any_of(named.begin(), named.end(),
                    [](const std::string& f) { return !f.empty() && f[0] == '-'; })) {
        const std::string main = sqlite3_db_filename(db.Handle(), "main");
        MarkIncomplete(main);
        try {
            CompleteCommits(db);
            MarkComplete(main);
        } catch (const core::Error&) {
        }
        return false;
    }
    // Nothing else committed: the record goes.
    db.Execute("DELETE FROM " + QuoteIdentifier(home) + "." + kCommitRecordTable + " WHERE Id = ?",
               {Value(record)});
    return false;
}

int CompleteCommits(Database& db) {
    const auto recordSchemas = cr::RecordSchemas(db, db.recordSchema_);
    if (recordSchemas.empty())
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
    bool any = false;
    for (const auto& rs : recordSchemas)
        any = any || !db.QueryValue("SELECT 1 FROM " + QuoteIdentifier(rs) + "." +
                                    kCommitRecordTable + " WHERE Files <> '' LIMIT 1")
                          .IsNull();
    if (!any) {
        cr::RemoveLeftFiles(db, recordSchemas);
        cr::ShrinkMain(db);
        return 0;
    }
    const auto schemas = db.Schemas();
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
    int completed = 0;
    for (const auto& rs : recordSchemas)
        completed += cr::CompleteRecords(db, rs, schemas);
    cr::RemoveLeftFiles(db, recordSchemas);
    cr::ShrinkMain(db);
    return completed;
}

} // namespace data
