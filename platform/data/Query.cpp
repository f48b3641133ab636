// SQL datasets: parameters found in the text and bound by name, result columns typed from
// their declared types or, for expressions, from the select list and the values read.
#include "platform/data/Query.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>

#include "platform/core/MemoryBudget.h"
#include "platform/core/Text.h"
#include "platform/data/CallMemory.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/LocalSql.h"
#include "platform/data/RowStore.h"
#include "platform/data/Session.h"

namespace data {

namespace {

// ---- Tokens ---------------------------------------------------------------------------------

struct Tok {
    enum Kind { Ident, Quoted, Str, Num, Par, Op } kind;
    std::size_t pos, len;
    std::string up; // upper-case text of identifiers and operators
};

bool IdentStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}
bool IdentChar(unsigned char c) {
    return IdentStart(c) || (c >= '0' && c <= '9') || c == '$';
}
bool Digit(unsigned char c) {
    return c >= '0' && c <= '9';
}

std::vector<Tok> Tokenize(const std::string& s) {
    std::vector<Tok> out;
    const std::size_t n = s.size();
    std::size_t i = 0;
    auto quoted = [&](char close) { // i at the opening quote; doubled close chars escape
        std::size_t j = i + 1;
        while (j < n) {
            if (s[j] == close) {
                if (close != ']' && j + 1 < n && s[j + 1] == close) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    };
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c <= ' ') {
            ++i;
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const auto e = s.find("*/", i + 2);
            i = e == std::string::npos ? n : e + 2;
        } else if (c == '\'') {
            const std::size_t e = quoted('\'');
            out.push_back({Tok::Str, i, e - i, ""});
            i = e;
        } else if ((c == 'x' || c == 'X') && i + 1 < n && s[i + 1] == '\'') {
            ++i;
            const std::size_t e = quoted('\'');
            out.push_back({Tok::Str, i - 1, e - i + 1, ""});
            i = e;
        } else if (c == '"' || c == '`' || c == '[') {
            const std::size_t e = quoted(c == '[' ? ']' : static_cast<char>(c));
            out.push_back({Tok::Quoted, i, e - i, ""});
            i = e;
        } else if (Digit(c) ||
                   (c == '.' && i + 1 < n && Digit(static_cast<unsigned char>(s[i + 1])))) {
            std::size_t j = i;
            while (j < n &&
                   (IdentChar(static_cast<unsigned char>(s[j])) || s[j] == '.' ||
                    ((s[j] == '+' || s[j] == '-') && (s[j - 1] == 'e' || s[j - 1] == 'E'))))
                ++j;
            out.push_back({Tok::Num, i, j - i, ""});
            i = j;
        } else if ((c == ':' || c == '@' || c == '$') && i + 1 < n &&
                   IdentStart(static_cast<unsigned char>(s[i + 1]))) {
            std::size_t j = i + 1;
            while (j < n && IdentChar(static_cast<unsigned char>(s[j])))
                ++j;
            out.push_back({Tok::Par, i, j - i, ""});
            i = j;
        } else if (c == '?') {
            std::size_t j = i + 1;
            while (j < n && Digit(static_cast<unsigned char>(s[j])))
                ++j;
            out.push_back({Tok::Par, i, j - i, ""});
            i = j;
        } else if (IdentStart(c)) {
            std::size_t j = i;
            while (j < n && IdentChar(static_cast<unsigned char>(s[j])))
                ++j;
            out.push_back({Tok::Ident, i, j - i, core::UpperCase(s.substr(i, j - i))});
            i = j;
        } else {
            static const char* two[] = {"||", "<=", ">=", "<>", "!=", "==", "<<", ">>"};
            std::size_t len = 1;
            for (const char* t : two)
                if (s.compare(i, 2, t) == 0)
                    len = 2;
            out.push_back({Tok::Op, i, len, s.substr(i, len)});
            i += len;
        }
    }
    return out;
}

bool IsOp(const Tok& t, const char* op) {
    return t.kind == Tok::Op && t.up == op;
}
bool IsWord(const Tok& t, const char* w) {
    return t.kind == Tok::Ident && t.up == w;
}

// ---- Select list ----------------------------------------------------------------------------

struct Range {
    std::size_t b, e; // token indexes [b, e)
};

struct SelectShape {
    std::vector<Range> items;
    std::string from; // "FROM ..." up to WHERE/GROUP/... or ""
    bool ok = false;
};

bool ClauseEnd(const Tok& t) {
    static const char* words[] = {"WHERE", "GROUP",  "HAVING",    "ORDER", "LIMIT",
                                  "UNION", "EXCEPT", "INTERSECT", "WINDOW"};
    if (t.kind == Tok::Op && t.up == ";")
        return true;
    if (t.kind != Tok::Ident)
        return false;
    return std::any_of(std::begin(words), std::end(words),
                       [&](const char* w) { return t.up == w; });
}

SelectShape AnalyseSelect(const std::string& sql, const std::vector<Tok>& t) {
    SelectShape shape;
    const std::size_t n = t.size();
    int depth = 0;
    std::size_t i = 0;
    for (; i < n; ++i) {
        if (IsOp(t[i], "("))
            ++depth;
        else if (IsOp(t[i], ")"))
            --depth;
        else if (depth == 0 && IsWord(t[i], "SELECT"))
            break;
    }
    if (i == n)
        return shape;
    ++i;
    if (i < n && (IsWord(t[i], "DISTINCT") || IsWord(t[i], "ALL")))
        ++i;
    std::size_t start = i;
    depth = 0;
    for (; i < n; ++i) {
        if (IsOp(t[i], "(")) {
            ++depth;
        } else if (IsOp(t[i], ")")) {
            --depth;
        } else if (depth == 0) {
            if (IsOp(t[i], ",")) {
                shape.items.push_back({start, i});
                start = i + 1;
            } else if (IsWord(t[i], "FROM") || ClauseEnd(t[i])) {
                break;
            }
        }
    }
    shape.items.push_back({start, i});
    if (i < n && IsWord(t[i], "FROM")) {
        const std::size_t fromPos = t[i].pos;
        std::size_t endPos = sql.size();
        depth = 0;
        for (++i; i < n; ++i) {
            if (IsOp(t[i], "("))
                ++depth;
            else if (IsOp(t[i], ")"))
                --depth;
            else if (depth == 0 && ClauseEnd(t[i])) {
                endPos = t[i].pos;
                break;
            }
        }
        shape.from = sql.substr(fromPos, endPos - fromPos);
    }
    shape.ok = true;
    return shape;
}

bool IsKeywordBeforeAlias(const std::string& w) {
    static const char* words[] = {"AND",     "OR",     "NOT",      "IS",   "IN",    "LIKE", "GLOB",
                                  "MATCH",   "REGEXP", "BETWEEN",  "THEN", "ELSE",  "WHEN", "CASE",
                                  "COLLATE", "ESCAPE", "DISTINCT", "AS",   "SELECT"};
    return std::any_of(std::begin(words), std::end(words), [&](const char* x) { return w == x; });
}

bool IsValueKeyword(const std::string& w) {
    static const char* words[] = {
        "END",    "NULL",   "TRUE", "FALSE", "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP",
        "ISNULL", "NOTNULL"};
    return std::any_of(std::begin(words), std::end(words), [&](const char* x) { return w == x; });
}

// The expression of a select item without its alias.
Range WithoutAlias(const std::vector<Tok>& t, Range r) {
    if (r.e - r.b < 2)
        return r;
    const Tok& last = t[r.e - 1];
    const Tok& prev = t[r.e - 2];
    const bool name =
        last.kind == Tok::Quoted || (last.kind == Tok::Ident && !IsValueKeyword(last.up));
    if (!name)
        return r;
    if (IsWord(prev, "AS"))
        return {r.b, r.e - 2};
    const bool ends = prev.kind == Tok::Quoted || prev.kind == Tok::Num || prev.kind == Tok::Str ||
                      IsOp(prev, ")") ||
                      (prev.kind == Tok::Ident && !IsKeywordBeforeAlias(prev.up));
    return ends ? Range{r.b, r.e - 1} : r;
}

bool IsStar(const std::vector<Tok>& t, Range r) {
    return IsOp(t[r.e - 1], "*") && (r.e - r.b == 1 || (r.e - r.b == 3 && IsOp(t[r.b + 1], ".")));
}

std::size_t MatchingParen(const std::vector<Tok>& t, std::size_t open, std::size_t end) {
    int depth = 0;
    for (std::size_t i = open; i < end; ++i) {
        if (IsOp(t[i], "("))
            ++depth;
        else if (IsOp(t[i], ")") && --depth == 0)
            return i;
    }
    return end;
}

std::vector<Range> SplitArgs(const std::vector<Tok>& t, Range r) {
    std::vector<Range> out;
    int depth = 0;
    std::size_t start = r.b;
    for (std::size_t i = r.b; i < r.e; ++i) {
        if (IsOp(t[i], "("))
            ++depth;
        else if (IsOp(t[i], ")"))
            --depth;
        else if (depth == 0 && IsOp(t[i], ",")) {
            out.push_back({start, i});
            start = i + 1;
        }
    }
    if (start < r.e)
        out.push_back({start, r.e});
    return out;
}

struct ColType {
    FieldType type = FieldType::Unknown;
    int size = 0;
};

class Typer {
public:
    Typer(sqlite3* db, const std::string& sql, const std::vector<Tok>& t, const std::string& from)
        : db_(db), sql_(sql), t_(t), from_(from) {}

