// Catalogue tables of the card operations: alias and name checks, columns, keys, typed keys.
#include "catalogs/posting/CardTables.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace catalogs {

namespace {

// Where the server's own alias looks for a table, in order: the data aliases, then the
// structure templates.
const std::vector<std::string> kServerAliasOrder = {
    "DBKart", "DBPelva", "DBSys", "DbSysA", "DbSysD", "DBProd", "DBKont", "DBDict", "DBStruct"};

// Only this one alias triggers the search through several schemas; the comparison ignores case.
bool IsServerAlias(const std::string& alias) {
    return core::SameText(alias, "FBDATA");
}

// The table's own spelling in a schema, or "" when missing.
std::string FindTableName(data::Session& db, const std::string& schema, const std::string& table) {
    // A schema name cannot be a bound parameter, so it is quoted into the SQL, while the table
    // name is bound. The result is the stored spelling, and callers use that from here on.
    const auto v = db.Db().QueryValue("SELECT name FROM " + data::QuoteIdentifier(schema) +
                                          ".sqlite_master WHERE type = 'table' AND "
                                          "lower(name) = lower(?)",
                                      {table});
    return v.IsNull() ? std::string() : v.AsString();
}

} // namespace

// Front() needs at least one column. ResolveCardTable guarantees this by refusing a table without
// columns, so a CardTable filled by hand must keep the same rule.
std::vector<std::string> CardTable::Order() const {
    if (!Key.empty())
        return Key;
    return {Columns.front()};
}

CardTable ResolveCardTable(data::Session& db, const std::string& alias, const std::string& table) {
    data::CheckIdentifier(table);
    CardTable t;
    if (IsServerAlias(alias)) {
        // The first alias holding the table wins, so a name present in both DBKart and DBSys
        // resolves to DBKart. Schema is set only on a hit; without one, Name stays empty and the
        // check after the branches throws.
        for (const auto& a : kServerAliasOrder) {
            t.Name = FindTableName(db, a, table);
            if (!t.Name.empty()) {
                t.Schema = a;
                break;
            }
        }
    } else {
        const auto a = data::Session::FindAlias(alias);
        // The temporary alias gets the same error as an unknown one.
        if (!a || data::Session::IsTempAlias(*a))
            throw core::Error("Непознат псевдоним на база данни: '" + alias + "'");
        t.Schema = *a;
        t.Name = FindTableName(db, t.Schema, table);
    }
    if (t.Name.empty())
        throw core::Error("Липсва таблица " + alias + "." + table);
    t.Qualified = data::QuoteIdentifier(t.Schema) + "." + data::QuoteIdentifier(t.Name);
    // Sorting by cid keeps Columns in table order, which Order() relies on when it falls back to
    // the first column.
    auto st = db.Db().Prepare("SELECT name, pk FROM pragma_table_info(?, ?) ORDER BY cid");
    st.Bind({data::Value(t.Name), data::Value(t.Schema)});
    std::vector<std::pair<std::int64_t, std::string>> key;
    while (st.Step()) {
        t.Columns.push_back(st.ColumnText(0));
        if (const auto pk = st.ColumnInt(1); pk > 0)
            key.emplace_back(pk, st.ColumnText(0));
    }
    // The pk value is the column's 1-based place in the primary key, which can differ from table
    // order. With columns A (pk 2) and B (pk 1) the pairs arrive as (2, A), (1, B) and sort to Key
    // = {B, A}.
    std::sort(key.begin(), key.end());
    for (auto& k : key)
        t.Key.push_back(k.second);
    if (t.Columns.empty())
        throw core::Error("Липсва таблица " + alias + "." + table);
    return t;
}

// Returns the table's spelling rather than the caller's text, so the result can go into SQL
// through QuoteIdentifier.
std::string CheckedColumn(const CardTable& t, const std::string& name) {
    const std::string n = core::Trim(name);
    for (const auto& c : t.Columns)
        if (core::SameText(c, n))
            return c;
    throw core::Error("Липсва поле " + n + " в таблица " + t.Name);
}

