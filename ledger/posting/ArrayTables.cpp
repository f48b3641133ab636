// Names of the tables of an array.
#include "ledger/posting/ArrayTables.h"

namespace ledger {

std::string ArrayTable(DocumentArray array, std::string_view stem) {
    const bool daily = array == DocumentArray::Daily;
    return std::string(daily ? "DbSysD." : "DbSysA.") + std::string(stem) + (daily ? "_D" : "_A");
}

std::string BothArraysSelect(std::string_view columns, std::string_view stem,
                             std::string_view where) {
    std::string sql;
    for (const DocumentArray a : {DocumentArray::Archive, DocumentArray::Daily}) {
        if (!sql.empty())
            sql += " UNION ALL ";
        sql += "SELECT " + std::string(columns) + " FROM " + ArrayTable(a, stem) + " WHERE " +
               std::string(where);
    }
    return sql;
}

} // namespace ledger
