// Registers the purchase document types with the ledger.
#include "purchases/posting/PurchaseDocumentTypes.h"

#include "ledger/PostingBuilders.h"
#include "purchases/posting/PurchaseInvoicePosting.h"

namespace purchases {

void RegisterPurchaseDocumentTypes() {
    ledger::RegisterDocumentType(PurchaseInvoiceType());
}

} // namespace purchases