    ColType Of(Range r) {
        if (r.b >= r.e)
            return {};
        const Tok& first = t_[r.b];
        if (IsOp(first, "(") && MatchingParen(t_, r.b, r.e) == r.e - 1)
            return Of({r.b + 1, r.e - 1});
        if (r.e - r.b == 1) {
            if (first.kind == Tok::Str && sql_[first.pos] == '\'')
                return {FieldType::String, std::max(1, core::Length(std::string_view(sql_).substr(
                                                           first.pos + 1, first.len - 2)))};
            if (first.kind == Tok::Num) {
                const std::string num = sql_.substr(first.pos, first.len);
                const bool real = num.find_first_of(".eE") != std::string::npos &&
                                  num.rfind("0x", 0) != 0 && num.rfind("0X", 0) != 0;
                return {real ? FieldType::Float : FieldType::LargeInt, 0};
            }
        }
        if (first.kind == Tok::Ident && r.e - r.b >= 3 && IsOp(t_[r.b + 1], "(") &&
            MatchingParen(t_, r.b + 1, r.e) == r.e - 1)
            return Call(first.up, {r.b + 2, r.e - 1});
        int depth = 0;
        for (std::size_t i = r.b; i < r.e; ++i) {
            if (IsOp(t_[i], "("))
                ++depth;
            else if (IsOp(t_[i], ")"))
                --depth;
            else if (depth == 0 && IsOp(t_[i], "||"))
                return {FieldType::String, 0};
        }
        return Declared(r);
    }

private:
    ColType Call(const std::string& fn, Range inner) {
        if (fn == "COUNT")
            return {FieldType::LargeInt, 0};
        if (fn == "SUM" || fn == "TOTAL" || fn == "AVG" || fn == "ROUND" || fn == "JULIANDAY")
            return {FieldType::Float, 0};
        if (fn == "LENGTH" || fn == "INSTR")
            return {FieldType::LargeInt, 0};
        if (fn == "DATE")
            return {FieldType::Date, 0};
        if (fn == "DATETIME")
            return {FieldType::DateTime, 0};
        if (fn == "TIME")
            return {FieldType::Time, 0};
        if (fn == "CAST") {
            for (std::size_t i = inner.b; i < inner.e; ++i)
                if (IsWord(t_[i], "AS") && i + 1 < inner.e) {
                    const std::size_t from = t_[i + 1].pos;
                    const std::size_t to = t_[inner.e - 1].pos + t_[inner.e - 1].len;
                    ColType c;
                    c.type = FieldTypeFromDeclared(sql_.substr(from, to - from), &c.size);
                    return c;
                }
            return {};
        }
        const auto args = SplitArgs(t_, inner);
        if (args.empty())
            return {};
        if (fn == "MIN" || fn == "MAX" || fn == "ABS" || fn == "COALESCE" || fn == "IFNULL" ||
            fn == "NULLIF") {
            for (const auto& a : args) {
                const ColType c = Of(a);
                if (c.type != FieldType::Unknown)
                    return c;
            }
            return {};
        }
        if (fn == "UPPER" || fn == "LOWER" || fn == "TRIM" || fn == "LTRIM" || fn == "RTRIM" ||
            fn == "SUBSTR" || fn == "SUBSTRING" || fn == "REPLACE") {
            const ColType c = Of(args[0]);
            if (c.type == FieldType::String || c.type == FieldType::Memo)
                return c;
            return {FieldType::String, 0};
        }
        if (fn == "PRINTF" || fn == "FORMAT" || fn == "STRFTIME" || fn == "QUOTE" || fn == "HEX")
            return {FieldType::String, 0};
        return {};
    }

