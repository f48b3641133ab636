// The document framework's procedures: the restore of the information base from SAVAR, the
// reversal of posted documents, the manual-posting form and the analytic-level codes; the line
// dialogs that other subsystems open through common's launchers.
#include "documents/DocumentFeatures.h"

#include "documents/DocumentProcedures.h"
#include "documents/EntryWrappers.h"
#include "documents/ExtractedDocuments.h"
#include "documents/JournalRestore.h"
#include "documents/StornoDocument.h"
#include "documents/TDAForm.h"
#include "documents/TFmtext.h"
#include "features/FeatureRegistry.h"

namespace documents {

void RegisterDocumentFeatures() {
    InstallFreeTextLineDialog();
    InstallAssetLineDialog();
    InstallShowExtractDocument();
    RegisterEntryWrapperFeatures();
    features::RegisterFeatureProcedure("RestoreFromSavar",
                                       [](features::FeatureCall&) { RestoreFromSavar(); });
    // Arguments: NED, Prefilled, Year, Month, Star1, Star2, SchDate.
    features::RegisterFeatureProcedure("StornoDocument", [](features::FeatureCall& call) {
        const auto arg = [&call](std::size_t i) {
            return i < call.Args.size() ? call.Args[i] : data::Value();
        };
        StornoDocument(arg(0).AsInteger(), arg(1).AsBoolean(), arg(2).AsInteger(),
                       arg(3).AsInteger(), arg(4).AsLargeInt(), arg(5).AsLargeInt(),
                       arg(6).AsDateTime());
    });
    // Arguments: silent.
    features::RegisterFeatureProcedure(
        "OpenDocumentPostingWindow", [](features::FeatureCall& call) {
            OpenManualPostingForm(!call.Args.empty() && call.Args[0].AsBoolean());
        });
    // Arguments: caption, flag.
    features::RegisterFeatureProcedure("ShowAnalyticLevelsForm", [](features::FeatureCall& call) {
        const std::string caption = call.Args.empty() ? call.Caption : call.Args[0].AsString();
        ShowAnalyticLevelsForm(caption, call.Args.size() > 1 && call.Args[1].AsBoolean());
    });
    InstallMaterialAccountLookup();
}

} // namespace documents
