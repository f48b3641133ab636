// The production subsystem's windows: each registers here under its feature target.
#include "production/ProductionFeatures.h"

#include "features/FeatureRegistry.h"
#include "production/TFmKartDbl_StCalc.h"
#include "production/TFmKart_Uk60MSM.h"
#include "production/TProNasForm.h"

namespace production {

void RegisterProductionFeatures() {
    features::RegisterFeatureProcedure(
        "OpenProductionPostingSettings", [](features::FeatureCall& call) {
            OpenProductionPostingSettings(features::TextArg(call, 0));
        });
    features::RegisterFeatureProcedure(
        "OpenExpenseKindAccountsCard", [](features::FeatureCall& call) {
            OpenExpenseKindAccountsCard(features::TextArg(call, 0), features::TextArg(call, 1));
        });
    features::RegisterFeatureProcedure("OpenCalcItemsCard", [](features::FeatureCall& call) {
        OpenCalcItemsCard(features::TextArg(call, 0));
    });
}

} // namespace production
