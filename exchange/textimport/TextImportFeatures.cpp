// The text import's registrations: the two procedures, kinds 10 and 11 in the handler table,
// and 889 extracted as the manual posting 888 is, whoever registers 888's (printing/ prints 889
// with 888's memorial order).
#include "exchange/textimport/TextImportFeatures.h"

#include "documents/DocumentKinds.h"
#include "exchange/posting/ImportedEntryType.h"
#include "exchange/textimport/AccountingEntryFile.h"
#include "exchange/textimport/ImportDataFolder.h"
#include "exchange/textimport/PurchaseImport.h"
#include "exchange/textimport/PurchaseLedgerFile.h"
#include "exchange/textimport/SalesImport.h"
#include "exchange/textimport/TextImport.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Error.h"

namespace exchange {

namespace text_import_features {

// Connects the text import to the program: RegisterTextImportFeatures, called once at start-up,
// adds the callable procedures, the handlers of the kinds and the document kind of the imported
// entry. That last kind has no loader of its own and borrows the one of the manual posting, found
// by its number when a document is opened.
constexpr int kManualPostingKind = 888;

// The empty name and type 0 make TextImport ask for the kind and the file; as no log is given, its
// lines go to the batch log.
constexpr features::ProcedureEntry kTextImportProcedures[] = {
    {"TFTPImport_Frm.TextImport", [](features::FeatureCall&) { TextImport({}, 0, false); }},
    {"ImportAccountingDataFromFolder",
     [](features::FeatureCall&) { ImportAccountingDataFromFolder(); }},
};

// Throws instead of returning null, so the caller can use the result unchecked.
const documents::DocumentKind& ManualPostingKind() {
    const documents::DocumentKind* k = documents::FindDocumentKind(kManualPostingKind);
    if (k == nullptr)
        throw core::Error("Не е налично: мемориален ордер");
    return *k;
}

void RegisterImportedEntryKind() {
    documents::DocumentKind kind;
    kind.Ned = kImportedEntryNed;
    kind.Name = "мемориален ордер";
    kind.Extraction.Menu1 = 1;
    kind.Extraction.Menu2 = 805;
    kind.Extraction.Feature = kManualPostingKind;
    // The lookup happens at each load and not at registration, so 888 may be registered after this
    // kind. A manual posting without a loader gives false.
    kind.Extraction.Load = [](const documents::ExtractedDocument& doc) {
        const documents::DocumentKind& manual = ManualPostingKind();
        return manual.Extraction.Load && manual.Extraction.Load(doc);
    };
    documents::RegisterDocumentKind(std::move(kind));
}

} // namespace text_import_features

using namespace text_import_features;

void RegisterBuiltInTextImportKinds() {
    // Kinds 4, 5 and 8 of the offered list get no handler here; choosing one that nobody else
    // registers ends with the unsupported-kind message.
    RegisterTextImportHandler(3, SalesInvoiceHandler());
    RegisterTextImportHandler(7, PurchaseInvoiceHandler());
    RegisterTextImportHandler(10, PurchaseLedgerHandler());
    RegisterTextImportHandler(11, AccountingEntryHandler());
}

void RegisterTextImportFeatures() {
    features::RegisterFeatureProcedures(kTextImportProcedures);
    RegisterBuiltInTextImportKinds();
    RegisterImportedEntryKind();
}

} // namespace exchange
