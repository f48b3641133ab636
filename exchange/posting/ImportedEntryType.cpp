// The imported accounting entry's document type: the manual posting's row check and builder
// under the text import's right.
#include "exchange/posting/ImportedEntryType.h"

#include "ledger/posting/ManualPosting.h"

namespace exchange {

ledger::DocumentType ImportedEntryType() {
    ledger::DocumentType type;
    type.Ned = kImportedEntryNed;
    type.RightL1 = 1;
    type.RightL2 = 805;
    type.RightL3 = 849;
    type.CheckValues = &ledger::manual_posting_rows::CheckRowValues;
    type.Build = &ledger::BuildManualPosting;
    return type;
}

} // namespace exchange
