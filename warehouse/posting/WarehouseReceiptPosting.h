// The warehouse receipt (303) and the receipt in two measures (3035) on the server: their
// postings built from their rows, and the register of receipt numbers (MSkr) written in the
// same transaction once the document is stored.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace warehouse {

inline constexpr int kReceiptNed = 303;
inline constexpr int kTwoMeasureReceiptNed = 3035;

// Posting needs the right of feature 1/705/303. A reversal takes the postings off and keeps the
// register row: the number stays used.
ledger::DocumentType ReceiptType();
// The same for the receipt in two measures, under the right of 1/705/3035.
ledger::DocumentType TwoMeasureReceiptType();

// A material line (3032) posts Dt its stock path, Kt its credit path, its value, with its
// quantity on the debit side. A low-value row (3034) takes the items back from the person: Kt
// the low-value path with its quantity, Dt the corresponding account of setting 4/704/705/2. A
// low-value row without balance item (3035) posts Dt its corresponding account with the receipt
// code's levels, Kt the low-value path. Header and free-text rows post nothing.
ledger::BuiltDocument BuildReceipt(data::Session& db, const std::vector<ledger::DocumentRow>& rows);
// The receipt in two measures: a material line as in the receipt, its second-measure row
// (30325) the second quantity alone in the second unit on the same paths, and its low-value row
// (3034 of 9 values) with its own corresponding account.
ledger::BuiltDocument BuildTwoMeasureReceipt(data::Session& db,
                                             const std::vector<ledger::DocumentRow>& rows);

// Every number of a receipt's rows read, each kind by the view of its receipt: the two-measure
// receipt's 3032 rows carry the second quantity where the receipt's carry the production
// account, its 3034 rows the corresponding account where the receipt's carry the quantity.
void CheckReceiptRowValues(std::int64_t tipRec, std::int64_t rowNo,
                           const std::vector<std::string>& values);
void CheckTwoMeasureRowValues(std::int64_t tipRec, std::int64_t rowNo,
                              const std::vector<std::string>& values);

// The MSkr row of the stored receipt after the user's right to the receiving warehouse is
// checked; DocumentError when it is refused or the number is used.
void StoreReceipt(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                  const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// Registers both types.
void RegisterReceiptTypes();

} // namespace warehouse
