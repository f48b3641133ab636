// Names of the tables of an array.
#include "ledger/posting/ArrayTables.h"

namespace ledger {

std::string ArrayTable(DocumentArray array, std::string_view stem) {
    const bool daily = array == DocumentArray::Daily;
    return std::string(daily ? "DbSysD." : "DbSysA.") + std::string(stem) + (daily ? "_D" : "_A");
}

} // namespace ledger
