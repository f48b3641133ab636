// The tables of the daily and the archive array: "DbSysD.SYS_VD_D", "DbSysA.S_MST_A" ...
#pragma once
#include <string>
#include <string_view>

#include "ledger/posting/ArchiveNumbers.h"

namespace ledger {

// The stem ("SYS_VD", "S_AMS") with the array's alias and suffix.
std::string ArrayTable(DocumentArray array, std::string_view stem);

} // namespace ledger
