// What the generic reads and the client SQL may see: password columns read as null for
// everyone, and the rights table and the administrators' settings only for administrators. One
// place for every road that reads tables by name (NoToName, AFind, card arrays, GetTable, client
// SQL).
#pragma once
#include <string_view>

namespace catalogs {

struct CardTable;

// A column that holds a password hash.
bool IsPasswordColumn(std::string_view table, std::string_view column);
// A table only administrators read (the users' rights, the administrators' settings).
bool IsAdminOnlyTable(std::string_view table);
// Throws core::Error when the user may not read the table this way.
void CheckMayReadTable(const CardTable& t, bool isAdmin);

} // namespace catalogs