    // The declared type of a column reference, found by preparing it over the same FROM.
    ColType Declared(Range r) {
        const std::size_t from = t_[r.b].pos;
        const std::size_t to = t_[r.e - 1].pos + t_[r.e - 1].len;
        const std::string sql = "SELECT " + sql_.substr(from, to - from) + " " + from_;
        sqlite3_stmt* st = nullptr;
        ColType c;
        if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) ==
                SQLITE_OK &&
            st && sqlite3_column_count(st) == 1) {
            if (const char* decl = sqlite3_column_decltype(st, 0))
                c.type = FieldTypeFromDeclared(decl, &c.size);
        }
        sqlite3_finalize(st);
        return c;
    }

    sqlite3* db_;
    const std::string& sql_;
    const std::vector<Tok>& t_;
    const std::string& from_;
};

// Types of the result columns of expressions, from the select list (Unknown where unsure).
std::vector<ColType> ExpressionTypes(sqlite3* db, const std::string& sql, int columns) {
    std::vector<ColType> out(static_cast<std::size_t>(columns));
    const auto toks = Tokenize(sql);
    const SelectShape shape = AnalyseSelect(sql, toks);
    if (!shape.ok)
        return out;
    Typer typer(db, sql, toks, shape.from);
    int col = 0;
    int stars = 0;
    for (const Range& item : shape.items)
        stars += item.e > item.b && IsStar(toks, item) ? 1 : 0;
    const int fixed = static_cast<int>(shape.items.size()) - stars;
    if (stars > 1 || (stars == 0 && fixed != columns) || (stars == 1 && fixed > columns))
        return out;
    for (const Range& item : shape.items) {
        if (item.e <= item.b)
            return out;
        if (IsStar(toks, item)) {
            col += columns - fixed; // the star's columns carry declared types
            continue;
        }
        out[static_cast<std::size_t>(col++)] = typer.Of(WithoutAlias(toks, item));
    }
    return out;
}

