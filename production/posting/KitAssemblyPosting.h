// The kit assembly (316) on the server: its postings built from its component rows, and in the
// same transaction the user's right to both warehouses and its register F_Komplekt.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace production {

inline constexpr int kKitAssemblyNed = 316;

// Every component row (3162) posts Dt the kit's path (Smetka_pr..AN5_pr) Kt the component's
// path (Smetka..AN5) at its value, the component's quantity on the credit and the kit quantity
// it carries (FirstKol) on the debit; a red row (3163) books its credit as a red debit. The head
// posts nothing.
ledger::BuiltDocument BuildKitAssembly(data::Session& db,
                                       const std::vector<ledger::DocumentRow>& rows);

// Refuses a warehouse of the head outside the user's list ("Нямате достъп до склад N!"), an
// empty number and a number F_Komplekt holds for the year; then writes the register row.
void StoreKitAssembly(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                      const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// Posting needs the right of feature 1/705/316. A reversal keeps the register row: the number
// stays used in its year.
ledger::DocumentType KitAssemblyType();

} // namespace production
