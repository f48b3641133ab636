// The breakdown by recipe (314, 315) on the server: its postings built from its component rows,
// and in the same transaction its register MRazpad.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace warehouse {

inline constexpr int kBreakdownNed = 314;
inline constexpr int kRecipeBreakdownNed = 315;

// Posting it needs the right of feature 1/705/ned. A reversal takes the postings off and keeps
// the register row: the number stays used in its year.
ledger::DocumentType BreakdownType(int ned);

// The head from the header row (3151) and the postings of the component rows: 3153 Dt the
// receiving path Kt the giving path, the value on both sides, the component's quantity on the
// debit and the quantity broken down on the credit (on the first row only); 3152 the same as a
// red line; 3154 through the production account (Dt production Kt giving, Dt receiving Kt
// production); a row with a spool (MSI 999) also takes the spool's value and quantity. The
// header and the splice summaries (3155) post nothing.
ledger::BuiltDocument BuildBreakdown(data::Session& db,
                                     const std::vector<ledger::DocumentRow>& rows);

// The MRazpad row of the stored breakdown, after the user's right to both warehouses is checked;
// DocumentError when one is refused or the number is used in the year.
void StoreBreakdown(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                    const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// Registers both types with the document store.
void RegisterBreakdownTypes();

} // namespace warehouse
