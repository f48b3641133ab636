// The chronological register of an account path for a month (3/308/847): its parameter wizard
// and its print.
#pragma once
#include <string>

#include "ledger/windows/ChronoRegisterRows.h"

namespace ledger {

// The wizard titled with the menu caption: year, month, account with its levels, date kind.
void RunChronoRegisterFull(const std::string& caption);

// The register of the month previewed, or "Няма  данни за <month> <year> година" without lines.
void PrintChronoRegisterFull(int year, int month, const std::string& account,
                             const ChronoAnalytics& an, bool byEntryDate);

} // namespace ledger
