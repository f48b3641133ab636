// The document framework's procedures: the restore of the information base from SAVAR.
#include "documents/DocumentFeatures.h"

#include "documents/JournalRestore.h"
#include "features/FeatureRegistry.h"

namespace documents {

void RegisterDocumentFeatures() {
    features::RegisterFeatureProcedure("RestoreFromSavar",
                                       [](features::FeatureCall&) { RestoreFromSavar(); });
}

} // namespace documents
