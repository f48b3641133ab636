// The customs declarations on the server: the declaration of an import (736), whose duty and
// import VAT raise the goods' cost, and the temporary declaration (739), which takes goods out
// of the bonded warehouse account at their value with duty.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace purchases {

inline constexpr int kCustomsDeclarationNed = 736;
inline constexpr int kTemporaryDeclarationNed = 739;

// 736: the duty of a goods row (7362) Dt its goods path Kt the cost path; the import VAT (7363)
// Dt the VAT account Kt the cost path; an exchange difference (7367) Dt goods Kt the cost path,
// a negative one with the sides exchanged. The head, the documents and the VAT-ledger rows post
// nothing.
ledger::BuiltDocument BuildCustomsDeclaration(data::Session& db,
                                              const std::vector<ledger::DocumentRow>& rows);

// 739: each goods line (7392) leaves the bonded path for its goods path at its book value with
// its quantity, and its valuation difference (value - book value) goes to the gain account (Kt)
// or comes from the loss account (Dt), once per line (the first duty row's lines); its duty Dt
// the goods path Kt the cost path. The import VAT (7393) as in 736.
ledger::BuiltDocument BuildTemporaryDeclaration(data::Session& db,
                                                const std::vector<ledger::DocumentRow>& rows);

// Posted with the rights of 1/704/736 and 1/704/739. After a 736 is stored each temporary-import
// protocol (309) it took goods from is marked processed (MPreVnos.Mit), and its closing VAT-ledger
// row (the one whose list names every cost) becomes its row of the purchase ledger; its reversal
// clears the marks again (the ledger's storno rows follow every reversal).
ledger::DocumentType CustomsDeclarationType();
ledger::DocumentType TemporaryDeclarationType();

} // namespace purchases
