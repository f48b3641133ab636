// The ledger's registrations on the workstation.
#include "ledger/windows/LedgerFeatures.h"

#include "documents/DocumentKinds.h"
#include "documents/DocumentServices.h"
#include "ledger/windows/ManualPostingExtraction.h"
#include "ledger/windows/Tform888.h"

namespace ledger {

void RegisterLedgerFeatures() {
    // Row 1/805/888 opens the manual posting window through the document launcher.
    documents::Services().CreateManualPostingForm = [](ui::Component& owner) -> ui::Form& {
        return OpenManualPostingWindow(owner);
    };
    documents::DocumentKind kind;
    kind.Ned = kManualPostingDoc;
    kind.Name = "документ за осчетоводяване";
    kind.Extraction.Menu1 = 1;
    kind.Extraction.Menu2 = 805;
    kind.Extraction.Feature = kManualPostingDoc;
    kind.Extraction.Load = &LoadExtractedManualPosting;
    documents::RegisterDocumentKind(std::move(kind));
}

} // namespace ledger
