// The sales invoice with typed totals (729) and the invoice 9721 on the server: their postings
// built by the sales invoice's rules from their rows, and their F_PROD row written once they are
// stored. Neither VAT-ledger row carries an account: the VAT goes to the account of parameter 1
// (ParamAcc). A goods row of 9721 credits its sales path, or the advance account its header
// names with the client and the invoice number as levels; its parameter account posts nothing.
// With a correction account (parameter 39) a goods row's quantity is debited, of no amount, to its
// settlement path (values 11-16: the parameter account, client, invoice, article) against that
// account with levels "0", for the protocol of issue by invoice to take off.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"
#include "platform/data/DataForward.h"
#include "sales/posting/Invoice9721RowViews.h"

namespace sales {

inline constexpr int kTypedTotalsInvoiceNed = 729;
inline constexpr int kInvoice9721Ned = 9721;

// Storing 729 needs the right of feature 1/703/729, 9721 that of 1/972/9721.
ledger::DocumentType TypedTotalsInvoiceType();
ledger::DocumentType Invoice9721Type();

// The head and postings; the customer's debit is checked against the typed totals of the header
// (values 31-33). Throws DocumentError for a row kind the invoice does not have, and as the sales
// invoice's builder does.
ledger::BuiltDocument BuildTypedTotalsInvoice(data::Session& db,
                                              const std::vector<ledger::DocumentRow>& rows);
ledger::BuiltDocument BuildInvoice9721(data::Session& db,
                                       const std::vector<ledger::DocumentRow>& rows);

// Registers both types with the ledger's document store.
void RegisterInvoice729And9721Types();

namespace invoice_9721_rows {

// The line kinds of the 9721 window (Sign) and the menu codes they come from.
inline constexpr int kSignMaterials = 97211;
inline constexpr int kSignText = 97212;
inline constexpr int kSignService = 97213;
inline constexpr int kSignGoods = 97215;
inline constexpr int kSignProducts = 97217;

// The advance marker of an invoice that is no advance invoice.
inline constexpr const char* kNoAdvance = "_";

// The record row kind of a line kind (Sign); 0 for a kind the window does not write.
int RowKindOfSign(int sign);
// The parameter account (ParamAcc) of a goods line kind: 30, 33 or 35; 0 for other kinds.
int ParamAccountOfSign(int sign);
// The line kind of a goods menu code (200, 205, 210); 0 for other codes.
int SignOfGoodsKind(int kind);

} // namespace invoice_9721_rows

} // namespace sales
