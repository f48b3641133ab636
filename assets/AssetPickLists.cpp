// Pick lists over rows read with bound values.
#include "assets/AssetPickLists.h"

#include <memory>

#include "common/HelpList.h"
#include "platform/data/MemTable.h"

namespace assets {

// Reads rows with bound values, to offer them in a list or to take one field. The table read for a
// list is owned here and only lent to the list window, so it must live until that returns. A
// failed read gives an empty text, just as a cancel does.
std::string PickFromRows(const PickList& list, const std::string& initial) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(list.Sql, list.Values, 1, rows) || !rows)
        return {};
    std::string key, extra;
    common::ShowHelpListEx(initial, "LocalCDS", "", list.KeyField, list.ShowFields, "", "", extra,
                           list.Menu1, list.Menu2, list.Feature, list.Caption, list.Width,
                           list.Height, -1, -1, !list.Columns.empty(), list.Columns, "", "", "",
                           false, "", "", rows.get(), key);
    return key;
}

std::string LookupName(const std::string& sql, const common::SqlValues& values,
                       const std::string& field) {
    std::string res;
    if (!common::ServerSqlFields(sql, values, field, res))
        return {};
    // Cuts at the first NUL, which std::string would otherwise keep along with what follows: "ab",
    // NUL, "cd" gives "ab".
    const auto end = res.find('\0');
    return end == std::string::npos ? res : res.substr(0, end);
}

} // namespace assets
