// The tables of the daily and the archive array: "DbSysD.SYS_VD_D", "DbSysA.S_MST_A" ...
#pragma once
#include <string>
#include <string_view>

#include "ledger/posting/ArchiveNumbers.h"

namespace ledger {

// The stem ("SYS_VD", "S_AMS") with the array's alias and suffix.
std::string ArrayTable(DocumentArray array, std::string_view stem);

// One select of columns over the archive's and the daily table of the stem, every row kept
// (UNION ALL); where is the condition of both halves.
std::string BothArraysSelect(std::string_view columns, std::string_view stem,
                             std::string_view where);

} // namespace ledger
