// Registers the contract windows once.
#include "contracts/ContractFeatures.h"

#include "contracts/TFmKart_UslDog.h"
#include "contracts/TUslDog_Spravka.h"
#include "features/FeatureForms.h"

namespace contracts {

void RegisterContractFeatures() {
    features::RegisterFeatureWindow<TFmKart_UslDog>("TFmKart_UslDog");
    features::RegisterFeatureMdiWindow<TUslDog_Spravka>("TUslDog_Spravka");
}

} // namespace contracts
