// The Intrastat prints' registrations on the workstation.
#include "vat/IntrastatReportFeatures.h"

#include "features/FeatureRegistry.h"
#include "vat/IntrastatReports.h"

namespace vat {

// Connects the feature names of the Intrastat prints with the functions that run them, and offers
// the same names as a set. The names are written out in both functions, so a print added to or
// taken from one must be changed in the other too.
const std::set<std::string>& BuiltIntrastatReportTargets() {
    static const std::set<std::string> targets = {
        "AskIntrastatArrivalsJournal", "AskIntrastatDispatchesJournal",
        "AskIntrastatArrivalsDeclaration", "AskIntrastatDispatchesDeclaration",
        "ReportIntrastatTurnover"};
    return targets;
}

void RegisterIntrastatReportFeatures() {
    // Adapts an entry that takes a caption to the registry's call, passing the call's first
    // argument as the caption. The inner lambda copies the function pointer, so it stays usable
    // after the registration returns.
    const auto withCaption = [](void (*entry)(const std::string&)) {
        return [entry](features::FeatureCall& call) { entry(features::TextArg(call, 0)); };
    };
    features::RegisterFeatureProcedure("AskIntrastatArrivalsJournal",
                                       withCaption(&AskIntrastatArrivalsJournal));
    features::RegisterFeatureProcedure("AskIntrastatDispatchesJournal",
                                       withCaption(&AskIntrastatDispatchesJournal));
    features::RegisterFeatureProcedure("AskIntrastatArrivalsDeclaration",
                                       withCaption(&AskIntrastatArrivalsDeclaration));
    features::RegisterFeatureProcedure("AskIntrastatDispatchesDeclaration",
                                       withCaption(&AskIntrastatDispatchesDeclaration));
    features::RegisterFeatureProcedure("ReportIntrastatTurnover",
                                       withCaption(&ReportIntrastatTurnover));
}

} // namespace vat
