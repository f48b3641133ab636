// The log document 876 of a report printed by the fiscal printer: one row of kind 8761 whose
// values are the date and time it was printed, the report's kind, its title and two texts of its
// period. It makes no posting.
#pragma once
#include "ledger/posting/PostingTypes.h"

namespace ledger {

inline constexpr int kFiscalReportNed = 876;
inline constexpr std::int64_t kFiscalReportRow = 8761;

// Any user who prints the report may record it: the menu's right opened the report.
DocumentType FiscalReportLogType();

// The accounting date is the row's first value; anything but one such row is refused.
BuiltDocument BuildFiscalReportLog(data::Session& db, const std::vector<DocumentRow>& rows);

} // namespace ledger
