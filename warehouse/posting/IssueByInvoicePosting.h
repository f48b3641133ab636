// The protocol of goods issued by invoice (9723) on the server: its postings built from its rows
// and the register of its numbers (S_ProtIzp) written in the same transaction once it is stored.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace warehouse {

inline constexpr int kIssueByInvoiceNed = 9723;

// Posted with the right of 1/972/9723; every line's warehouse must be the user's. A reversal takes
// the postings off and keeps the register row: the number stays used.
ledger::DocumentType IssueByInvoiceType();

// A line (97231) posts Dt its sale-side path (Smetka_Pr), Kt its stock path (Smetka), its value
// (Suma) with its quantity (Kol1) on the stock side; then the quantity alone, Dt the correction
// path (Smetka_Y), Kt the settlement path of the invoice (Smetka_X), on both sides. The head
// (97230) posts nothing.
ledger::BuiltDocument BuildIssueByInvoice(data::Session& db,
                                          const std::vector<ledger::DocumentRow>& rows);

void RegisterIssueByInvoiceType();

} // namespace warehouse