// Tracks what values a column of unknown type held.
struct Seen {
    bool ints = false, floats = false, texts = false, bytes = false;
    int maxLen = 0;
};

ColType FromSeen(const Seen& s) {
    if (s.texts)
        return {FieldType::String, std::max(1, s.maxLen)};
    if (s.bytes)
        return {FieldType::Blob, 0};
    if (s.floats)
        return {FieldType::Float, 0};
    if (s.ints)
        return {FieldType::LargeInt, 0};
    return {FieldType::String, 255};
}

std::string UniqueName(std::string name, const std::vector<FieldDef>& defs) {
    if (name.empty())
        name = "Field";
    auto taken = [&](const std::string& n) {
        return std::any_of(defs.begin(), defs.end(),
                           [&](const FieldDef& d) { return core::SameText(d.Name, n); });
    };
    if (!taken(name))
        return name;
    for (int k = 1;; ++k) {
        const std::string n = name + "_" + std::to_string(k);
        if (!taken(n))
            return n;
    }
}

using ResultRow = DataSet::Row;

// The columns' types: declared ones from the table, the others from the select's expressions
// (Unknown where neither tells).
std::vector<ColType> ResultColumnTypes(Statement& st, sqlite3* db, const std::string& sql) {
    const int n = st.ColumnCount();
    std::vector<ColType> types(static_cast<std::size_t>(n));
    bool anyExpression = false;
    for (int i = 0; i < n; ++i) {
        const std::string decl = st.ColumnDeclType(i);
        if (!decl.empty())
            types[i].type = FieldTypeFromDeclared(decl, &types[i].size);
        else
            anyExpression = true;
    }
    if (anyExpression) {
        const auto expr = ExpressionTypes(db, sql, n);
        for (int i = 0; i < n; ++i)
            if (st.ColumnDeclType(i).empty())
                types[i] = expr[i];
    }
    return types;
}

// A text is never longer in characters than in bytes: only a text longer in bytes than the
// longest seen so far has its characters counted, as it is read.
void WidenTextSize(int& size, const Value& v) {
    if (v.kind() != Value::Kind::Text)
        return;
    const auto& text = std::get<std::string>(v.variant());
    if (text.size() > static_cast<std::size_t>(size))
        size = std::max(size, core::Length(text));
}

