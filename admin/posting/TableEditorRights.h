// The tables the generic table editor opens, each with the feature (menu leaf) that opens it:
// holding that feature's right lets a user change the table. Taken from the feature table at
// build time.
#pragma once
#include <vector>

namespace admin {

struct TableEditorRight {
    const char* Alias; // as the feature names it; "FBDATA" is the firm alias that holds the table
    const char* Table;
    int L1, L2, L3;
};

const std::vector<TableEditorRight>& TableEditorRights();

} // namespace admin
