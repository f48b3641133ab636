// Registers the contract windows once.
#include "contracts/ContractFeatures.h"

#include "contracts/TDogovoriLising_Frm.h"
#include "contracts/TFmKart_UslDog.h"
#include "contracts/TStornoZaiavki.h"
#include "contracts/TUslDog_Spravka.h"
#include "contracts/TZaiavkaNewEdit_Frm.h"
#include "contracts/TZastrahovki_Frm.h"
#include "contracts/TfmReserve.h"
#include "contracts/landlease/LandLeaseCards.h"
#include "contracts/landlease/LandLeaseSettings.h"
#include "contracts/landlease/LeaseContractList.h"
#include "contracts/landlease/RentObligationsReport.h"
#include "contracts/landlease/TAGDogovor.h"
#include "contracts/landlease/TKartAGDg.h"
#include "contracts/landlease/UsedAreasReport.h"
#include "contracts/posting/LeaseContractPosting.h"
#include "contracts/posting/StockReservations.h"
#include "contracts/reports/SettlementMovementReport.h"
#include "documents/DocumentKinds.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"

namespace contracts {

// Fills the feature registry with the contract and land lease windows, reports and document kinds,
// each under a text name. Windows are registered by their type alone, plain or MDI. Reports are
// registered as procedures that read their options from the feature call when it is made. One
// window needs values from the call before it is shown, so it is built by a function of its own.
void RegisterContractFeatures() {
    features::RegisterFeatureWindow<TFmKart_UslDog>("TFmKart_UslDog");
    features::RegisterFeatureMdiWindow<TUslDog_Spravka>("TUslDog_Spravka");
    features::RegisterFeatureMdiWindow<TStornoZaiavki>("TStornoZaiavki");
    features::RegisterFeatureMdiWindow<TfmReserve>("TfmReserve");
    features::RegisterFeatureWindow<TDogovoriLising_Frm>("TDogovoriLising_Frm");
    features::RegisterFeatureMdiWindow<TZastrahovki_Frm>("TZastrahovki_Frm");
    // Links the reservation document number to its kind name; no window is involved.
    documents::RegisterDocumentKind({.Ned = kReservationNed, .Name = "резервация"});
    // The call is left unnamed because this report takes nothing from it; arguments passed along
    // have no effect.
    features::RegisterFeatureProcedure("ReportGoodsBySupplierAccounts", [](features::FeatureCall&) {
        ReportSupplierSettlementMovement();
    });
    features::RegisterFeatureProcedure("ReportGoodsByCustomerAccounts", [](features::FeatureCall&) {
        ReportClientSettlementMovement();
    });
    // Land lease: the settings (4/560/560, 569), the cards (561-568) and the contract list.
    features::RegisterFeatureWindow<TAgroNAstrFrm>("TAgroNAstrFrm");
    features::RegisterFeatureWindow<TRentaPrc>("TRentaPrc");
    features::RegisterFeatureWindow<TKartAGDg>("TKartAGDg");
    features::RegisterFeatureMdiWindow<TAGDogovor>("TAGDogovor");
    documents::RegisterDocumentKind({.Ned = kLeaseContractNed, .Name = "договор за аренда"});
    features::RegisterFeatureProcedure("ReportLandLeaseContracts",
                                       [](features::FeatureCall&) { ReportLeaseContracts(); });
    // The used areas: the menu caption, then 0 per massif or 1 per locality.
    features::RegisterFeatureProcedure("ReportLandByMunicipality", [](features::FeatureCall& c) {
        // The first argument, when there is one, replaces the caption of the call, even if it is
        // empty.
        const std::string caption = c.Args.empty() ? c.Caption : c.Args[0].AsString();
        // The size is tested before the argument is read, so a short call is valid and means per
        // massif. Only the exact text "1" chooses localities.
        const bool byLocality = c.Args.size() > 1 && c.Args[1].AsString() == "1";
        ReportUsedAreasByMassif(caption, byLocality);
    });
    // The rent obligations: the menu caption, the detailed flag and the file flag.
    features::RegisterFeatureProcedure("ReportOwnersByMunicipality", [](features::FeatureCall& c) {
        const std::string caption = c.Args.empty() ? c.Caption : c.Args[0].AsString();
        // A flag that is absent or anything other than "1" is off: the arguments "Title", "0", "1"
        // give flag(1) false and flag(2) true. The lambda holds the call by reference and is used
        // only while the call lasts.
        const auto flag = [&](std::size_t i) {
            return c.Args.size() > i && c.Args[i].AsString() == "1";
        };
        ReportRentObligations(caption, flag(1), flag(2));
    });
    features::RegisterFeatureWindow<TOwners>("TOwners");
    features::RegisterFeatureWindow<TNasledniciFRM>("TNasledniciFRM");
    features::RegisterFeatureWindow<TOb6tiniKart>("TOb6tiniKart");
    features::RegisterFeatureWindow<TAreaKart>("TAreaKart");
    features::RegisterFeatureWindow<TAgroMasKart>("TAgroMasKart");
    features::RegisterFeatureWindow<TAgroAreasKart>("TAgroAreasKart");
    features::RegisterFeatureWindow<TARVnoskaFrm>("TARVnoskaFrm");
    // The feature (612 or 712) chooses the orders; Init shows the window.
    features::RegisterFeatureForm(
        "TZaiavkaNewEdit_Frm", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            auto& f = features::CreateFeatureForm<TZaiavkaNewEdit_Frm>(owner);
            // Without an owner the form keeps the style it was created with.
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            // Only RNED is taken from the values of the call and others are passed over. If it
            // occurs twice the later one stays. It must be set before Init runs.
            for (const auto& [name, value] : call.Sets)
                if (name == "RNED")
                    f.RNED = static_cast<int>(value.AsInteger());
            f.SetCaption(call.Caption);
            // Init comes last because RNED and the caption have to be in place when the window
            // appears.
            f.Init();
            return f;
        });
}

} // namespace contracts