// The stepped row's texts and blobs: what SQLite holds of them (asked by size alone, before
// their text or bytes, so that nothing is converted or copied yet) and what their copies into
// values will take (as ValueHeapBytes counts them).
struct SteppedRow {
    std::uint64_t Held = 0;
    std::uint64_t Copies = 0;
};

constexpr std::uint64_t kValueBlockOverhead = 16; // the allocator's, as CallMemory counts it

// Whether a stored text or blob read as a field of type t keeps its bytes (a number or a date
// read from a text keeps none).
bool KeepsBytes(FieldType t) {
    return t == FieldType::Unknown || t == FieldType::String || t == FieldType::Memo ||
           t == FieldType::Blob || t == FieldType::Graphic;
}

// The stepped row's storage class and size of each cell, asked of SQLite once a cell.
struct SteppedCells {
    std::vector<int> Type;
    std::vector<std::size_t> Bytes; // of a text or a blob
};

SteppedRow SteppedRowBytes(Statement& st, const std::vector<ColType>& types, SteppedCells& cells) {
    SteppedRow r;
    sqlite3_stmt* h = st.Handle();
    cells.Type.resize(types.size());
    cells.Bytes.resize(types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int c = static_cast<int>(i);
        const int type = sqlite3_column_type(h, c);
        cells.Type[i] = type;
        if (type != SQLITE_TEXT && type != SQLITE_BLOB)
            continue;
        const auto bytes = static_cast<std::uint64_t>(sqlite3_column_bytes(h, c));
        cells.Bytes[i] = static_cast<std::size_t>(bytes);
        r.Held += bytes;
        if (!KeepsBytes(types[i].type))
            continue;
        if (type == SQLITE_TEXT)
            r.Copies += bytes > std::string().capacity() ? bytes + 1 + kValueBlockOverhead : 0;
        else
            r.Copies += bytes > 0 ? bytes + kValueBlockOverhead : 0;
    }
    return r;
}

// Cell i of the stepped row as a value of type t, as ColumnValueInto reads it: the common pairs
// from what SteppedRowBytes asked already.
void CellValue(Statement& st, std::size_t i, FieldType t, const SteppedCells& cells, Value& v) {
    sqlite3_stmt* h = st.Handle();
    const int c = static_cast<int>(i);
    switch (cells.Type[i]) {
    case SQLITE_NULL:
        v = Value();
        return;
    case SQLITE_TEXT:
        if (t == FieldType::String || t == FieldType::Memo || t == FieldType::Unknown) {
            v.AssignText(std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(h, c)),
                                          cells.Bytes[i]));
            return;
        }
        break;
    case SQLITE_INTEGER:
        if (IsWholeNumberType(t) || t == FieldType::Unknown) {
            v = Value(static_cast<std::int64_t>(sqlite3_column_int64(h, c)));
            return;
        }
        break;
    case SQLITE_FLOAT:
        if (t == FieldType::Float || t == FieldType::Unknown) {
            v = Value(sqlite3_column_double(h, c));
            return;
        }
        break;
    default:
        break;
    }
    st.ColumnValueInto(c, t, v);
}

// A value of the reused row buffer that holds this much is let go after its row, so that one
// large value does not stay in the buffer uncharged.
constexpr std::uint64_t kKeptValueBytes = 64 * 1024;

void DropLargeValues(ResultRow& row) {
    for (Value& v : row)
        if (ValueHeapBytes(v) > kKeptValueBytes)
            v = Value();
}

// The columns' field definitions, under unique names; a text without a size takes 255.
std::vector<FieldDef> ResultFieldDefs(Statement& st, const std::vector<ColType>& types) {
    std::vector<FieldDef> defs;
    for (std::size_t i = 0; i < types.size(); ++i) {
        FieldDef d;
        d.Name = UniqueName(st.ColumnName(static_cast<int>(i)), defs);
        d.Type = types[i].type;
        d.Size = d.Type == FieldType::String ? (types[i].size > 0 ? types[i].size : 255) : 0;
        defs.push_back(std::move(d));
    }
    return defs;
}

