// The statement of a pick list, line by line.
#include "common/HelpListQuery.h"

#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace common {

namespace {

// The fixed field list of the materials' pick list.
constexpr const char* kMaterialFields[] = {
    "ID",   "Text_Text", "Text_EngText", "Text_AltText", "Text_SText", "Gr",
    "GrCh", "GrChCh",    "AltNum",       "Partida",      "Plus1",      "Plus2",
    "Ekv",  "Color",     "SIZE",         "KodMItnica"};

// The check throws before anything is quoted, so callers can pass field names as they received
// them.
std::string Field(const std::string& table, const std::string& name) {
    data::CheckIdentifier(name);
    return table + "." + data::QuoteIdentifier(name);
}

} // namespace

std::string HelpListQueryAlias(const std::string& Alias) {
    if (!Alias.empty() && Alias[0] == '@')
        return core::Copy(Alias, 2, 20);
    return Alias;
}

std::string HelpListTableName(const std::string& Alias, const std::string& Table) {
    data::CheckIdentifier(Table);
    if (core::SameText(Alias, "FBDATA"))
        return data::QuoteIdentifier(Table);
    // Local aliases become a schema prefix, while temporary ones share the schema "temp" whatever
    // spelling the check returns.
    const std::string alias = data::Session::CheckAlias(Alias);
    const std::string schema = data::Session::IsTempAlias(alias) ? "temp" : alias;
    return data::QuoteIdentifier(schema) + "." + data::QuoteIdentifier(Table);
}

// Select list, tables, conditions and ordering are appended in the order SQL requires. The filter
// is parsed before that, so a refused one throws before any text is built.
HelpListSql BuildHelpListSql(const std::string& Alias, const std::string& Table,
                             const std::string& KeyField, const std::string& JoinTable,
                             const std::string& JoinField, const std::string& Filter,
                             const std::string& JoinLinkField, const std::string& MainLinkField,
                             const HelpListColumns& Columns) {
    const bool fbData = core::SameText(Alias, "FBDATA");
    const std::string key = Field("D", KeyField);
    const HelpListFilter filter = ParseHelpListFilter(Filter, Columns);
    const bool orderingOnly = !Filter.empty() && core::Trim(Filter)[0] == '#';

    // With DISTINCT, a row of D matched by several rows of D1 appears once as long as no D1 fields
    // are selected.
    std::string sql = fbData ? "SELECT " : "SELECT DISTINCT ";
    sql += key + " AS KF, ";
    if (Alias != "FBDATA")
        sql += "CAST(" + key + " AS NUMERIC) AS KFI, ";
    sql += "\n";
    if (core::SameText(Table, "MAT")) {
        std::string list;
        for (const char* f : kMaterialFields)
            list += (list.empty() ? "" : ",") + Field("D", f);
        sql += list;
    } else {
        sql += "D.*";
    }
    if (!JoinLinkField.empty())
        sql += "\n,D1.*";
    sql += "\nFROM " + HelpListTableName(Alias, Table) + " D";
    std::string where = filter.Where;
    if (!JoinTable.empty()) {
        sql += "\n, " + HelpListTableName(Alias, JoinTable) + " D1";
        // Without a link field the list's key is matched to JoinField; with one, D1's
        // JoinLinkField is matched to D's MainLinkField and the key plays no part.
        sql += JoinLinkField.empty() ? "\nWHERE (" + key + " = " + Field("D1", JoinField) + ")"
                                     : "\nWHERE (" + Field("D1", JoinLinkField) + " = " +
                                           Field("D", MainLinkField) + ")";
        // AND binds tighter than OR, so without the parentheses "A = 1 Or B = 2" would let rows
        // with B = 2 past the join condition.
        if (!where.empty())
            sql += "\n AND (" + where + ")";
    } else if (!where.empty()) {
        sql += "\nWHERE " + where;
    }
    // An ordering from the filter replaces the one by key and is not combined with it.
    if (!filter.OrderBy.empty())
        sql += "\nORDER BY " + filter.OrderBy;
    else if (!orderingOnly)
        sql += fbData ? "\nORDER BY KF" : "\nORDER BY KFI";
    // The names in Values match the ":fN" in the text, so the two must travel together.
    return {sql, filter.Values};
}

} // namespace common
