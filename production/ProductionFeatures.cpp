// The production subsystem's windows: each registers here under its feature target.
#include "production/ProductionFeatures.h"

#include "features/FeatureRegistry.h"
#include "production/TProNasForm.h"

namespace production {

void RegisterProductionFeatures() {
    features::RegisterFeatureProcedure(
        "OpenProductionPostingSettings", [](features::FeatureCall& call) {
            OpenProductionPostingSettings(features::TextArg(call, 0));
        });
}

} // namespace production