// Steps through a result whose columns' types are all known, handing each row to `take`; a
// text longer than its size widens `sizes`. Each row is charged before it is copied: what
// SQLite holds of it while it is the stepped row, and its copy, which is kept (rowBytes a row
// and the values' heap) unless the rows go to a stream, which bounds them itself, and is then
// held only until the row is written.
template <typename Take>
void StepTypedRows(Statement& st, const std::vector<ColType>& types, std::vector<int>& sizes,
                   bool charged, std::uint64_t rowBytes, Take&& take) {
    const std::size_t n = types.size();
    ResultRow row(n);
    SteppedCells cells;
    while (st.Step()) {
        const SteppedRow stepped = SteppedRowBytes(st, types, cells);
        if (charged)
            ChargeResult(rowBytes + stepped.Copies);
        const core::MemoryHold inSqlite(stepped.Held + (charged ? 0 : stepped.Copies));
        for (std::size_t i = 0; i < n; ++i) {
            Value& v = row[i];
            CellValue(st, i, types[i].type, cells, v);
            if (types[i].type == FieldType::String)
                WidenTextSize(sizes[i], v);
        }
        take(row);
        if (stepped.Copies > kKeptValueBytes)
            DropLargeValues(row);
    }
}

// The stepped row's cells into row r of the store: a text, an integer or a float that is stored
// as its field holds it goes straight into its column (a text copied once, from SQLite into the
// store); any other cell is converted through a value as ColumnValueInto converts it.
void StoreCells(Statement& st, const std::vector<ColType>& types, const SteppedCells& cells,
                std::vector<int>& sizes, RowStore& rows, std::size_t r, Value& v) {
    sqlite3_stmt* h = st.Handle();
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int c = static_cast<int>(i);
        const FieldType t = types[i].type;
        switch (cells.Type[i]) {
        case SQLITE_NULL:
            continue; // the new row's cells are null
        case SQLITE_TEXT:
            if (t == FieldType::String || t == FieldType::Memo) {
                const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(h, c));
                const std::size_t bytes = cells.Bytes[i];
                rows.SetText(r, i, p, bytes);
                if (t == FieldType::String && bytes > static_cast<std::size_t>(sizes[i]))
                    sizes[i] = std::max(sizes[i], core::Length(std::string_view(p, bytes)));
                continue;
            }
            break;
        case SQLITE_INTEGER:
            if (IsWholeNumberType(t)) {
                rows.SetInt(r, i, sqlite3_column_int64(h, c));
                continue;
            }
            break;
        case SQLITE_FLOAT:
            if (t == FieldType::Float) {
                rows.SetDouble(r, i, sqlite3_column_double(h, c));
                continue;
            }
            break;
        default:
            break;
        }
        CellValue(st, i, t, cells, v);
        if (t == FieldType::String)
            WidenTextSize(sizes[i], v);
        rows.SetCell(r, i, v);
    }
}

// Steps through a result whose columns' types are all known straight into column storage, each
// row charged as StepTypedRows charges it.
void StepTypedRowsIntoColumns(Statement& st, const std::vector<ColType>& types,
                              std::vector<int>& sizes, std::uint64_t rowBytes, RowStore& rows) {
    Value v;
    SteppedCells cells;
    while (st.Step()) {
        const SteppedRow stepped = SteppedRowBytes(st, types, cells);
        ChargeResult(rowBytes + stepped.Copies);
        const core::MemoryHold inSqlite(stepped.Held);
        StoreCells(st, types, cells, sizes, rows, rows.AddRow(), v);
        if (ValueHeapBytes(v) > kKeptValueBytes)
            v = Value();
    }
}

