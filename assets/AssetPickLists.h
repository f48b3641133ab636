// Pick lists and name lookups of the fixed-asset windows over rows read with bound values: the
// restriction of a list (a group's subgroups, a year's tax groups) never goes into SQL text.
#pragma once
#include <string>

#include "common/ServerAccess.h"

namespace assets {

struct PickList {
    std::string Sql;          // the rows offered, the key first
    common::SqlValues Values; // bound into Sql
    std::string KeyField, ShowFields, Caption, Columns;
    int Width = 500, Height = 350;
    int Menu1 = 0, Menu2 = 0, Feature = 0;
};

// The chosen key, empty on cancel or when the list is empty.
std::string PickFromRows(const PickList& list, const std::string& initial);
// The field of the first row of sql, empty when there is none.
std::string LookupName(const std::string& sql, const common::SqlValues& values,
                       const std::string& field);

} // namespace assets
