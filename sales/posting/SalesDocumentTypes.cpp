// Registers each sales document type that the posting builders of this folder define.
#include "sales/posting/SalesDocumentTypes.h"

#include "ledger/posting/PostingBuilders.h"
#include "sales/posting/DirectionInvoicePosting.h"
#include "sales/posting/Invoice729And9721Posting.h"
#include "sales/posting/InvoiceNumbers.h"
#include "sales/posting/InvoicePosting.h"
#include "sales/posting/OrderDeliveries.h"
#include "sales/posting/ProformaDocuments.h"
#include "sales/posting/ProtocolPosting.h"
#include "sales/posting/SecondInvoicePosting.h"

namespace sales {

void RegisterSalesDocumentTypes(server::TableWriteRights& writes) {
    ledger::RegisterDocumentType(SalesInvoiceType());
    RegisterOrderDeliveries();
    RegisterSecondInvoiceDocumentTypes();
    RegisterProformaDocumentTypes();
    RegisterProtocolDocumentTypes();
    RegisterDirectionInvoiceDocumentTypes();
    RegisterInvoice729And9721Types();
    // The kinds whose saves write their number into F_PROD.
    RegisterInvoiceCounter({kSalesInvoiceNed, kTypedTotalsInvoiceNed, kInvoice9721Ned,
                            kSecondInvoiceNed, kExciseInvoiceNed, kBillaInvoiceNed,
                            kDirectionInvoiceNed, kConsignedGoodsInvoiceNed});
    // The registers of the sales documents, erased with the documents before the firm goes live.
    writes.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive,
                               {{"DBSys", "F_PROD"},
                                {"DBSys", "F_Oferti"},
                                {"DBSys", "F_Zaiavki"},
                                {"DBSys", "F_ExpNote"},
                                {"DBSys", "F_Proformi"},
                                {"DBSys", "F_DostOferti"},
                                {"DBSys", "F_DostZaiavki"},
                                {"DBSys", "F_stokBilla"},
                                {"DBSys", "S_ProtVal"},
                                {"DBSys", "F_Dost"},
                                {"DBSys", "MGarKarti"},
                                {"DBSys", "ZaiaveniKol"}});
    writes.Allow({
        {"DBSys", "NumFakt_Prod", 1, 703, 789}, // the sales invoice's counters
        {"DBSys", "NumFakt_Prod", 1, 975, 789},
        // and those of the invoice with typed totals and the invoice 9721
        {"DBSys", "NumFakt_Prod", 1, 703, 729},
        {"DBSys", "NumFakt_Prod", 1, 972, 9721},
        // and those of the second, excise and chain invoices
        {"DBSys", "NumFakt_Prod", 1, 703, 788},
        {"DBSys", "NumFakt_Prod", 1, 703, 787},
        {"DBSys", "NumFakt_Prod", 1, 703, 799},
        {"DBSys", "Num_Zaiavki", 1, 703, 610}, // the orders' special counter
        {"DBSys", "F_Proformi", 1, 703, 609},  // a proforma marked used by an offer,
        {"DBSys", "F_Proformi", 1, 703, 610},  // an order
        {"DBSys", "F_Proformi", 1, 703, 614},  // or an export note made from it
        {"DBSys", "F_Proformi", 1, 703, 788},  // or an invoice made from it
        {"DBSys", "F_Proformi", 1, 703, 787},
        {"DBSys", "F_Proformi", 1, 703, 799},
        {"DBSys", "F_Proformi", 2, 850, 830}, // Регистър на проформа-фактурите: its delete
    });
}

} // namespace sales