// Reads every row of a result where some column's type comes from its values: those columns
// take the type their values show, and their values are converted to it.
std::vector<ResultRow> ReadRowsLearningTypes(Statement& st, std::vector<ColType>& types,
                                             std::uint64_t rowBytes) {
    const int n = static_cast<int>(types.size());
    for (auto& t : types)
        if (t.type == FieldType::String && t.size <= 0)
            t.size = 255;
    std::vector<Seen> seen(static_cast<std::size_t>(n));
    std::vector<ResultRow> rows;
    SteppedCells cells;
    while (st.Step()) {
        // The row's copy is charged before it is made, SQLite's own while it is stepped.
        const SteppedRow stepped = SteppedRowBytes(st, types, cells);
        ChargeResult(rowBytes + stepped.Copies);
        const core::MemoryHold inSqlite(stepped.Held);
        ResultRow row(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            Value& v = row[static_cast<std::size_t>(i)];
            v = st.ColumnValue(i, types[i].type);
            if (types[i].type != FieldType::Unknown) {
                if (types[i].type == FieldType::String)
                    WidenTextSize(types[i].size, v);
                continue;
            }
            Seen& s = seen[i];
            switch (v.kind()) {
            case Value::Kind::Int:
                s.ints = true;
                break;
            case Value::Kind::Float:
                s.floats = true;
                break;
            case Value::Kind::Text:
                s.texts = true;
                WidenTextSize(s.maxLen, v);
                break;
            case Value::Kind::Bytes:
                s.bytes = true;
                break;
            default:
                break;
            }
        }
        rows.push_back(std::move(row));
    }
    for (int i = 0; i < n; ++i) {
        if (types[i].type != FieldType::Unknown)
            continue;
        types[i] = FromSeen(seen[i]);
        for (auto& row : rows) {
            Value& v = row[static_cast<std::size_t>(i)];
            if (!v.IsNull() &&
                !(v.kind() == Value::Kind::Text && types[i].type == FieldType::String))
                v = FromStoredValue(v, types[i].type);
        }
    }
    return rows;
}

} // namespace

std::vector<std::string> ParseParamNames(const std::string& sql) {
    std::vector<std::string> out;
    for (const Tok& t : Tokenize(sql)) {
        if (t.kind != Tok::Par || sql[t.pos] != ':')
            continue;
        const std::string name = sql.substr(t.pos + 1, t.len - 1);
        if (std::none_of(out.begin(), out.end(),
                         [&](const std::string& x) { return core::SameText(x, name); }))
            out.push_back(name);
    }
    return out;
}

// ---- Query ----------------------------------------------------------------------------------

Query::Query(Session& session) : db_(&session.Db()) {}
Query::Query(Database& db) : db_(&db) {}
Query::Query(LocalSql& localSql) : db_(&localSql.Db()), local_(&localSql) {}
Query::~Query() = default;

Database& Query::Db() {
    return *db_;
}

void Query::SetSQL(const std::string& sql) {
    Close();
    sql_ = sql;
    std::vector<Param> params;
    for (const auto& name : ParseParamNames(sql)) {
        Param p(name);
        for (const auto& old : params_)
            if (core::SameText(old.Name(), name) && old.Assigned())
                p = old.AsValue();
        params.push_back(std::move(p));
    }
    params_ = std::move(params);
}

Param& Query::ParamByName(const std::string& name) {
    std::string n = name;
    if (!n.empty() && n[0] == ':')
        n.erase(0, 1);
    for (auto& p : params_)
        if (core::SameText(p.Name(), n))
            return p;
    throw core::Error("Параметърът '" + name + "' не е намерен");
}

void Query::BindAll(Statement& st) {
    const int n = st.ParamCount();
    for (int i = 1; i <= n; ++i) {
        const std::string raw = st.ParamName(i);
        if (raw.size() < 2 || raw[0] != ':')
            throw core::Error("Непознат параметър '" + raw + "' в заявката\nSQL: " + sql_);
        Param& p = ParamByName(raw.substr(1));
        if (!p.Assigned())
            throw core::Error("Няма стойност за параметъра '" + p.Name() + "'");
        st.Bind(i, p.AsValue());
    }
}

void Query::ExecSQL() {
    if (local_)
        local_->Sync();
    Statement st = Db().Prepare(sql_);
    BindAll(st);
    rowsAffected_ = st.Run();
}

void Query::DoOpen() {
    ReadResult(nullptr);
}

Bytes Query::SaveResultToBytes(const std::vector<IndexDef>& indexes, bool chargeRows) {
    Close();
    std::optional<DataSetStreamWriter> out;
    if (ReadResult(&out, chargeRows))
        return out->Finish(indexes);
    // Some column's type comes from its values: the rows are held to learn it.
    Open();
    DataSetStreamWriter held(FieldDefs());
    ForEachStoredRow([&held](const Row& row) { held.AddRow(row); });
    Close();
    return held.Finish(indexes);
}

struct Query::Parts {
    const std::vector<IndexDef>& Indexes;
    std::size_t Bytes;
    const std::function<void(data::Bytes& part)>& Send;
    mutable bool Sent = false;

