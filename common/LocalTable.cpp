// Local tables by alias and name.
#include "common/LocalTable.h"

#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace common {

std::optional<LocalTable> FindLocalTable(data::Session& db, const std::string& alias,
                                         const std::string& table) {
    data::CheckIdentifier(table);
    std::vector<std::string> schemas;
    if (core::SameText(alias, "FBDATA"))
        schemas = {"DBKart", "DBPelva", "DBSys", "DbSysA", "DbSysD", "DBProd", "DBKont", "DBDict"};
    else
        schemas = {db.SchemaName(alias)};
    for (const auto& s : schemas) {
        const auto name = db.Db().QueryValue("SELECT name FROM " + data::QuoteIdentifier(s) +
                                                 ".sqlite_master WHERE type = 'table' AND "
                                                 "lower(name) = lower(?)",
                                             {table});
        if (name.IsNull())
            continue;
        LocalTable t;
        t.Qualified = data::QuoteIdentifier(s) + "." + data::QuoteIdentifier(name.AsString());
        auto st = db.Db().Prepare("SELECT name, pk FROM pragma_table_info(?, ?) ORDER BY pk, cid");
        st.Bind({name, data::Value(s)});
        std::string first;
        while (st.Step()) {
            if (first.empty())
                first = st.ColumnText(0);
            if (st.ColumnInt(1) > 0)
                t.Key.push_back(st.ColumnText(0));
        }
        t.Keyed = !t.Key.empty();
        if (!t.Keyed)
            t.Key.push_back(first);
        return t;
    }
    return std::nullopt;
}

} // namespace common
