// The VAT month closing's and the monthly procedures' registrations on the workstation.
#include "vat/VatMonthFeatures.h"

#include "documents/DocumentKinds.h"
#include "features/FeatureRegistry.h"
#include "vat/CloseVatMonth.h"
#include "vat/MailPackages.h"
#include "vat/MonthlyProcedures.h"
#include "vat/VatProtocolPrints.h"
#include "vat/posting/VatMonthClosing.h"

namespace vat {

// Registers the VAT month's menu procedures under text names in the feature registry, each name
// bound to a small handler that calls the real procedure. The set returned here is built on the
// first call and lists the same seven names, so a procedure added or dropped has to be changed in
// both functions. The registration also adds the document kind of the closing and installs the
// document prints.
const std::set<std::string>& BuiltVatMonthTargets() {
    static const std::set<std::string> targets = {
        "AskCloseVatMonth",   "ReportClosedVatPeriods",       "BuildMesoInfo150",
        "EmptyMesoTable",     "RunCustomCostPriceProcessing", "AskOrderNumber",
        "CheckPendingImports"};
    return targets;
}

void RegisterVatMonthFeatures() {
    features::RegisterFeatureProcedure("AskCloseVatMonth",
                                       [](features::FeatureCall&) { AskCloseVatMonth(); });
    // The report takes the call's first argument (index 0) as text, as BuildMesoInfo150 does; the
    // other handlers ignore the call.
    features::RegisterFeatureProcedure("ReportClosedVatPeriods", [](features::FeatureCall& call) {
        ReportClosedVatPeriods(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("BuildMesoInfo150", [](features::FeatureCall& call) {
        BuildMesoInfo150(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("EmptyMesoTable",
                                       [](features::FeatureCall&) { EmptyMesoTable(); });
    features::RegisterFeatureProcedure("RunCustomCostPriceProcessing", [](features::FeatureCall&) {
        RunCustomCostPriceProcessing();
    });
    features::RegisterFeatureProcedure("AskOrderNumber",
                                       [](features::FeatureCall&) { AskOrderNumber(); });
    features::RegisterFeatureProcedure(
        "CheckPendingImports", [](features::FeatureCall&) { CheckPendingImportsFeature(); });
    // The closing is printed as a memorial order (the print's own registration); it opens no
    // window of its own to extract into.
    documents::RegisterDocumentKind({.Ned = kVatClosingNed, .Name = "приключване на ДДС"});
    // Runs as part of this registration, so a caller needs no separate step for the prints.
    InstallVatProtocolPrints();
}

} // namespace vat
