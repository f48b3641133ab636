// The bank statements entered in one step on the server: the postings of a statement in leva
// (7098) or in currency (7099), and the register row of a stored statement (MIzvl, MIzvlVal).
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace bank {

inline constexpr int kOneStepLevaNed = 7098;
inline constexpr int kOneStepCurrencyNed = 7099;
inline constexpr int kReceiptVid = 100;
inline constexpr int kPaymentVid = 200;

// The document type of 7098 or 7099: posting it needs the right of feature 1/709/ned.
ledger::DocumentType OneStepStatementType(int ned);

// Each line posts its debit path (values 1-6, quantity 15) against its credit path (7-12,
// quantity 16) with its amount (14) and text (17); the accounting date is the header's date.
// DocumentError (nothing stored) for a missing or unknown account, a line of another kind than
// receipt or payment, a missing number, bank or account, a currency rate not above 0, and, in
// leva, a header whose receipts or payments differ from the lines' sums by 0.005 or more.
ledger::BuiltDocument BuildOneStepStatement(data::Session& db,
                                            const std::vector<ledger::DocumentRow>& rows);

// The register the statement's number is looked up in: MIzvl (leva) or MIzvlVal (currency).
std::string OneStepRegister(int ned);

} // namespace bank
