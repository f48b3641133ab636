// The documents of the proforma window on the server: offers 609, customer orders 610, export
// notes 614, proforma invoices 628, supplier offers 709 and supplier orders 710. They post
// nothing (no stock movement, no accounting event): their rows are stored as sent, and the
// store step keeps each kind's register row, for an order also its lines in ZaiaveniKol; a
// reversal takes them out again.
#pragma once
#include <optional>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace sales {

// The register table of a kind; nullptr for a type that is none of the six.
const char* ProformaRegisterOf(int ned);

// Storing it needs the right of feature 1/703/<kind> (1/704/<kind> for 709 and 710).
std::optional<ledger::DocumentType> ProformaDocumentType(int ned);

// The head of the document (number, dates, kind, currency, rate) and no postings. Throws
// DocumentError without a header row or a number, or for a rate that is no number.
ledger::BuiltDocument BuildProformaDocument(data::Session& db,
                                            const std::vector<ledger::DocumentRow>& rows);

// Registers the six kinds with the ledger's document store.
void RegisterProformaDocumentTypes();

} // namespace sales