    // The rows written so far go out as one part; the writer starts the next unless it was the
    // last.
    void Flush(DataSetStreamWriter& w, bool last = false) const {
        data::Bytes part = w.Finish(Indexes);
        Sent = true;
        const std::size_t held = part.capacity();
        Send(part);
        data::Bytes().swap(part);
        ReleaseResultBuffer(held);
        if (!last)
            w.Reserve(Bytes + Bytes / 8);
    }
};

void Query::SendResultInParts(const std::vector<IndexDef>& indexes, std::size_t partBytes,
                              const std::function<void(Bytes& part)>& send, bool chargeRows) {
    Close();
    const Parts parts{indexes, std::max<std::size_t>(partBytes, 4096), send};
    std::optional<DataSetStreamWriter> out;
    if (ReadResult(&out, chargeRows, &parts)) {
        // The last rows, or the structure alone when there were none.
        if (out->Size() > 0 || !parts.Sent)
            parts.Flush(*out, true);
        return;
    }
    // Some column's type comes from its values: the rows are held to learn it.
    Open();
    DataSetStreamWriter held(FieldDefs());
    ForEachStoredRow([&held](const Row& row) { held.AddRow(row); });
    Close();
    parts.Flush(held, true);
}

// Reads the result into the dataset; when out is given and every column's type is declared,
// straight into a stream writer made in out (true, the dataset left without rows), and when
// some type is not, nothing (false). chargeRows: the rows written into out are charged as held.
// With parts, the writer's rows are sent as each part fills.
bool Query::ReadResult(std::optional<DataSetStreamWriter>* out, bool chargeRows,
                       const Parts* parts) {
    if (local_)
        local_->Sync();
    Statement st = Db().Prepare(sql_);
    BindAll(st);
    const int n = st.ColumnCount();
    if (n == 0)
        throw core::Error("Заявката не връща набор от данни\nSQL: " + sql_);
    std::vector<ColType> types = ResultColumnTypes(st, Db().Handle(), sql_);

    // The rows are charged to the call as they are read (a row's slot counted twice: the
    // row list grows by doubling), so that a result too large to send stops while it is built.
    // A result written straight into a stream is bounded by the stream instead, unless asked.
    const bool charge = !out || chargeRows;
    const std::uint64_t rowBytes = RowBytes(static_cast<std::size_t>(n)) + 2 * sizeof(Row);

    const bool typed = std::none_of(types.begin(), types.end(),
                                    [](const ColType& t) { return t.type == FieldType::Unknown; });
    if (!typed && out)
        return false;
    if (typed) {
        // Every column's type is known: rows go straight into the dataset (or the stream) as
        // they are read.
        std::vector<FieldDef> defs = ResultFieldDefs(st, types);
        std::vector<int> sizes;
        for (const auto& d : defs)
            sizes.push_back(d.Size);
        if (out)
            out->emplace(defs);
        if (parts)
            (*out)->Reserve(parts->Bytes + parts->Bytes / 8);
        FieldDefs() = std::move(defs);
        IndexDefs().clear();
        if (out)
            StepTypedRows(st, types, sizes, charge, rowBytes, [&](const Row& row) {
                (*out)->AddRow(row);
                if (parts && (*out)->Size() >= parts->Bytes) {
                    for (int i = 0; i < n; ++i)
                        (*out)->Fields()[static_cast<std::size_t>(i)].Size =
                            sizes[static_cast<std::size_t>(i)];
                    parts->Flush(**out);
                }
            });
        else {
            RowStore rows;
            rows.Reset(FieldDefs());
            StepTypedRowsIntoColumns(st, types, sizes, rowBytes, rows);
            AdoptLoadedRows(std::move(rows));
        }
        // A text longer than its declared size keeps its length.
        for (int i = 0; i < n; ++i) {
            FieldDefs()[static_cast<std::size_t>(i)].Size = sizes[static_cast<std::size_t>(i)];
            if (out)
                (*out)->Fields()[static_cast<std::size_t>(i)].Size =
                    sizes[static_cast<std::size_t>(i)];
        }
        return out != nullptr;
    }

    // Some column's type comes from its values: the rows are read first.
    std::vector<Row> rows = ReadRowsLearningTypes(st, types, rowBytes);
    FieldDefs() = ResultFieldDefs(st, types);
    IndexDefs().clear();
    ReserveLoadedRows(rows.size());
    for (auto& row : rows)
        AppendLoadedRow(std::move(row));
    return false;
}

} // namespace data
