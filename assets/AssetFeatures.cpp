// The fixed-asset windows, each under its class name, and the depreciation procedures.
#include "assets/AssetFeatures.h"

#include "assets/AssetDocumentPrints.h"
#include "assets/AssetReports.h"
#include "assets/AssetTaxReports.h"
#include "assets/DepreciationProcessing.h"
#include "assets/TFmKart_DA.h"
#include "assets/TManipulDanPlan_Frm.h"
#include "assets/TfmAM_obr.h"
#include "assets/TfmAmortChange.h"
#include "assets/TfmAmortChange_Gr.h"
#include "assets/TfmChangeSmetkiDA.h"
#include "assets/TfmDA_Dobavki.h"
#include "assets/TfmDA_Izkl.h"
#include "assets/TfmDA_OTP.h"
#include "assets/TfmDA_PV.h"
#include "assets/TfmDA_PV2.h"
#include "assets/TfmDA_Params.h"
#include "assets/TfmDA_Prem.h"
#include "assets/TfmDA_Preoc.h"
#include "assets/Tfm_DADan.h"
#include "assets/Tfm_DA_DanGrupi.h"
#include "assets/posting/AssetServiceEntry.h"
#include "assets/posting/AssetTransfer.h"
#include "assets/posting/AssetWriteOff.h"
#include "assets/vehicles/VehicleFeatures.h"
#include "documents/DocumentKinds.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Form.h"

namespace assets {

// Enters the asset windows, document kinds and depreciation procedures into the shared registries,
// where they are then found by name or by document type. Windows pair a class with a text key,
// kinds are keyed by their number, and procedures are small lambdas that unpack the call's
// arguments and pass them on. Prints, reports, vehicles and tax reports add their own entries
// through the Register functions called from here. It has to run before any of these targets is
// looked up.
void RegisterAssetFeatures() {
    // The text is a key of its own, not derived from the class: renaming the class leaves it
    // unchanged, while changing the text breaks whoever asks for the old one.
    features::RegisterFeatureWindow<TFmKart_DA>("TFmKart_DA");
    features::RegisterFeatureWindow<TfmDA_Izkl>("TfmDA_Izkl");
    features::RegisterFeatureWindow<TfmDA_Params>("TfmDA_Params");
    features::RegisterFeatureWindow<TfmAmortChange>("TfmAmortChange");
    features::RegisterFeatureWindow<TfmAmortChange_Gr>("TfmAmortChange_Gr");
    features::RegisterFeatureWindow<TManipulDanPlan_Frm>("TManipulDanPlan_Frm");
    features::RegisterFeatureMdiWindow<Tfm_DADan>("Tfm_DADan");
    features::RegisterFeatureMdiWindow<Tfm_DA_DanGrupi>("Tfm_DA_DanGrupi");
    features::RegisterFeatureWindow<TfmDA_Dobavki>("TfmDA_Dobavki");
    features::RegisterFeatureMdiWindow<TfmDA_PV>("TfmDA_PV");
    features::RegisterFeatureMdiWindow<TfmDA_PV2>("TfmDA_PV2");
    features::RegisterFeatureMdiWindow<TfmDA_OTP>("TfmDA_OTP");
    features::RegisterFeatureMdiWindow<TfmDA_Prem>("TfmDA_Prem");
    features::RegisterFeatureMdiWindow<TfmChangeSmetkiDA>("TfmChangeSmetkiDA");
    // The three kinds go in before RegisterAssetDocumentPrints, which adds prints to the document
    // kinds, so their entries exist by then.
    documents::RegisterDocumentKind(
        {.Ned = kServiceEntryNed, .Name = "акт за въвеждане в експлоатация на ДА"});
    documents::RegisterDocumentKind({.Ned = kWriteOffNed, .Name = "протокол за отписване на ДА"});
    documents::RegisterDocumentKind({.Ned = kTransferNed, .Name = "протокол за преместване на ДА"});
    RegisterAssetDocumentPrints();
    RegisterAssetReportFeatures();
    RegisterVehicleFeatures();
    RegisterAssetTaxReportFeatures();
    RegisterAssetDepreciationDifferenceHooks();
    // Argument 0 is the first of the call, taken as text. The lambda captures nothing, so it can
    // be kept after this function returns.
    features::RegisterFeatureProcedure(
        "RunDepreciationProcessing",
        [](features::FeatureCall& call) { RunDepreciationProcessing(features::TextArg(call, 0)); });
    features::RegisterFeatureProcedure("RunAssetRevaluation", [](features::FeatureCall& call) {
        RunAssetRevaluation(features::TextArg(call, 0));
    });
    // Takes no arguments: whatever the call carries is ignored.
    features::RegisterFeatureProcedure("CalcMonthlyDepreciation",
                                       [](features::FeatureCall&) { CalcMonthlyDepreciation(); });
}

} // namespace assets
