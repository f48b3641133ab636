// The reader's right to a posted document's type, as the print data builders ask it once they
// have found the document by its archive numbers.
#pragma once
#include <functional>

namespace printing {

// Whether the reader may read posted documents of the type (ledger::MayReadDocumentType).
using DocumentTypeRight = std::function<bool(int ned)>;

} // namespace printing
