// Registers the contract windows once.
#include "contracts/ContractFeatures.h"

#include "contracts/TFmKart_UslDog.h"
#include "features/FeatureForms.h"

namespace contracts {

void RegisterContractFeatures() {
    features::RegisterFeatureWindow<TFmKart_UslDog>("TFmKart_UslDog");
}

} // namespace contracts