std::vector<std::string> CheckedColumns(const CardTable& t, const std::string& list) {
    // Both separators are reduced to a comma before splitting: "a; B" becomes "a, B", and
    // CheckedColumn then trims each part. One unknown name fails the whole list.
    std::string norm = list;
    for (auto& ch : norm)
        if (ch == ';')
            ch = ',';
    std::vector<std::string> out;
    for (const auto& part : core::Split(norm, ','))
        out.push_back(CheckedColumn(t, part));
    return out;
}

std::vector<std::string> IndexColumns(data::Session& db, const CardTable& t,
                                      const std::string& indexName) {
    const std::string name = core::Trim(indexName);
    // "PIdx" is accepted as another name for the key, and these names never reach the index
    // lookup.
    if (name.empty() || core::SameText(name, "Primary") || core::SameText(name, "PIdx"))
        return t.Order();
    // The index must belong to this table; the same index name on another table counts as missing.
    const auto found =
        db.Db().QueryValue("SELECT name FROM " + data::QuoteIdentifier(t.Schema) +
                               ".sqlite_master WHERE type = 'index' AND "
                               "lower(tbl_name) = lower(?) AND lower(name) = lower(?)",
                           {t.Name, name});
    if (found.IsNull())
        throw core::Error("Липсва индекс " + name + " на таблица " + t.Name);
    auto st = db.Db().Prepare("SELECT name FROM pragma_index_info(?, ?) ORDER BY seqno");
    st.Bind({found, data::Value(t.Schema)});
    std::vector<std::string> cols;
    // SQLite reports a NULL name for an index term that is an expression or the rowid. Such terms
    // are left out, and an index with nothing else ends in the error below.
    while (st.Step())
        if (!st.ColumnIsNull(0))
            cols.push_back(st.ColumnText(0));
    if (cols.empty())
        throw core::Error("Индексът " + name + " не е по полета на таблица " + t.Name);
    return cols;
}

// The bytes 01 "42" 00 12 "AB" 00 (hex codes) give {Tag 0, "42"} and {Tag 17, "AB"}: the first
// terminator is at position 3, so the next value starts at 4. An empty text gives an empty list.
std::vector<TypedKeyValue> ParseTypedKey(const std::string& text) {
    std::vector<TypedKeyValue> out;
    std::size_t i = 0;
    while (i < text.size()) {
        TypedKeyValue v;
        // The cast keeps tag characters above 127 from turning negative where char is signed.
        v.Tag = static_cast<unsigned char>(text[i]) - 1;
        const auto end = text.find('\0', i + 1);
        if (end == std::string::npos)
            throw core::Error("Неправилен ключ за търсене");
        v.Text = text.substr(i + 1, end - i - 1);
        out.push_back(std::move(v));
        i = end + 1;
    }
    return out;
}

data::Value BindValueOf(const TypedKeyValue& v) {
    // Text that does not parse as an integer is not refused; it falls through and is bound as
    // text.
    if (v.Tag == 0 || v.Tag == 16) {
        if (const auto n = core::TryStrToInt64(core::Trim(v.Text)))
            return data::Value(*n);
    }
    if (v.Tag == 1)
        return data::Value(std::int64_t{core::SameText(v.Text, "True") ? 1 : 0});
    return data::Value(v.Text);
}

// The suffix follows each quoted name as plain SQL: columns A and B with " DESC" give "A" DESC,
// "B" DESC. An empty list gives an empty string.
std::string QuotedList(const std::vector<std::string>& columns, const char* suffix) {
    std::string out;
    for (const auto& c : columns) {
        if (!out.empty())
            out += ", ";
        out += data::QuoteIdentifier(c) + suffix;
    }
    return out;
}

bool ReadJoinedRow(data::Session& db, const std::string& sql,
                   const std::vector<data::Value>& params, std::string& res) {
    auto st = db.Db().Prepare(sql);
    st.Bind(params);
    if (!st.Step())
        return false;
    // The row is built in a local, so res keeps its old content when there is no row or a read
    // throws.
    std::string out;
    for (int i = 0; i < st.ColumnCount(); ++i) {
        // The separator depends on the position, not on the content, so empty columns keep their
        // place: 1, "", "X" becomes "1", #0, #0, "X".
        if (i > 0)
            out += '\0';
        out += st.ColumnValue(i).AsString();
    }
    res = std::move(out);
    return true;
}

} // namespace catalogs
