// The working rows of the interactive payables and receivables analysis for one settlement
// account: per partner, currency and invoice the opening balance of the period and, per posted
// document, the turnover of the period, from the balances and postings of both arrays.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

struct InteractiveDebtQuery {
    std::string Account;
    int ClientAn = 1;   // the analytic level (1..5) of the partner code
    int InvoiceAn = 2;  // the level of the invoice number
    int CurrencyAn = 0; // the level of the currency code; 0: none, every row reads "1"
    core::DateTime DateFrom{}, DateTo{};
    int Vid = 1; // written into new rows: 1 payables, 2 receivables
    std::string AmountMask, QuantityMask;
};

// An empty working table with the fields the builder writes: Smetka, ID_Klient, ID_Valuta,
// N_Fra, NSDt, NSKt, NKDt, NKKt, ObDt, ObKt, ObKDt, ObKKt, KSDt, KSKt, KKDt, KKKt, Vid, NED,
// Sar1, Sar2, NDoc, DataDoc.
std::unique_ptr<data::MemTable> NewInteractiveDebtTable();

// Adds the account's opening rows (NED = Sar1 = Sar2 = 0) and turnover rows to `table`; the
// rows of both arrays all count, every total is rounded up with the amount or quantity mask.
// Throws core::Error for a level outside 1..5 (0 allowed for the currency).
void BuildInteractiveDebtData(data::Session& db, const InteractiveDebtQuery& q,
                              data::MemTable& table);

} // namespace trade
