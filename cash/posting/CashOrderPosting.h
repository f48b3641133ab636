// The cash orders in leva on the server: the postings of a receipt order (7073) or a payment
// order (7077) built from its rows, the order registers (PKOLv, RKOLv, PreRKOLv) written when it
// is stored, and the preliminary order set free again when its posting is reversed.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/PostingCollector.h"
#include "ledger/posting/PostingTypes.h"
#include "platform/core/DateTime.h"
#include "platform/data/RowView.h"

namespace cash {

inline constexpr int kReceiptOrderNed = 7073;
inline constexpr int kPaymentOrderNed = 7077;
// The document kinds the cash books read: a receipt and a payment.
inline constexpr int kReceiptKWidDoc = 24;
inline constexpr int kPaymentKWidDoc = 25;
// The longest order number the registers keep.
inline constexpr int kOrderNumberMax = 20;

// The document type of 7073 or 7077: posting it needs the right of feature 1/707/ned.
ledger::DocumentType CashOrderType(int ned);

// Each row posts its debit path (lines 12-17) against its credit path (lines 18-23) with the
// amount of line 2, through the intermediate paths of line 25 and line 9 when they are set
// (debit → line 25 → line 9 → credit, the same amount on each step); a red row (707312) posts
// the amount negated; a payment row with line 24 "не" posts nothing. DocumentError (nothing
// stored) for a missing head, number or date, an unknown row kind or account.
ledger::BuiltDocument BuildCashOrder(data::Session& db,
                                     const std::vector<ledger::DocumentRow>& rows);

// Writes the order's register row (the receipt's PKOLv; the payment's RKOLv or PreRKOLv by head
// line 18) and marks the preliminary order a posted payment takes over (head line 21). A taken
// number, an unknown or already posted preliminary order refuses the save.
void StoreCashOrder(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                    const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// The register row of the reversed order stays (its number stays used); the preliminary order
// it took over is free to be posted again.
void ReleaseCashOrder(data::Session& db, const ledger::StoredDocument& original);

// An order's date ("dd.MM.yyyy" or ISO) and number read from its head; DocumentError naming
// what is missing or wrong.
core::DateTime ReadOrderDate(const std::string& text, const char* what);
std::string ReadOrderNumber(const std::string& text);

// The postings of one order row: from the debit path through the intermediate paths that are
// set to the credit path, one step each with the amount, the debit quantity on the first step
// and the credit quantity on the last. Every account must be in the chart (DocumentError).
void PostThrough(ledger::PostingCollector& postings, std::int64_t rowNo, const data::RowAccount& dt,
                 const std::vector<std::string>& through, const data::RowAccount& kt, double amount,
                 double kolDt, double kolKt, const std::string& text);

// Writes an order's register row (Godina, number, Mesec, SAR1, SAR2, Suma, ADate) of the
// document date's year and month; a number taken in that year refuses the save with the text.
// The table and field come from the program, never from a document.
void WriteOrderRegister(data::Session& db, const std::string& table, const std::string& numberField,
                        const std::string& number, core::DateTime dataDoc, double suma,
                        const ledger::StoredDocument& stored, const std::string& takenText);

// An account path as the windows join it ("501/7/*/..."): the account and five levels, "*"
// and missing levels empty, each trimmed.
data::RowAccount SplitAccountPath(const std::string& path);

} // namespace cash
