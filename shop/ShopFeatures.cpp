// Registers the shop's windows once.
#include "shop/ShopFeatures.h"

#include "features/FeatureForms.h"
#include "shop/MarkupTableWindow.h"
#include "shop/TMag_BackForm.h"
#include "shop/TMag_DostForm.h"
#include "shop/TMag_OTCForm.h"
#include "shop/TMag_PREMForm.h"
#include "shop/TResto_Frm.h"

namespace shop {

void RegisterShopFeatures() {
    features::RegisterFeatureMdiWindow<TMag_DostForm>("TMag_DostForm");
    features::RegisterFeatureMdiWindow<TMag_BackForm>("TMag_BackForm");
    features::RegisterFeatureMdiWindow<TMag_PREMForm>("TMag_PREMForm");
    features::RegisterFeatureMdiWindow<TMag_OTCForm>("TMag_OTCForm");
    features::RegisterFeatureWindow<TMagProcentiForm>("TMagProcentiForm");
    features::RegisterFeatureWindow<TMagProcentiGRForm>("TMagProcentiGRForm");
    InstallChangeCalculator();
}

} // namespace shop
