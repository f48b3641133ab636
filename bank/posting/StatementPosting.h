// The two-step bank statements on the server: the off-balance postings of a statement entered
// in leva (7091) or in currency (7092), the statement tables written once it is stored, and
// their removal when it is reversed.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace bank {

inline constexpr int kStatementLevaNed = 7091;
inline constexpr int kStatementCurrencyNed = 7092;
// The longest statement number: it becomes an analytic code of the bank path.
inline constexpr int kStatementNumberMax = 20;

// The document type of 7091 or 7092: posting it needs the right of feature 1/709/ned.
ledger::DocumentType StatementType(int ned);

// Each row posts its debit path against its credit path with its one amount (SumDt or SumKt);
// in currency the row's currency amount is the quantity of both paths. The accounting date is
// the value date. DocumentError (nothing stored) for a missing or unknown account, a row with
// both amounts or none, a missing number, bank or account, or a currency rate not above 0.
ledger::BuiltDocument BuildStatement(data::Session& db,
                                     const std::vector<ledger::DocumentRow>& rows);

// Writes the statement (ABankIzvlLv or ABankIzvl) and its rows (ABankRedsLv or ABankReds); a
// statement of the same year, number, bank and account refuses the save.
void StoreStatement(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                    const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// Removes the reversed statement and its rows; one with a posted row ("Ц") refuses the
// reversal.
void RemoveStatement(data::Session& db, const ledger::StoredDocument& original);

} // namespace bank
