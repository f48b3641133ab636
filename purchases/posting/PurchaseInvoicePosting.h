// The purchase invoice (725) on the server: its postings built from the stored rows, and what
// the store writes beside them (the invoice register F_Dost, the new batch cards, the protocol
// of self-assessed VAT) and takes off again when the invoice is reversed.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace purchases {

inline constexpr int kPurchaseInvoiceNed = 725;

// The registration: right 1/704/725, builder, after-store and after-reverse steps.
ledger::DocumentType PurchaseInvoiceType();

// An account written as one text ("4531" or "4531/1/2") as a path, each part trimmed.
ledger::AccountPath AccountPathOfText(const std::string& text);

// Every row is posted against the supplier's path of the header (lines 22-27), amounts in the
// document's currency times its rate rounded to the firm's amount decimals. Goods, assets and
// services through their through-account when they carry one; consignment rows also leave the
// off-balance accounts; rows under a protocol take the book value off the protocol account and
// the difference to the protocol's stock path; the VAT-ledger record books the VAT. Refuses a
// missing or unknown account, a number that does not read, and a supplier's credit that differs
// from the header by more than 0.01.
ledger::BuiltDocument BuildPurchaseInvoice(data::Session& db,
                                           const std::vector<ledger::DocumentRow>& rows);

// The register row (a supplier's number may be entered once), the batch cards of rows marked
// "NEW", and the protocol of self-assessed VAT with its number.
void StorePurchaseInvoice(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                          const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// Takes the register row and the protocol of the reversed invoice off; the cards stay.
void ReversePurchaseInvoice(data::Session& db, const ledger::StoredDocument& original,
                            const ledger::StoredDocument& reversal);

} // namespace purchases
