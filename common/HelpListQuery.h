// The SQL of a pick list: the key column as KF (and as a number, KFI, for the local aliases),
// the table's fields, an optional join, the caller's filter as bound conditions, and the order
// by the key unless the filter brings its own.
#pragma once
#include <string>

#include "common/HelpListFilter.h"

namespace common {

struct HelpListSql {
    std::string SQL;
    SqlValues Values; // the values of its parameters
};

// The alias as the query uses it: without a leading "@" (at most 20 characters after it).
std::string HelpListQueryAlias(const std::string& Alias);
// A table of the alias as the SQL names it: plainly for "FBDATA" (any letter case), otherwise
// by the alias's schema ("DBKart"."Banks"; "temp" for Temp). The name must be an identifier.
std::string HelpListTableName(const std::string& Alias, const std::string& Table);

// Builds the list's statement, one clause a line. Alias is the alias without "@". The columns
// are those of Table and JoinTable, against which the filter's fields are checked. Throws
// core::Error for a name that is no identifier or a filter that is not accepted.
HelpListSql BuildHelpListSql(const std::string& Alias, const std::string& Table,
                             const std::string& KeyField, const std::string& JoinTable,
                             const std::string& JoinField, const std::string& Filter,
                             const std::string& JoinLinkField, const std::string& MainLinkField,
                             const HelpListColumns& Columns);

} // namespace common
