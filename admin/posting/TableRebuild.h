// The rebuild of one table of the firm's store into a fresh table of its declared schema, and the
// merge of one table's rows into another of the same schema; each in one transaction that changes
// nothing unless every row was copied.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace admin {

// The refusal of a copy that did not take every row (nothing is changed then).
std::string RowCountRefusal(std::int64_t source, std::int64_t copied);

// alias.table (a table the migrations declare there, checked by the caller) copied by column
// name into a new table made by the migrations' statements; when every row came over the old
// table is kept as "OLD_" + its name and the new one takes the name. Throws core::Error with the
// reason, nothing changed. Returns the rows copied.
std::int64_t RebuildTable(data::Session& db, const std::string& alias, const std::string& table);

// The rows of alias.table appended to toAlias.toTable (both declared with the same columns);
// throws core::Error with the reason, nothing changed, unless every row was added. Returns the
// rows added.
std::int64_t MergeTable(data::Session& db, const std::string& alias, const std::string& table,
                        const std::string& toAlias, const std::string& toTable);

// The firm's name of alias.table (its own spelling), or "" when the file has no such table.
std::string StoredTableName(data::Session& db, const std::string& alias, const std::string& table);

// The declared tables of the aliases the rebuild offers that the firm's files hold, as
// "alias.table", in the order of the aliases and of the declarations.
std::vector<std::string> RebuildableTables(data::Session& db);

// The aliases whose tables are rebuilt and merged.
const std::vector<std::string>& RebuildAliases();

} // namespace admin
