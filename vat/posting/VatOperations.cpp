// The VAT ledger steps registered with the document store.
#include "vat/posting/VatOperations.h"

#include "ledger/posting/DocumentSteps.h"
#include "ledger/posting/PostingBuilders.h"
#include "vat/posting/OlderLedgerChanges.h"
#include "vat/posting/OlderLedgerRenumbering.h"
#include "vat/posting/TableExportReads.h"
#include "vat/posting/VatLedgerChecks.h"
#include "vat/posting/VatLedgerEditing.h"
#include "vat/posting/VatLedgerRegeneration.h"
#include "vat/posting/VatLedgerRows.h"
#include "vat/posting/VatMonthClosing.h"
#include "vat/posting/VatMonthOperations.h"

namespace vat {

// Ties the VAT ledger to the document store and registers the VAT operations and table rights with
// the application server. RegisterVatLedgerSteps binds the ledger row functions to the storing,
// reversal and removal of a document, so the rows follow the documents without a call of their
// own. RegisterVatOperations starts with those steps and then adds the rights, the operations and
// the month closing's document type.
void RegisterVatLedgerSteps() {
    ledger::DocumentSteps steps;
    steps.Name = "vat-ledger";
    steps.AfterStore = &WriteVatLedgerRows;
    // The lambda drops the document type, which WriteStornoVatRows does not take: it works from
    // the original and the reversal alone.
    steps.AfterReverse =
        [](data::Session& db, const ledger::DocumentType&, const ledger::StoredDocument& original,
           const ledger::StoredDocument& reversal) { WriteStornoVatRows(db, original, reversal); };
    steps.AfterRemove = &DeleteVatLedgerRows;
    ledger::RegisterDocumentSteps(std::move(steps));
}

void RegisterVatOperations(server::TServerMethods1Registry& registry,
                           server::TableWriteRights& writes) {
    RegisterVatLedgerSteps();
    // The VAT return's editor stores its row (the period and the annual return).
    writes.Allow({{"DBSys", "DDSDeklar", 3, 308, 896}, {"DBSys", "DDSDeklar", 3, 308, 897}});
    // The ledgers, their copies and the returns, erased with the documents before going live.
    writes.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive,
                               {{"DBSys", "DDSPROD_EURO"},
                                {"DBSys", "S_DDDS"},
                                {"DBSys", "DDSPROD_BACKUP"},
                                {"DBSys", "S_DDDS_BACKUP"},
                                {"DBSys", "DDSDeklar"},
                                {"DBSys", "INTRASTAT"}});
    RegisterVatLedgerEditing(registry);
    RegisterOlderLedgerRenumbering(registry);
    RegisterOlderLedgerChanges(registry);
    RegisterVatLedgerRegeneration(registry);
    RegisterVatLedgerChecks(registry);
    // The closing document goes to the ledger's document types, while InitVatClosing on the next
    // line is a direct call on the server's registry.
    ledger::RegisterDocumentType(VatClosingType());
    RegisterInitVatClosing(registry);
    // Needs `writes` as well, because emptying the monthly postings is declared there as a
    // whole-table operation.
    RegisterVatMonthOperations(registry, writes);
    RegisterTableExportReads(registry);
}

} // namespace vat
