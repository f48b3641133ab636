// Registers each sales document type that the posting builders of this folder define.
#include "sales/posting/SalesDocumentTypes.h"

#include "ledger/PostingBuilders.h"
#include "sales/posting/DirectionInvoicePosting.h"
#include "sales/posting/Invoice729And9721Posting.h"
#include "sales/posting/InvoicePosting.h"
#include "sales/posting/OrderDeliveries.h"
#include "sales/posting/ProformaDocuments.h"
#include "sales/posting/ProtocolPosting.h"
#include "sales/posting/SecondInvoicePosting.h"

namespace sales {

void RegisterSalesDocumentTypes() {
    ledger::RegisterDocumentType(SalesInvoiceType());
    RegisterOrderDeliveries();
    RegisterSecondInvoiceDocumentTypes();
    RegisterProformaDocumentTypes();
    RegisterProtocolDocumentTypes();
    RegisterDirectionInvoiceDocumentTypes();
    RegisterInvoice729And9721Types();
}

} // namespace sales
