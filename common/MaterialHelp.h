// The materials pick window over the rows of a query on the workstation's work tables: a list
// of accounts, codes, names and figures, from which the user chooses one row.
#pragma once
#include <memory>
#include <string>

namespace ui {
class StringList;
}
namespace data {
class MemTable;
}

namespace common {

// The rows of SQL (its lines joined) on the work tables; throws core::Error "Позволено е само
// четене от работните таблици" for anything but one SELECT (or WITH) that reads.
std::unique_ptr<data::MemTable> ReadWorkTableRows(const ui::StringList& SQL);

// The pick list over the rows: columns in the query's order, captioned by ColumnCaptions
// ("Caption#:width#..." per column, "@" between; the width is optional). The row's fields
// Smetka, Shiff (or Id) and Name (or Text_Text) give Account, Code and Name. Returns 1 when a
// row was chosen, 2 when cancelled and 0 when the query gave no rows (nothing shown); the
// outputs change only when a row is chosen. A query that is refused or fails shows its error
// and returns 0. Menu1..Feature name the catalogue the list may open.
int ShowMaterialHelpBySQLEx(const ui::StringList& SQL, int Width, std::string& Account,
                            std::string& Name, std::string& Code, const std::string& ColumnCaptions,
                            int Menu1, int Menu2, int Feature);

// The same with the values of the chosen row's fourth to seventh columns in Values1..4 ("" for
// columns the query does not have).
int ShowMaterialHelpBySQL(const ui::StringList& SQL, std::string& Values1, std::string& Values2,
                          std::string& Values3, std::string& Values4, std::string& Account,
                          std::string& Name, std::string& Id, const std::string& ColumnCaptions);

} // namespace common
