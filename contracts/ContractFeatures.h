// The contract windows registered under their feature targets.
#pragma once

namespace contracts {

// TFmKart_UslDog (4/702/767) and TUslDog_Spravka (2/891/767).
void RegisterContractFeatures();

} // namespace contracts
