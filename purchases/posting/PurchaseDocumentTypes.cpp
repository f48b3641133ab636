// Registers the purchase document types with the ledger, and the purchase tables workstations
// write.
#include "purchases/posting/PurchaseDocumentTypes.h"

#include "ledger/posting/PostingBuilders.h"
#include "purchases/posting/ConsignmentDeliveryPosting.h"
#include "purchases/posting/CustomsDeclarationPosting.h"
#include "purchases/posting/DeliveryExtraCostsPosting.h"
#include "purchases/posting/PurchaseInvoicePosting.h"
#include "purchases/posting/PurchaseProtocolPosting.h"
#include "server/api/TableWriteRights.h"

namespace purchases {

void RegisterPurchaseDocumentTypes(server::TableWriteRights& writes) {
    ledger::RegisterDocumentType(PurchaseInvoiceType());
    ledger::RegisterDocumentType(ConsignmentDeliveryType());
    RegisterPurchaseProtocolTypes();
    ledger::RegisterDocumentType(DeliveryExtraCostsType());
    ledger::RegisterDocumentType(CustomsDeclarationType());
    ledger::RegisterDocumentType(TemporaryDeclarationType());
    // The protocols' registers, erased with the documents before the firm goes live.
    writes.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive,
                               {{"DBSys", "PrtDost"},
                                {"DBSys", "ProtCh82_al5"},
                                {"DBSys", "ConsiPrt"},
                                {"DBSys", "DostaveniKol"},
                                {"DBSys", "Num_VOPProt"}});
    // The consignment settings window writes its thirteen rows.
    writes.Allow({{"DBSys", "ConsiNastr", 4, 570, 571}});
}

} // namespace purchases
