// A caller's filter of a pick list read into SQL with bound values. The filters callers pass are
// conditions "field op value" joined by And/Or, with Not and parentheses, optionally followed by
// "order by" and fields; or, after "#", an ordering alone. "field IN (SELECT ...)" is read only for
// the few sub-queries the program itself fixes. Field names must be columns of the
// list's tables and every value becomes a ":name" parameter: no text of a caller or a user ever
// becomes SQL.
#pragma once
#include <string>
#include <vector>

#include "common/ServerAccess.h"

namespace common {

// The columns a filter may name: those of the list's table (D) and of its join table (D1).
struct HelpListColumns {
    std::vector<std::string> Main;
    std::vector<std::string> Join;
};

struct HelpListFilter {
    std::string Where;   // the condition; "" when the filter has none
    std::string OrderBy; // the fields after ORDER BY; "" when the filter gives no ordering
    SqlValues Values;    // the values of the parameters of Where (":f1", ":f2", ...)
};

// Reads the filter (an empty one gives an empty result). Fields are written D."Name" or
// D1."Name"; "field = null" and "field <> null" read as IS NULL and IS NOT NULL, True and False
// as 1 and 0, texts in single or double quotes as texts. The ordering may also name the key
// columns KF and KFI of the list. Anything else throws core::Error naming the filter and what
// was not accepted.
HelpListFilter ParseHelpListFilter(const std::string& filter, const HelpListColumns& columns);

} // namespace common
