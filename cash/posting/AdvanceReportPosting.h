// The advance reports on the server: in leva (7079) and in currency (7078). Each row debits its
// own account path and credits the advance account path of the report; the reports' registers
// MAvOtchet and MValOtchet are written when they are stored.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace cash {

inline constexpr int kAdvanceReportNed = 7079;
inline constexpr int kCurrencyAdvanceReportNed = 7078;

// The document types: posting needs the right of feature 1/707/7079 or 1/707/7078. Reversing a
// report leaves its register row (its number stays used).
ledger::DocumentType AdvanceReportType();
ledger::DocumentType CurrencyAdvanceReportType();

// 7079: each row Dt its path (quantity of line 19) Kt the advance path, the value of line 3,
// through the intermediate path of line 10 when it is set.
ledger::BuiltDocument BuildAdvanceReport(data::Session& db,
                                         const std::vector<ledger::DocumentRow>& rows);
// 7078: each row Dt its path (with the document's currency amount when line 23 reads true) Kt the
// advance path with the amount in the advance currency, both the value in leva of line 8,
// through the intermediate path of line 15.
ledger::BuiltDocument BuildCurrencyAdvanceReport(data::Session& db,
                                                 const std::vector<ledger::DocumentRow>& rows);

// The register rows; a number already stored refuses the save naming it.
void StoreAdvanceReport(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                        const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);
void StoreCurrencyAdvanceReport(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                                const ledger::BuiltDocument& built,
                                const ledger::StoredDocument& stored);

} // namespace cash
