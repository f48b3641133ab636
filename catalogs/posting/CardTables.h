// Catalogue tables as the card operations address them: an alias and a table name from the
// workstation, checked against the firm's schema, its columns and keys, and typed key texts.
#pragma once
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace data {
class Session;
}

namespace catalogs {

struct CardTable {
    std::string Schema;                     // attached schema of the alias
    std::string Name;                       // the table's own spelling
    std::string Qualified;                  // "schema"."table"
    std::vector<std::string> Columns;       // own spelling, in table order
    std::vector<std::string> Key;           // primary key columns; empty when none is declared
    std::vector<std::string> Order() const; // the key, or the first column without one
};

// The server's own alias "FBDATA" finds the table in the firm's aliases (DBKart first). Throws
// core::Error for an unknown alias or table; Temp is not reachable.
CardTable ResolveCardTable(data::Session& db, const std::string& alias, const std::string& table);

// The column's own spelling; throws core::Error when the table has no such column.
std::string CheckedColumn(const CardTable& t, const std::string& name);
// A list of column names separated by "," or ";", each checked.
std::vector<std::string> CheckedColumns(const CardTable& t, const std::string& list);
// The columns of the index IndexName of the table ("" or "Primary": the key). Throws for an
// unknown index.
std::vector<std::string> IndexColumns(data::Session& db, const CardTable& t,
                                      const std::string& indexName);

// One value of a typed key text.
struct TypedKeyValue {
    int Tag = 17; // type tag (the leading character's code minus 1)
    std::string Text;
};
// Splits a typed key text: per value one character (tag + 1), the text, #0. Throws core::Error
// for a text that does not end in #0.
std::vector<TypedKeyValue> ParseTypedKey(const std::string& text);
// The value to bind for a typed key value: integers as numbers, Booleans as 1/0, else text.
data::Value BindValueOf(const TypedKeyValue& v);

// "c1", "c2"... quoted and joined by ", ".
std::string QuotedList(const std::vector<std::string>& columns, const char* suffix = "");

// Runs a one-row SELECT of the given columns with positional values; on a row joins the
// columns' texts by #0 into res and returns true.
bool ReadJoinedRow(data::Session& db, const std::string& sql,
                   const std::vector<data::Value>& params, std::string& res);

} // namespace catalogs
